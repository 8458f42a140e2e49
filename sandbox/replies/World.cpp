// The world map: who holds which tile.

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Construction.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value describeCityOnMap(Realm& realm, const Player& owner, const City& city) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, owner.user.unionId);
    return object({{"cid", city.cid},
                   {"cityName", city.name},
                   {"uid", owner.user.uid},
                   {"userName", owner.user.name},
                   {"userFace", owner.user.face},
                   {"flagchar", owner.user.flagchar},
                   {"prestige", owner.user.prestige},
                   {"cityLevel", levelOf(city, Bid::TownHall)},
                   {"unionId", alliance ? alliance->id : 0},
                   {"unionName", alliance ? alliance->name : ""},
                   {"unionTag", alliance ? alliance->tag : ""},
                   {"unionFlag", alliance ? alliance->flag : 0}});
}

/// The cities on the tiles named; a tile without one is left out.
Json::Value getMapGridCityInfo(Call& call) {
    const auto onTile = [&](int cid) {
        const Realm::Found found = call.realm.findCity(cid);
        return found.city ? describeCityOnMap(call.realm, *found.player, *found.city) : Json::Value();
    };
    return object({{"blocks", arrayOf(call.numbers("cids"), onTile)}});
}

}  // namespace

Replies repliesOfWorld() {
    return {
        {"getMapGridCityInfo", getMapGridCityInfo},
    };
}

}  // namespace sandbox
