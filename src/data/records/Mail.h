/*
 * Holds one mail with its attachment lists, filled partly through the field list and partly by
 * onDecode.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "util/json/Fields.h"

/// A mail with its attachments.
struct MemMail {
    int mid = 0;
    std::string fromname;
    std::string toname;
    std::string title;
    std::int64_t posttime = 0;
    int type = 0;
    std::string content;
    int fromUid = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemOneYearHero> heroList;
    bool goodsGet = false;
    int inOrOut = 0;
    bool facebookLike = false;
    // goodsGet and facebookLike are flags here but are exchanged as integers, hence the
    // conversion.
    VT_FIELDS(mid, fromname, toname, title, posttime, type, content, fromUid, goodsList, armorList, armorStuffList,
              heroList, json::as<int>(goodsGet), inOrOut, json::as<int>(facebookLike));

    // Kept out of VT_FIELDS because onDecode looks them up by name and overwrites both on every
    // call.
    bool read = false;
    bool favourite = false;

    void onDecode(const Json::Value& object);
};
