/*
 * Plain data records for market offers, running trades and price ranges, with no logic of their
 * own. Every member starts at zero or empty, and VT_FIELDS names the members that take part in the
 * JSON mapping.
 */
#pragma once

/// Trade between cities.

#include <string>

#include "util/json/Fields.h"

/// An offer of another player on the market.
struct MemSellTrade {
    int buycid = 0;
    int cid = 0;
    // A float holds every whole number exactly only up to 16777216, so a larger count may be
    // rounded.
    float count = 0.0f;
    float distance = 0.0f;
    int endtime = 0;
    float gold = 0.0f;
    int id = 0;
    int limittime = 0;
    float price = 0.0f;
    int restype = 0;
    std::string seller;
    int state = 0;
    int tooLong = 0;
    std::string unionName;
    std::string unionTag;
    int unionid = 0;
    int unionOnly = 0;
    // A new member must be added here as well, or the mapping passes it by.
    VT_FIELDS(buycid, cid, count, distance, endtime, gold, id, limittime, price, restype, seller, state, tooLong,
              unionName, unionTag, unionid, unionOnly);
};

/// One of the city's own trades in progress.
struct MemTrade {
    int buycid = 0;
    int cid = 0;
    float count = 0.0f;
    float distance = 0.0f;
    int endtime = 0;
    int generateTime = 0;
    float gold = 0.0f;
    int id = 0;
    int limittime = 0;
    // Kept beside endtime as a separate value, so the two can differ.
    int originalEndtime = 0;
    float price = 0.0f;
    int restype = 0;
    int starttime = 0;
    int state = 0;
    int unionOnly = 0;
    int unionid = 0;
    VT_FIELDS(buycid, cid, count, distance, endtime, generateTime, gold, id, limittime, originalEndtime, price, restype,
              starttime, state, unionOnly, unionid);
};

/// The market prices of the city.
struct MemCitySellData {
    int countLimit = 0;
    // Price, maximum and minimum are independent values here; nothing in the record clamps the
    // price to its bounds.
    float foodPrice = 0.0f;
    float foodPriceMax = 0.0f;
    float foodPriceMin = 0.0f;
    float ironPrice = 0.0f;
    float ironPriceMax = 0.0f;
    float ironPriceMin = 0.0f;
    float rockPrice = 0.0f;
    float rockPriceMax = 0.0f;
    float rockPriceMin = 0.0f;
    float woodPrice = 0.0f;
    float woodPriceMax = 0.0f;
    float woodPriceMin = 0.0f;
    VT_FIELDS(countLimit, foodPrice, foodPriceMax, foodPriceMin, ironPrice, ironPriceMax, ironPriceMin, rockPrice,
              rockPriceMax, rockPriceMin, woodPrice, woodPriceMax, woodPriceMin);
};
