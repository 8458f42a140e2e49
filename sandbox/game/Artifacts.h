/// The artifact war: a handful of artifacts held across the realm, two of them by the first player who asks, each
/// locked for a while after it changes hands and then open to be used once.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

bool isArtifact(int gid);
/// The war's days, for the login's "artifactEventTime".
Json::Value artifactEventPeriod(Time now);
/// The artifacts with their holders, and the recipes that fuse them.
Json::Value artifactEventInfo(Realm& realm, const Player& player, Time now);
/// One artifact as the player sees it: with its lock when it is the player's own.
Json::Value describeArtifact(Realm& realm, const Player& player, int gid, Time now);
/// Opens the player's own artifact once its lock is off: its rewards go into the bag.
Json::Value openArtifact(Realm& realm, Player& player, int gid, Time now);
/// The player gives the artifact up, and nobody holds it.
Json::Value throwArtifact(Realm& realm, const Player& player, int gid, Time now);

}  // namespace sandbox
