/// Plunder of a lord's city: the troop fights the city's garrison, wall and defences, and the winners carry off what
/// the warehouses do not hide, as much as they can carry. Both lords get their report.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The kinds of the two reports, as the mail titles them.
inline constexpr int kPlunderReport = 7;
inline constexpr int kPlunderDefenceReport = 13;

/// What the soldiers can carry, with their lord's technology of load, as the march dialog reckons it.
double carryOf(const Player& lord, const Counts& soldiers);

/// Whether a lord at a client commands the plunder round by round: the attacker by his switch for plunders of
/// players' cities, or the defender by his switch against plunder. Bots command by hand nothing.
bool plunderedByHand(const Player& attacker, const Player& defender);

/// The winners' march takes from the city what its warehouses do not hide, shared out over the kinds, as much as
/// it can still carry; returns what it took.
Amounts takeLoot(const Player& attacker, March& march, const Player& defender, City& city);

/// Who defends the city: its own soldiers and those of the allies who stay in it.
Counts garrisonOf(const City& city);

/// The city's lord has lost what the battle took of its garrison and defences; what joined them meanwhile stays.
/// Each kind's fallen, and the third of them who are wounded, are shared between the city's own soldiers and the
/// allies who stay in it by what each brought: the city's wounded go to its lord's school, an ally's ride home with
/// his troop, and an ally who has lost all his soldiers is gone from the city.
void loseDefenders(Player& lord, City& city, const Counts& soldiersBefore, const Counts& soldiersLeft,
                   const Counts& defencesBefore, const Counts& defencesLeft);

/// Gives a report filed for a plunder its kind and loot, and tells a lord at a client that it has come.
void markPlunderReport(Player& lord, parts::battle::Fought& report, const Amounts& loot);

/// What a plunder finds at its goal (Arrivals.h): the battle round by round where a lord commands it by hand,
/// else fought at once, and the march home with its loot.
void plunder(Realm& realm, Player& lord, March& march, Time at, Time now);

}  // namespace sandbox
