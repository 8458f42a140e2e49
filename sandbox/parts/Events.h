/// Timed events and their rewards. Empty until the feature keeps something.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::events {

/// A prize on the lottery wheel: its own id on the ring, its goods and how many.
struct WheelPrize {
    int id = 0;
    int gid = 0;
    int count = 0;
    SANDBOX_FIELDS(id, gid, count);
};

/// The lottery wheel of one player.
struct Wheel {
    int chips = 0;
    /// Spins on the server day `day`; the first of a day is free.
    int plays = 0;
    std::int64_t day = -1;
    /// Spins ever made, which seed the draws.
    int spins = 0;
    /// The sixteen prizes of the next spin, dealt on the first look.
    std::vector<WheelPrize> ring;
    SANDBOX_FIELDS(chips, plays, day, spins, ring);
};

/// What one player keeps.
struct OfPlayer {
    /// The black market's trades made, by offer.
    std::map<int, int> blackTrades;
    /// The achievements whose rewards were collected, each with 1.
    std::map<int, int> collectedTargets;
    /// The gift codes used, by their place in the sandbox's list, each with 1.
    std::map<int, int> usedGiftCodes;
    /// The group of growth goals that the player works on, from 0; past the last once every box is opened.
    int targetGroup = 0;
    /// The treasure maps got from the mid-autumn exchanges, which reach its stages.
    int mapsExchanged = 0;
    /// The mid-autumn stages claimed, by their count, each with 1.
    std::map<int, int> claimedStages;
    Wheel wheel;
    /// The friend whose invitation code the player entered (0 for none), and the server day up to which the gold
    /// that his own invited friends bring has been paid.
    int invitedBy = 0;
    std::int64_t inviteGoldDay = -1;
    /// The steps of the spending event whose rewards were collected, by the sum spent, each with 1.
    std::map<int, int> claimedSpending;
    SANDBOX_FIELDS(blackTrades, collectedTargets, usedGiftCodes, targetGroup, mapsExchanged, claimedStages, wheel,
                   invitedBy, inviteGoldDay, claimedSpending);
};

/// An artifact of the war and who holds it now; uid 0 is nobody.
struct Artifact {
    int gid = 0;
    int uid = 0;
    std::string userName;
    /// The tile id of the holder's city.
    int cid = 0;
    /// On the realm's clock: it is locked until then, and open for a day after.
    std::int64_t lockedUntil = 0;
    bool opened = false;
    SANDBOX_FIELDS(gid, uid, userName, cid, lockedUntil, opened);
};

/// What the realm keeps for everyone.
struct OfRealm {
    /// Dealt out when a player first asks of the war.
    std::vector<Artifact> artifacts;
    /// The look of the lottery wheel: 0 the ordinary one, 1 the festival's.
    int wheelLook = 0;
    /// The hour from which the events of the realm are laid out, on the realm's clock; 0 until they are first told.
    std::int64_t eventsFrom = 0;
    SANDBOX_FIELDS(artifacts, wheelLook, eventsFrom);
};

}  // namespace sandbox::parts::events
