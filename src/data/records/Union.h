#pragma once

/// Alliances ("unions" in the protocol), their members, shop, logs and gifts.

#include <cstdint>
#include <string>

#include "data/kinds/Alliance.h"
#include "data/records/Goods.h"
#include "data/records/Rank.h"
#include "util/json/Fields.h"

/// An alliance's information as the alliance information window shows it.
struct MemLoadUnionInfo {
    std::string announcement;
    int applyCount = 0;
    int chieforder = 0;
    std::string creator;
    int freeAdd = 0;
    int id = 0;
    std::string intro;
    std::string language;
    std::string leader;
    int leastprestige = 0;
    int leastprestigesetting = 0;
    int maxMember = 0;
    int member = 0;
    std::string name;
    std::int64_t prestige = 0;
    int rank = 0;
    std::string condition;
    int flag = 0;
    int relationType = 0;
    int shareTime = 0;
    std::string tag;
    VT_FIELDS(announcement, applyCount, chieforder, creator, freeAdd, id, intro, language, leader, leastprestige,
              leastprestigesetting, maxMember, member, name, prestige, rank, condition, flag, relationType, shareTime,
              tag);
};

/// The player's alliance summary.
struct MemUnionIntro {
    std::string announcement;
    int chieforder = 0;
    std::string condition;
    int creator = 0;
    int flag = 0;
    int id = 0;
    std::string intro;
    int leader = 0;
    int leastprestige = 0;
    int leastprestigesetting = 0;
    int member = 0;
    std::string name;
    std::int64_t prestige = 0;
    int rank = 0;
    std::string tag;
    VT_FIELDS(announcement, chieforder, condition, creator, flag, id, intro, leader, leastprestige,
              leastprestigesetting, member, name, prestige, rank, tag);

    /// Keeps `creator` and `leader`, which are ids here and names there.
    void refresh(const MemLoadUnionInfo& info);
};

/// Another alliance's details.
struct MemUnionDetail {
    std::string announcement;
    int chieforder = 0;
    std::string condition;
    std::string creator;
    std::string language;
    int leastprestige = 0;
    int leastprestigesetting = 0;
    int flag = 0;
    int id = 0;
    std::string intro;
    std::string leader;
    int maxMember = 0;
    int member = 0;
    std::string name;
    std::int64_t prestige = 0;
    int rank = 0;
    int relationType = 0;
    std::string tag;
    VT_FIELDS(announcement, chieforder, condition, creator, language, leastprestige, leastprestigesetting, flag, id,
              intro, leader, maxMember, member, name, prestige, rank, relationType, tag);
};

/// What every list of alliances says about one of them.
struct MemUnionListing {
    std::string announcement;
    int chieforder = 0;
    std::string condition;
    int creator = 0;
    int flag = 0;
    int id = 0;
    std::string intro;
    std::string language;
    int leader = 0;
    std::string leaderName;
    int leastprestige = 0;
    int leastprestigesetting = 0;
    int max_member = 0;
    int member = 0;
    std::string name;
    std::int64_t prestige = 0;
    int rank = 0;
    std::string tag;
    int share_time = 0;
    std::string creatorName;
    VT_FIELDS(announcement, chieforder, condition, creator, flag, id, intro, language, leader, leaderName,
              leastprestige, leastprestigesetting, max_member, member, name, prestige, rank, tag, share_time,
              creatorName);
};

/// An alliance that the player applied to.
struct MemNoUnionApplyItem : MemUnionListing {};

/// An alliance that invited the player.
struct MemNoUnionInviteItem : MemUnionListing {};

/// An alliance found by search or recommended.
struct MemSearchUnionListItem : MemUnionListing {
    int relationType = 0;
    VT_FIELDS(json::base<MemUnionListing>(*this), relationType);

    /// The same alliance, for the widgets of a ranking row.
    MemRankUnionItem rankItem;

    void onDecode(const Json::Value& object);
};

/// An alliance with a diplomatic relation to the player's.
struct MemUnionRelationItem : MemUnionListing {
    int unionid = 0;
    VT_FIELDS(json::base<MemUnionListing>(*this), unionid);

    /// Set by the reply, which names one relation for its whole list.
    int relationType = 0;

    void refresh(const MemSearchUnionListItem& found);
};

/// A relation request between alliances.
struct MemUnionRelationApplyItem : MemUnionListing {
    int unionid = 0;
    int relation = 0;
    int relationId = 0;
    int toRelation = 0;
    VT_FIELDS(json::base<MemUnionListing>(*this), unionid, relation, relationId, toRelation);
};

/// An alliance member.
struct MemUnionMemberInfo {
    int cityCount = 0;
    int face = 0;
    std::string flagchar;
    int group = 0;
    int lastcid = 0;
    int lastupdate = 0;
    int money = 0;
    std::string name;
    int nobility = 0;
    int officepos = 0;
    std::string passport;
    std::string passtype;
    int peopleCount = 0;
    int prestige = 0;
    int rank = 0;
    int regtime = 0;
    int sex = 0;
    int state = 0;
    int uid = 0;
    int union_id = 0;
    UnionPosition union_pos = UnionPosition::Member;
    int warprestige = 0;
    VT_FIELDS(cityCount, face, flagchar, group, lastcid, lastupdate, money, name, nobility, officepos, passport,
              passtype, peopleCount, prestige, rank, regtime, sex, state, uid, union_id, union_pos, warprestige);
};

/// A player applying to the alliance.
struct MemUnionApplyListItem {
    std::string name;
    int prestige = 0;
    int rank = 0;
    int time = 0;
    int uid = 0;
    int cityCount = 0;
    int face = 0;
    std::string nobilityName;
    VT_FIELDS(name, prestige, rank, time, uid, cityCount, face, nobilityName);
};

/// A player the alliance invited or found.
struct MemUnionInviteListItem {
    std::string inviter;
    std::string name;
    int prestige = 0;
    int rank = 0;
    int time = 0;
    int uid = 0;
    int cityCount = 0;
    int face = 0;
    std::string nobilityName;
    VT_FIELDS(inviter, name, prestige, rank, time, uid, cityCount, face, nobilityName);
};

/// A member's help request.
struct MemUnionHelpListItem {
    int id = 0;
    int uid = 0;
    int type = 0;
    int helpCount = 0;
    std::string helpName;
    int level = 0;
    std::string userName;
    UnionPosition unionPos = UnionPosition::Member;
    int face = 0;
    int maxHelpCount = 0;
    VT_FIELDS(id, uid, type, helpCount, helpName, level, userName, unionPos, face, maxHelpCount);
};

/// A goods item of the alliance shop.
struct MemUnionShopGoodsItem {
    int gid = 0;
    std::string name;
    std::string description;
    int score = 0;
    int reserveCount = 0;
    int stockCount = 0;
    int type = 0;
    VT_FIELDS(gid, name, description, score, reserveCount, stockCount, type);
};

/// A line of the alliance shop log.
struct MemUnionShopLogItem {
    int id = 0;
    int unionId = 0;
    std::string name;
    int type = 0;
    int count = 0;
    int time = 0;
    std::string goodsName;
    VT_FIELDS(id, unionId, name, type, count, time, goodsName);
};

/// A line of the alliance event log.
struct MemUnionEventListItem {
    std::string content;
    int evttime = 0;
    int id = 0;
    int type = 0;
    int unionid = 0;
    VT_FIELDS(content, evttime, id, type, unionid);
};

/// A line of the alliance battle report list.
struct MemUnionReportListItem {
    int contentId = 0;
    std::string description;
    std::string enemy;
    std::string enemyTag;
    std::string enemyUnion;
    int happencid = 0;
    std::string happencity;
    int id = 0;
    std::string memberName;
    UnionPosition memberPos = UnionPosition::Member;
    int origincid = 0;
    std::string origincity;
    int time = 0;
    int type = 0;
    int actionResult = 0;
    VT_FIELDS(contentId, description, enemy, enemyTag, enemyUnion, happencid, happencity, id, memberName, memberPos,
              origincid, origincity, time, type, actionResult);
};

/// An alliance battle report.
struct MemUnionReportItemDetail {
    std::string content;
    std::string description;
    std::string enemy;
    int happencid = 0;
    std::string happencity;
    int id = 0;
    int origincid = 0;
    std::string origincity;
    int time = 0;
    int type = 0;
    int unionid = 0;
    VT_FIELDS(content, description, enemy, happencid, happencity, id, origincid, origincity, time, type, unionid);
};

/// An alliance gift.
struct MemUnionGift {
    int giftType = 0;
    int expireTime = 0;
    int id = 0;
    VT_FIELDS(giftType, expireTime, id);

    /// Of type `None` when the gift holds no resource.
    MemResourceGood res;
    /// With `gid` -1 when the gift holds no goods.
    MemGood goods;

    void onDecode(const Json::Value& object);
};

/// A war between the player's alliance and another.
struct MemDeclareWar {
    std::string anotherName;
    std::string anotherUnion;
    std::string anotherUnionTag;
    std::string myName;
    std::string myUnion;
    std::string myUnionTag;
    int iamAttacker = 0;
    int state = 0;
    std::int64_t endtime = 0;
    int uid = 0;
    int targetuid = 0;
    VT_FIELDS(anotherName, anotherUnion, anotherUnionTag, myName, myUnion, myUnionTag, iamAttacker, state,
              json::as<int>(endtime), uid, targetuid);
};
