#pragma once

/// Equipment ("armor" in the protocol), suits and horses.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/json/Fields.h"

/// A damage bonus of one soldier kind against another.
struct MemArmorDamageHateInfo {
    int srcSid = 0;
    int targetSid = 0;
    int type = 0;
    int value = 0;
    VT_FIELDS(srcSid, targetSid, type, value);
};

/// An effect of an equipment suit.
struct MemSuitEffectInfo {
    std::string attribute;
    int group = 0;
    int id = 0;
    std::string soldiers;
    int trigCount = 0;
    int type = 0;
    std::vector<MemArmorDamageHateInfo> damageHateList;
    VT_FIELDS(attribute, group, id, soldiers, trigCount, type, damageHateList);

    // The texts above, taken apart.
    IntMap attributeMap;
    std::vector<int> soldierKinds;

    void onDecode(const Json::Value& object);
};

/// An equipment piece or horse.
struct MemUserArmorInfo {
    int aid = 0;
    int cfgId = 0;
    std::string name;
    int part = 0;
    int type = 0;
    std::string attribute;
    std::string soldiers;
    int heroLevel = 0;
    std::string description;
    std::int64_t hid = 0;
    std::string equipHeroName;
    std::vector<MemSuitEffectInfo> suitEffectList;
    std::string suitName;
    std::vector<MemArmorDamageHateInfo> damageHateList;
    int quality = 0;
    int growthValue = 0;
    std::string randAttribute;
    int state = 0;
    std::string attriBaseGrowth;
    double growthMultiple = 0.0;
    VT_FIELDS(aid, cfgId, name, part, type, attribute, soldiers, heroLevel, description, hid, equipHeroName,
              suitEffectList, suitName, damageHateList, quality, growthValue, randAttribute, state, attriBaseGrowth,
              growthMultiple);

    // The texts above, taken apart.
    IntMap attributeMap;
    IntMap randAttributeMap;
    std::map<int, double> attriBaseGrowthMap;
    std::vector<int> soldierKinds;
    /// The pieces of the suit, by `cfgId`.
    std::map<int, std::string> suitArmorNames;

    void onDecode(const Json::Value& object);
};

/// A material a forge needs.
struct MemArmorInfoNeedStuffItem {
    int stuffCount = 0;
    int stuffGroup = 0;
    std::string name;
    VT_FIELDS(stuffCount, stuffGroup, name);
};

/// An equipment piece as the forge and reward screens show it.
struct MemArmorInfo : MemUserArmorInfo {
    std::vector<MemArmorInfoNeedStuffItem> needStuffList;
    VT_FIELDS(json::base<MemUserArmorInfo>(*this), needStuffList);
};

/// A suit.
struct MemEquipmentSuitItemInfo {
    std::string name;
    int id = 0;
    int group = 0;
    std::vector<MemSuitEffectInfo> suitEffectList;
    std::string description;
    VT_FIELDS(name, id, group, suitEffectList, description);
};

/// The forge's success parameters.
struct MemArmorSynthPropParam {
    std::array<float, 10> values{};

    void onDecode(const Json::Value& array);
};

/// The training of horses.
struct MemHorseQueue {
    int id = 0;
    int cid = 0;
    std::string aids;
    int starttime = 0;
    int endtime = 0;
    std::vector<MemUserArmorInfo> horseList;
    VT_FIELDS(id, cid, aids, starttime, endtime, horseList);
};
