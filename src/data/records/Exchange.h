#pragma once

/// Exchanges and donations: giving things to get others.

#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Soldier.h"
#include "util/json/Fields.h"

/// One artifact recipe of the artifact event.
struct MemArtifactMerge {
    MemGood targetGoods;
    MemGood needGoods;
    MemGood needOtherGoods;
    VT_FIELDS(targetGoods, needGoods, needOtherGoods);
};

/// An exchange offer.
struct MemExchangeInfoItem {
    int targetType = 0;
    int targetId = 0;
    std::string name;
    MemArmorInfo armorInfo;
    std::vector<MemThing> needThingsList;
    std::vector<MemGood> needGoodsList;
    int todayExchangeCount = 0;
    int todayMaxExchangeCount = 0;
    VT_FIELDS(targetType, targetId, name, armorInfo, needThingsList, needGoodsList, todayExchangeCount,
              todayMaxExchangeCount);
};

/// A festival exchange.
struct MemMidAutumnExchange {
    int srcCount = 0;
    int ownerSrcCount = 0;
    int ownerTargetCount = 0;
    MemGood srcGoods;
    MemGood targetGoods;
    VT_FIELDS(srcCount, ownerSrcCount, ownerTargetCount, srcGoods, targetGoods);
};

/// One object given or received on the black market.
struct MemBlackObject {
    enum class Type { Goods = 0, Thing = 1, Armor = 2, Stuff = 3 };

    Type type{};
    int count = 0;
    int ownerCount = 0;
    VT_FIELDS(type, count, ownerCount);

    // Only the one that `type` names is filled.
    MemGood goods;
    MemThing thing;
    MemUserArmorInfo armor;
    MemStuff stuff;

    void onDecode(const Json::Value& object);
};

/// An offer of the black market.
struct MemBlackExchange {
    int orderId = 0;
    int exchangeCount = 0;
    int limitCount = 0;
    std::vector<MemBlackObject> needObjectList;
    std::vector<MemBlackObject> targetObjectList;
    VT_FIELDS(orderId, exchangeCount, limitCount, needObjectList, targetObjectList);
};

/// A donation task: what the alliance asks for and what it gives.
struct MemDonation {
    enum class Type { None = 0, Goods = 1, Things = 2, Soldiers = 3, Resources = 4 };

    std::vector<MemGood> goodsList;
    std::vector<MemResourceGood> resList;
    std::vector<MemThing> thingsList;
    std::vector<MemSimpleArmy> soldierList;
    int state = 0;
    int group = 0;
    int id = 0;
    VT_FIELDS(goodsList, resList, thingsList, soldierList, state, group, id);

    std::vector<MemGood> rewardGoodsList;
    std::vector<MemResourceGood> rewardResList;
    /// Which list of needs applies.
    Type donationType = Type::None;

    void onDecode(const Json::Value& object);
};

/// The player's donation state.
struct MemDonationInfo {
    int uid = 0;
    int count = 0;
    int todayPrestige = 0;
    int refreshTime = 0;
    VT_FIELDS(uid, count, todayPrestige, refreshTime);
};
