/// The wild fields of the world map: occupying one, the troops that stay on it, their gathering and the city that
/// holds it.
#pragma once

#include <optional>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// What a field of this kind and level adds to its city's production of the resource (1 food, 2 wood, 3 stone, 4
/// iron), in percent: the figure that the field's pop-up shows, 2 a level and 3 more for a hill, a forest, an iron
/// peak and a swamp, 1 a level and 2 more for grassland, 3 a level and 5 more for a lake. 0 for another resource.
int fieldBonus(int kind, int level, int resource);

/// Whether a march that occupies the tile takes a field rather than attacks a city.
bool isFieldTile(Realm& realm, int tile);

/// A march that reaches a field: an empty one, or one of its lord's, takes it in and the troop stays there, gathering
/// at once when the lord has asked for that. Where another lord holds it, the troops that he keeps there are fought
/// first, and only a win takes it. A troop that stays and gathers comes here again once it can carry no more, and sets
/// off home with its load.
void occupyField(Realm& realm, Player& lord, March& march, Time at, Time now);

/// The troop that stays on its field begins to gather there; refused where the ground yields nothing.
void startGathering(Realm& realm, Player& lord, March& march, Time now);
/// What the troop has gathered by `now`: nothing in the first hour, then the field's yield an hour for up to a day,
/// no more than it can carry.
Amounts gatheredBy(const March& march, Time now);
/// What a gathering brought: the field's resource, and the experience that its hero gained.
struct Gathered {
    Amounts resources;
    int exp = 0;
};
/// Ends the troop's gathering, gives its hero the experience and returns what it gathered; the troop stays.
Gathered endGathering(Player& lord, March& march, Time now);
/// The gathering as the field's window and the gathering replies tell it.
Json::Value describeGathering(const March& march);
/// The troop ends its gathering, adds what it gathered to its load and sets off home from `at`; the city gives the
/// field up when its lord has asked for that and none of his troops is left there.
void leaveField(Realm& realm, Player& lord, March& march, Time at);

/// The city that holds the field, 0 when none does.
int holderOf(const Realm& realm, int tile);
/// The field leaves the city of the player that holds it.
void releaseField(Realm& realm, Player& holder, int tile);
/// What the world map marks on each field that the player's cities hold.
Json::Value describeFieldStates(const Realm& realm, const Player& player);

}  // namespace sandbox
