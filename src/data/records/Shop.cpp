/*
 * Decodes the extra payload that matches a VIP offer's type.
 */
#include "data/records/Shop.h"

void MemVipShopInfo::onDecode(const Json::Value& object) {
    // Reset first, so payloads the switch skips keep -1.
    extraGoods.gid = extraArmor.aid = extraStuff.cfgId = -1;
    const Json::Value& extra = json::member(object, "extra");
    switch (type) {
        case Type::Goods: json::decode(extra, extraGoods); break;
        case Type::Armor: json::decode(extra, extraArmor); break;
        case Type::Stuff: json::decode(extra, extraStuff); break;
    }
}
