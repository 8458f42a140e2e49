#include "data/records/Battle.h"

void MemBattleMainInfo::onDecode(const Json::Value& object) {
    // A count, then for each defence its kind, its number and a third value of no use here.
    constexpr std::size_t kGroupSize = 3;
    const auto numbers = StringUtil::splitStringToIntList(json::get<std::string>(object, "resistdefence"));
    resistdefence.clear();
    int promised = numbers.empty() ? 0 : numbers.front();
    for (std::size_t at = 1; promised > 0 && at + kGroupSize <= numbers.size(); at += kGroupSize, --promised) {
        resistdefence.emplace(numbers[at], numbers[at + 1]);
    }
}

void MemBattleResult::onDecode(const Json::Value& object) {
    hasAttackHero = json::has(object, "attackHero");
    hasResistHero = json::has(object, "resistHero");
}

void MemReport::onDecode(const Json::Value& object) {
    type = StringUtil::toInt(json::get<std::string>(object, "type"));
    favourite = json::get<int>(object, "favourite") == 1;
}
