/*
 * Turns a map city into a list entry and merges production replies, ignoring one that is no JSON
 * object.
 */
#include "data/records/City.h"

#include "data/records/World.h"

CityListInfo CityListInfo::fromWorldCity(const MemWorldCityInfo& city) {
    return {.cid = city.cid, .name = city.cityName, .type = city.type, .uid = city.uid};
}

void ProductInfo::refresh(const Json::Value& object) {
    if (object.isObject()) json::decode(object, *this);
}
