/// What a barracks' window lists: the soldiers that it can train, and its queues.
#pragma once

#include "sandbox/game/Player.h"
#include "sandbox/tables/Army.h"

namespace sandbox {

/// Technologies that shorten training: siege engines (ids from 9) by one, the rest by the other.
inline constexpr int kSiegeDrill = 5;
inline constexpr int kFootDrill = 8;
inline constexpr int kFirstSiegeSoldier = 9;

/// VIP privileges of drafting: a share off the time, and drafting in all barracks at once.
inline constexpr int kVipDraftSpeed = 8;
inline constexpr int kVipBatchDraft = 24;
inline constexpr int kFirstVipOfBatchDraft = 3;
/// The percent that a VIP level takes off drafting.
int draftSpeedOfVip(int level);

/// The seconds that one soldier of the kind takes here, after the city's technologies.
int secondsToTrain(const Player& player, const UnitKind& kind);
/// Refused when the barracks is too low for the kind, or cannot train that many at once.
void requireTrainable(const Building& barracks, const UnitKind& kind, int count);
/// Checks the order against the barracks' level, queues and the city's people, then pays and queues it.
void queueTraining(Player& player, const Building& barracks, const UnitKind& kind, int count);
/// The members "armys", "queues" and, when the city has one, "chiefHero".
Json::Value describeBarracks(const Player& player, const Building& barracks);

}  // namespace sandbox
