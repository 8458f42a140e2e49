/*
 * Splits the slot's three digits: 123 gives inner 1, x 2, y 3.
 */
#include "data/records/Building.h"

void MemBuilding::onDecode(const Json::Value& object) {
    const int digits = json::get<int>(object, "xy");
    inner = digits / 100 % 10;
    x = digits / 10 % 10;
    y = digits % 10;
}
