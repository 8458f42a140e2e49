/*
 * Completes market objects and donations, whose JSON shape depends on a type or on the key
 * present.
 */
#include "data/records/Exchange.h"

void MemBlackObject::onDecode(const Json::Value& object) {
    const Json::Value& content = json::member(object, "object");
    // Needs type decoded beforehand; the three members it does not select stay untouched.
    switch (type) {
        case Type::Goods: json::decode(content, goods); break;
        case Type::Thing: json::decode(content, thing); break;
        case Type::Armor: json::decode(content, armor); break;
        case Type::Stuff: json::decode(content, stuff); break;
    }
}

void MemDonation::onDecode(const Json::Value& object) {
    rewardGoodsList.clear();
    rewardResList.clear();
    for (const Json::Value& reward : json::elements(json::member(object, "rewardList"))) {
        // An entry with both keys counts as goods only, and one with neither is skipped.
        if (json::has(reward, "goods")) {
            rewardGoodsList.push_back(json::get<MemGood>(reward, "goods"));
        } else if (json::has(reward, "res")) {
            rewardResList.push_back(json::get<MemResourceGood>(reward, "res"));
        }
    }
    // The last non-empty list wins: goods plus soldiers gives Soldiers. With all four empty,
    // donationType keeps its value.
    if (!goodsList.empty()) donationType = Type::Goods;
    if (!resList.empty()) donationType = Type::Resources;
    if (!thingsList.empty()) donationType = Type::Things;
    if (!soldierList.empty()) donationType = Type::Soldiers;
}
