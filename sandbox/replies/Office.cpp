// The heroes in a lord's service, as the city's officials and its summary see them.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// A hero's state: 0 free, 1 the official of a city.
constexpr int kFree = 0;
constexpr int kOfficial = 1;

Json::Value getHeroListWithLargessTime(Call& call) {
    const City& city = call.city();
    Json::Value heroes = array();
    Json::Value times = array();
    for (const Hero& hero : call.player().heroes) {
        heroes.append(
            with(toJson(hero), {{"cid", city.cid}, {"state", hero.hid == city.chiefhid ? kOfficial : kFree}}));
        times.append(0);
    }
    return object({{"heroList", heroes}, {"largessTimeList", times}});
}

}  // namespace

Replies repliesOfOffice() {
    return {
        {"getHeroListWithLargessTime", getHeroListWithLargessTime},
    };
}

}  // namespace sandbox
