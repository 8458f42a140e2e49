/// What the cross-server battle keeps of a player's own (his tactics there, his two switches of live command and his
/// reports of the event) and of the realm's (the event's schedule).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::crossStanding {

/// What one kind of soldier does when a battle of the event begins, under the names that the client reads.
struct Tactic {
    int stype = 0;
    int action = 0;
    int target = 0;
    SANDBOX_FIELDS(stype, action, target);
};

/// A report of the event. "catalogue" is 5 for battles and 6 for alarms, "subType" 1 or 2 within it.
struct Report {
    int id = 0;
    int catalogue = 5;
    int subType = 1;
    int title = 0;
    int actionResult = 0;
    int origincid = 0;
    std::string origincity;
    int happencid = 0;
    std::string happencity;
    std::string enemy;
    std::string enemyServer;
    int battleId = 0;
    int score = 0;
    int lost = 0;
    int killed = 0;
    std::int64_t time = 0;
    int read = 0;
    SANDBOX_FIELDS(id, catalogue, subType, title, actionResult, origincid, origincity, happencid, happencity, enemy,
                   enemyServer, battleId, score, lost, killed, time, read);
};

struct OfPlayer {
    /// Empty until first asked, then one for each kind of soldier.
    std::vector<Tactic> tactics;
    int npc = 0;
    int player = 1;
    std::vector<Report> reports;
    int lastReportId = 0;
    /// Whether the developed start's reports have been written.
    bool seeded = false;
    SANDBOX_FIELDS(tactics, npc, player, reports, lastReportId, seeded);
};

/// The event's schedule, on the realm's clock: 0 until it is first asked for.
struct OfRealm {
    std::int64_t start = 0;
    std::int64_t end = 0;
    SANDBOX_FIELDS(start, end);
};

}  // namespace sandbox::parts::crossStanding
