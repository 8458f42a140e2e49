/// Alliances, their members and their applications.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::alliance {

/// What one player keeps. The alliance that he belongs to is in his `User`.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

struct Alliance {
    int id = 0;
    std::string name;
    std::string tag;
    int flag = 0;
    int leaderUid = 0;
    std::string intro;
    SANDBOX_FIELDS(id, name, tag, flag, leaderUid, intro);
};

struct Application {
    int uid = 0;
    int unionId = 0;
    std::int64_t time = 0;
    SANDBOX_FIELDS(uid, unionId, time);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::vector<Alliance> alliances;
    std::vector<Application> applications;
    SANDBOX_FIELDS(alliances, applications);
};

}  // namespace sandbox::parts::alliance
