/// Alliances: joining them, and the help that their members give to each other's work.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The `helpType` of research; the others are of buildings.
inline constexpr int kResearchHelp = 3;

/// Null when there is none.
parts::alliance::Alliance* findAlliance(Realm& realm, int id);
/// Refuses a player who is in an alliance already, or who has applied to this one.
void applyTo(Realm& realm, const Player& player, int unionId);
/// The leader takes the applicant in.
void accept(Realm& realm, const Player& leader, Player& applicant);
/// Calls the allies to the work on a building, or on the research when `helpType` says so. Returns the reply's body.
Json::Value askForHelp(Player& player, int helpType, int queueId);

}  // namespace sandbox
