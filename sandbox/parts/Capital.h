/// The capital of the realm between its wars: its king and officers, the privileges of its holders, the favours that
/// the king hands out, the hall of its earlier kings, and the logs of the alliances' war troops.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::capital {

/// An office of the kingdom and who holds it; `uid` 0 while it is vacant.
struct Office {
    int pos = 0;
    int uid = 0;
    SANDBOX_FIELDS(pos, uid);
};

/// A king of an earlier war.
struct Reign {
    int session = 0;
    int uid = 0;
    int face = 0;
    std::int64_t time = 0;
    std::string tag;
    std::string unionName;
    std::string userName;
    SANDBOX_FIELDS(session, uid, face, time, tag, unionName, userName);
};

/// A privilege used: a favour given (type 1 is the king's bounty) or a package claimed.
struct PrivilegeLine {
    int id = 0;
    int uid = 0;
    int type = 0;
    std::int64_t time = 0;
    std::string userName;
    SANDBOX_FIELDS(id, uid, type, time, userName);
};

/// How many privilege packages a member of the holding alliance has claimed.
struct Claim {
    int uid = 0;
    int count = 0;
    SANDBOX_FIELDS(uid, count);
};

/// A battle of an alliance's war troop, with the report that tells it.
struct WarLog {
    int unionId = 0;
    int reportId = 0;
    int result = 0;
    std::int64_t time = 0;
    std::string commander;
    std::string enemy;
    std::string enemyTag;
    std::string enemyCommander;
    SANDBOX_FIELDS(unionId, reportId, result, time, commander, enemy, enemyTag, enemyCommander);
};

/// What one player keeps.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

/// What the realm keeps for everyone. Seeded on the first question about the capital.
struct OfRealm {
    bool seeded = false;
    /// The alliance that took the capital in the last war, whose leaders name the king.
    int holderUnionId = 0;
    int kingUid = 0;
    /// Until when the holders may name a king, in server seconds.
    std::int64_t appointEnd = 0;
    std::vector<Office> offices;
    std::vector<Reign> reigns;
    std::vector<PrivilegeLine> privilegeLog;
    std::vector<Claim> claims;
    std::vector<WarLog> logs;
    int lastId = 0;
    SANDBOX_FIELDS(seeded, holderUnionId, kingUid, appointEnd, offices, reigns, privilegeLog, claims, logs, lastId);
};

}  // namespace sandbox::parts::capital
