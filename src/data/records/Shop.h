#pragma once

/// The offers of the shops.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "util/json/Fields.h"

/// An offer of the goods shop.
struct MemShopInfo {
    int id = 0;
    int type = 0;
    std::string name;
    int gid = 0;
    int pack = 0;
    int price = 0;
    int oriPrice = 0;
    bool onsale = false;
    int buycnt = 0;
    bool hot = false;
    int position = 0;
    std::int64_t starttime = 0;
    std::int64_t endtime = 0;
    std::string description;
    std::string special;
    VT_FIELDS(id, type, name, gid, pack, price, oriPrice, json::as<int>(onsale), buycnt, json::as<int>(hot), position,
              starttime, endtime, description, special);
};

/// An offer of the VIP shop.
struct MemVipShopInfo {
    enum class Type { Goods = 0, Armor = 1, Stuff = 2 };

    int sid = 0;
    Type type{};
    int price = 0;
    int needVip = 0;
    int position = 0;
    int buycnt = 0;
    std::int64_t starttime = 0;
    std::int64_t endtime = 0;
    VT_FIELDS(sid, type, price, needVip, position, buycnt, starttime, endtime);

    // What is offered, by `type`. The other two have -1 for their id.
    MemGood extraGoods;
    MemArmorInfo extraArmor;
    MemStuff extraStuff;

    void onDecode(const Json::Value& object);
};

/// An offer of the premium-currency shop, a pack bought through the platform store.
struct CfgMoneyShop {
    int id = 0;
    int price = 0;
    int oriPrice = 0;
    int startTime = 0;
    int endTime = 0;
    int count = 0;
    int oriCount = 0;
    int trigType = 0;
    std::string googleKey;
    int countdownTime = 0;
    int countdownInterval = 0;
    int expireTime = 0;
    int unionGiftType = 0;
    int icon = 0;
    std::string country;
    std::vector<MemGood> extraGoodsList;
    std::vector<MemArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    int limitBuyCount = 0;
    std::string rewardsPackname;
    std::string description;
    int uiType = 0;
    VT_FIELDS(id, price, oriPrice, startTime, endTime, count, oriCount, trigType, googleKey, countdownTime,
              countdownInterval, expireTime, unionGiftType, icon, country, extraGoodsList, armorList, armorStuffList,
              limitBuyCount, rewardsPackname, description, uiType);
};

/// The month card offer.
struct MemCardInfo {
    int buyMoneyReward = 0;
    int everydayMoneyReward = 0;
    int price = 0;
    int discount = 0;
    VT_FIELDS(buyMoneyReward, everydayMoneyReward, price, discount);
};

/// The next top-up reward stage.
struct MemNextReward {
    int score = 0;
    int currentMoney = 0;
    int totalMoney = 0;
    int stage = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(score, currentMoney, totalMoney, stage, goodsList);
};
