/// Scouting: the scouts slip past the city's own scouts or are driven off, and bring back what they saw, as far as
/// their number and their lord's Scouting allow. Both lords get their report.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The kinds of the two reports, as the mail titles them.
inline constexpr int kScoutReport = 5;
inline constexpr int kEnemyScoutsReport = 12;

/// How deep scouts see (`parts::battle::Seen`), from the stock alone at 1 to the technologies at 4: one step more for
/// every two points, a point for each level of Scouting and for each of 10, 100 and 1,000 scouts.
int scoutingDepth(int scoutingLevel, int scouts);

/// What a scouting finds at its goal (Arrivals.h).
void scout(Realm& realm, Player& lord, March& march, Time at, Time now);

/// A scouting report's body in HTML, every name escaped; `hidePlaces` leaves the tiles out.
std::string scoutingHtml(const parts::battle::Fought& report, bool hidePlaces);

}  // namespace sandbox
