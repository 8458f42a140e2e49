/// Each feature's own part of a player and of the realm. A feature keeps its state in its file of `parts/`; this one
/// only gathers them, under the names by which they are saved.
#pragma once

#include "sandbox/parts/Alliance.h"
#include "sandbox/parts/Battle.h"
#include "sandbox/parts/Capital.h"
#include "sandbox/parts/Chat.h"
#include "sandbox/parts/CityAdmin.h"
#include "sandbox/parts/CrossBattle.h"
#include "sandbox/parts/CrossStanding.h"
#include "sandbox/parts/Dailies.h"
#include "sandbox/parts/Events.h"
#include "sandbox/parts/Gems.h"
#include "sandbox/parts/Heroes.h"
#include "sandbox/parts/NationalWar.h"
#include "sandbox/parts/Player.h"
#include "sandbox/parts/Shop.h"
#include "sandbox/parts/Troops.h"
#include "sandbox/parts/World.h"

namespace sandbox {

// Lays out one list of features twice, once for a player's state and once for the realm's, so that
// both aggregates have the same member names. The argument is the name of a struct that is looked
// up in each feature's namespace: with `OfPlayer` the first line becomes
// `parts::cityAdmin::OfPlayer cityAdmin;`. A new feature needs its header included above, a member
// line here and its name in the closing field list, which has to match the members. Each line but
// the last must end in its backslash, and a `//` comment inside would swallow the lines joined
// after it.
#define SANDBOX_PARTS(Of)                                                                                       \
    parts::cityAdmin::Of cityAdmin;                                                                             \
    parts::troops::Of troops;                                                                                   \
    parts::world::Of world;                                                                                     \
    parts::heroes::Of heroes;                                                                                   \
    parts::battle::Of battle;                                                                                   \
    parts::alliance::Of alliance;                                                                               \
    parts::chat::Of chat;                                                                                       \
    parts::shop::Of shop;                                                                                       \
    parts::events::Of events;                                                                                   \
    parts::player::Of player;                                                                                   \
    parts::crossBattle::Of crossBattle;                                                                         \
    parts::crossStanding::Of crossStanding;                                                                     \
    parts::nationalWar::Of nationalWar;                                                                         \
    parts::gems::Of gems;                                                                                       \
    parts::capital::Of capital;                                                                                 \
    parts::dailies::Of dailies;                                                                                 \
    SANDBOX_FIELDS(cityAdmin, troops, world, heroes, battle, alliance, chat, shop, events, player, crossBattle, \
                   crossStanding, nationalWar, gems, capital, dailies)

// One player's state across the features. Every namespace in the list must define `OfPlayer`, even
// if it keeps nothing there, as `capital` does with `SANDBOX_NO_FIELDS`.
struct PlayerParts {
    SANDBOX_PARTS(OfPlayer);
};

// The state that players share, such as the market's trades or the chat lines, which name their
// players by uid. A feature without any, like `gems`, still supplies an empty `OfRealm`, or this
// would not compile.
struct RealmParts {
    SANDBOX_PARTS(OfRealm);
};

#undef SANDBOX_PARTS

}  // namespace sandbox
