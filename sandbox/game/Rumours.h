/// The tavern's rumours: the realm's finest heroes in other lords' service, and where they are, for a price.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The rumours that the player hears, best heroes first, and the time until they are told anew.
Json::Value describeRumours(Realm& realm, const Player& listener);
/// One rumour at length; the hero's place only once the player has paid to hear it.
Json::Value describeRumour(Realm& realm, const Player& listener, int rumourId);
/// Pays the rumour's price, and tells where the hero is.
Json::Value askAboutRumour(Realm& realm, Player& listener, int rumourId);

}  // namespace sandbox
