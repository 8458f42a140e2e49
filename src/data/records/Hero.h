#pragma once

/// Heroes, owned and on offer, with their talents and skill books.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Nobility.h"
#include "util/json/Fields.h"

/// One talent of a hero.
struct MemHeroTalent {
    std::vector<int> activeBookIdList;
    float effectValue = 0.0f;
    int level = 0;
    std::string nextEffectDescription;
    float nextEffectValue = 0.0f;
    int sort = 0;
    int state = 0;
    int sysBookId = 0;
    int talentId = 0;
    int type = 0;
    std::string effectDescription;
    std::string soldiersEffect;
    /// From `soldiersEffect`.
    std::set<int> soldierKinds;
    VT_FIELDS(activeBookIdList, effectValue, level, nextEffectDescription, nextEffectValue, sort, state, sysBookId,
              talentId, type, effectDescription, soldiersEffect, json::key("soldiersEffect", json::text(soldierKinds)));
};

/// A hero.
struct MemHero {
    int commandAdd = 0;
    int commandBase = 0;
    int commandArmorAdd = 0;
    int affairsAdd = 0;
    int affairsBase = 0;
    int affairsArmorAdd = 0;
    int braveryAdd = 0;
    int braveryBase = 0;
    int braveryArmorAdd = 0;
    int wisdomAdd = 0;
    int wisdomBase = 0;
    int wisdomArmorAdd = 0;
    int cid = 0;
    int exp = 0;
    int face = 0;
    std::int64_t hid = 0;
    int lastTricked = 0;
    int level = 0;
    int loyalty = 0;
    std::string name;
    int npcid = 0;
    int sex = 0;
    int star = 0;
    int state = 0;
    int uid = 0;
    int rename = 0;
    std::string introduce;
    int wisdomGoodsAddPercent = 0;
    int affairsGoodsAddPercent = 0;
    int braveryGoodsAddPercent = 0;
    int leadGoodsAddPercent = 0;
    int leadSkillAddPercent = 0;
    int time = 0;
    std::vector<MemHeroTalent> icTalentList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemSuitEffectInfo> suitEffectList;
    VT_FIELDS(commandAdd, commandBase, commandArmorAdd, affairsAdd, affairsBase, affairsArmorAdd, braveryAdd,
              braveryBase, braveryArmorAdd, wisdomAdd, wisdomBase, wisdomArmorAdd, cid, exp, face, hid, lastTricked,
              level, loyalty, name, npcid, sex, star, state, uid, rename, introduce, wisdomGoodsAddPercent,
              affairsGoodsAddPercent, braveryGoodsAddPercent, leadGoodsAddPercent, leadSkillAddPercent, time,
              icTalentList, armorList, suitEffectList);
};

/// A hero with its owner, for the hero card.
struct MemHeroDetail {
    MemHero hero;
    std::string userName;
    VT_FIELDS(hero, userName);
};

/// The city's chief, as the barracks and the wall know them.
struct MemChiefHero : MemHero {};

/// A hero's cool-down times.
struct MemHeroOtherInfo {
    std::int64_t hid = 0;
    int largessCdTime = 0;
    int escapeCdTime = 0;
    VT_FIELDS(hid, json::as<std::int64_t>(largessCdTime), json::as<std::int64_t>(escapeCdTime));
};

/// An entry of the hero leaderboard.
struct MemRankHeroItem {
    int affairs = 0;
    int bravery = 0;
    std::int64_t hid = 0;
    int level = 0;
    std::string name;
    int rank = 0;
    int wisdom = 0;
    int command = 0;
    int face = 0;
    int star = 0;
    std::string userName;
    int npcid = 0;
    std::vector<MemHeroTalent> icTalentList;
    VT_FIELDS(affairs, bravery, hid, level, name, rank, wisdom, command, face, star, userName, npcid, icTalentList);
};

/// A hero who waits at the hotel to be recruited.
struct MemHotelGuest {
    int affairsAdd = 0;
    int affairsBase = 0;
    int braveryAdd = 0;
    int braveryBase = 0;
    int commandAdd = 0;
    int commandBase = 0;
    int cid = 0;
    int exp = 0;
    int face = 0;
    std::int64_t genTime = 0;
    int id = 0;
    int level = 0;
    std::string introduce;
    int loyalty = 0;
    std::string name;
    int npcid = 0;
    int sex = 0;
    int star = 0;
    int wisdomAdd = 0;
    int wisdomBase = 0;
    std::vector<MemHeroTalent> icTalentList;
    VT_FIELDS(affairsAdd, affairsBase, braveryAdd, braveryBase, commandAdd, commandBase, cid, exp, face, genTime, id,
              level, introduce, loyalty, name, npcid, sex, star, wisdomAdd, wisdomBase, icTalentList);
};

/// One who asks for the city's gold.
struct MemHotelHero : MemHotelGuest {
    int goldNeed = 0;
    VT_FIELDS(json::base<MemHotelGuest>(*this), goldNeed);
};

/// A star hero, who asks for premium currency.
struct MemHotelStarHero : MemHotelGuest {
    int moneyNeed = 0;
    VT_FIELDS(json::base<MemHotelGuest>(*this), moneyNeed);
};

/// A hero offered for purchase or as a reward.
struct MemOneYearHero {
    int commandBase = 0;
    int affairsBase = 0;
    int braveryBase = 0;
    int wisdomBase = 0;
    int face = 0;
    int level = 0;
    int sex = 0;
    std::string name;
    int price = 0;
    int discountPrice = 0;
    int endtime = 0;
    std::int64_t id = 0;
    int hasBuy = 0;
    int star = 0;
    std::vector<MemHeroTalent> talentList;
    VT_FIELDS(commandBase, affairsBase, braveryBase, wisdomBase, face, level, sex, name, price, discountPrice, endtime,
              id, hasBuy, star, talentList);
};

/// A hero sold in the shop through the platform store.
struct MemSaleHero {
    int commandBase = 0;
    int affairsBase = 0;
    int braveryBase = 0;
    int wisdomBase = 0;
    int face = 0;
    int level = 0;
    int sex = 0;
    std::string name;
    std::string googleKey;
    int price = 0;
    int endtime = 0;
    int isSale = 0;
    std::vector<MemHeroTalent> talentList;
    VT_FIELDS(commandBase, affairsBase, braveryBase, wisdomBase, face, level, sex, name, googleKey, price, endtime,
              isSale, talentList);
};

/// A legend hero.
struct MemLegendHeroInfo {
    int affairs_add = 0;
    int affairs_base = 0;
    int bravery_add = 0;
    int bravery_base = 0;
    int cid = 0;
    int command_base = 0;
    int exp = 0;
    int face = 0;
    std::int64_t hid = 0;
    int last_tricked = 0;
    int level = 0;
    int loyalty = 0;
    std::string name;
    int npcid = 0;
    int sex = 0;
    int state = 0;
    int uid = 0;
    int wisdom_add = 0;
    int wisdom_base = 0;
    std::string introduce;
    int star = 0;
    VT_FIELDS(affairs_add, affairs_base, bravery_add, bravery_base, cid, command_base, exp, face, hid, last_tricked,
              level, loyalty, name, npcid, sex, state, uid, wisdom_add, wisdom_base, introduce, star);
};

/// A hero of the capture event.
struct MemCaptureEventHeroInfo {
    std::string name;
    int cid = 0;
    std::int64_t hid = 0;
    int level = 0;
    int star = 0;
    int affairs_base = 0;
    int bravery_base = 0;
    int wisdom_base = 0;
    int affairs_add = 0;
    int bravery_add = 0;
    int wisdom_add = 0;
    int command_base = 0;
    VT_FIELDS(name, cid, hid, level, star, affairs_base, bravery_base, wisdom_base, affairs_add, bravery_add,
              wisdom_add, command_base);
};

/// A rumour on offer at the hotel.
struct MemRumorHeroInfo {
    int cid = 0;
    int face = 0;
    int id = 0;
    std::string name;
    int price = 0;
    int type = 0;
    int typeId = 0;
    VT_FIELDS(cid, face, id, name, price, type, json::key("typeid", typeId));
};

/// The hero a rumour points to.
struct MemRumorTargetInfo {
    int affairsAdd = 0;
    int affairsBase = 0;
    int braveryAdd = 0;
    int braveryBase = 0;
    int commandAdd = 0;
    int commandBase = 0;
    int face = 0;
    std::string introduce;
    int level = 0;
    std::string name;
    int npcid = 0;
    int province = 0;
    int sex = 0;
    int star = 0;
    int type = 0;
    int uid = 0;
    int wisdomAdd = 0;
    int wisdomBase = 0;
    std::string zi;
    VT_FIELDS(affairsAdd, affairsBase, braveryAdd, braveryBase, commandAdd, commandBase, face, introduce, level, name,
              npcid, province, sex, star, type, uid, wisdomAdd, wisdomBase, zi);
};

/// A hero the player asked about at the hotel, with the time of the answer.
struct MemAskTimeInfo {
    int cid = 0;
    int id = 0;
    std::string name;
    int npcid = 0;
    int time = 0;
    int uid = 0;
    VT_FIELDS(cid, id, name, npcid, time, uid);

    /// Latest first.
    static bool sort(const MemAskTimeInfo& a, const MemAskTimeInfo& b) { return a.time > b.time; }
};

/// What summoning a hero back needs, and what the player has.
struct MemSummonHeroCondition {
    MemNobilityInfo currentNobility;
    MemNobilityInfo needNobility;
    int needGold = 0;
    int currentGold = 0;
    std::vector<MemGood> needTreasureList;
    IntMap currentTreasure;
    bool matchCondition = false;
    VT_FIELDS(currentNobility, needNobility, needGold, currentGold, needTreasureList, currentTreasure,
              json::as<int>(matchCondition));
};

/// One row of the hero level table.
struct CfgHeroLevel {
    int level = 0;
    int totalExp = 0;
    int upgradeExp = 0;
    VT_FIELDS(level, totalExp, upgradeExp);
};

/// A talent's configuration.
struct MemCfgTalentInfo {
    std::string description;
    int genWeight = 0;
    int id = 0;
    std::string name;
    int starLimit = 0;
    std::string active_info;
    VT_FIELDS(description, genWeight, id, name, starLimit, active_info);
};

/// The text of one talent level.
struct MemTalentLevelInfo {
    int level = 0;
    std::string description;
    VT_FIELDS(level, description);
};

/// A skill book the player holds, possibly on a hero.
struct MemUserSkillBook {
    int id = 0;
    std::int64_t hid = 0;
    int bookId = 0;
    int level = 0;
    std::string name;
    std::string description;
    std::string heroName;
    VT_FIELDS(id, hid, bookId, level, name, description, heroName);
};
