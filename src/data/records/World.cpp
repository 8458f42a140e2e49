/*
 * Turns a saved place's textual mark into a number, ignoring other texts.
 */
#include "data/records/World.h"

void MemWildFavour::onDecode(const Json::Value& object) {
    const auto mark = json::get<std::string>(object, "comments");
    if (mark == "1" || mark == "2" || mark == "3") favourType = StringUtil::toInt(mark);
}
