#pragma once

#include "data/records/Union.h"

/// What waits in the alliance, which every login sets back to the values given here. Times are server seconds.
struct AllianceLoginStatus {
    /// Invitations to join an alliance, for a player without one.
    int unionInvitedCount = 0;
    /// Players who ask to join, and alliances that ask for a relation: the officers with the right see them.
    int applyMemberCount = 0;
    int applyRelationCount = 0;
    /// Gifts to collect, and when the last of them goes.
    int giftCount = 0;
    int maxGiftTime = 0;
    /// Soldiers that the alliance's members keep in the player's city.
    int totalUnionTroopCount = 0;
};

/// The player's alliance: its summary and what waits in it. Data only: it sends nothing and fires no event.
struct AllianceStore : AllianceLoginStatus {
    /// Its `id` is 0 without an alliance.
    MemUnionIntro unionInfo;
};

/// The alliance, for reading. Handlers change it through `data/stores/Writable.h`.
const AllianceStore& allianceStore();
