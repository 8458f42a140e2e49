/*
 * Carries alliance data between the records that different replies and windows use, and fills in
 * what plain field decoding leaves open.
 */
#include "data/records/Union.h"

void MemUnionIntro::refresh(const MemLoadUnionInfo& info) {
    announcement = info.announcement;
    chieforder = info.chieforder;
    condition = info.condition;
    flag = info.flag;
    id = info.id;
    intro = info.intro;
    leastprestige = info.leastprestige;
    leastprestigesetting = info.leastprestigesetting;
    member = info.member;
    name = info.name;
    prestige = info.prestige;
    rank = info.rank;
    tag = info.tag;
}

void MemSearchUnionListItem::onDecode(const Json::Value&) {
    constexpr int kNoRelationAsSent = -1;
    constexpr int kNoRelation = 3;
    // Must come before rankItem is built, which copies the relation: a sent -1 becomes 3 in both
    // places.
    if (relationType == kNoRelationAsSent) relationType = kNoRelation;
    // A copy made once at decoding, so later changes to this record don't reach it. The alliance's
    // id goes into uid.
    rankItem = {.creator = creatorName,
                .leader = leaderName,
                .member = member,
                .name = name,
                .prestige = prestige,
                .rank = rank,
                .relationType = relationType,
                .uid = id};
}

void MemUnionRelationItem::refresh(const MemSearchUnionListItem& found) {
    // Copies the shared listing part only; unionid and relationType lie outside it and are set
    // separately.
    MemUnionListing::operator=(found);
    unionid = found.id;
    relationType = found.relationType;
}

void MemUnionGift::onDecode(const Json::Value& object) {
    res =
        json::get<std::optional<MemResourceGood>>(object, "res").value_or(MemResourceGood{.type = ResourceType::None});
    goods = json::get<std::optional<MemGood>>(object, "goods").value_or(MemGood{.gid = -1});
}
