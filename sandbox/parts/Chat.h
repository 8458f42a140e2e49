/// Chat channels between players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::chat {

/// What one player keeps.
struct OfPlayer {
    SANDBOX_NO_FIELDS();
};

enum class Channel { World = 0, Alliance = 1 };

struct Line {
    int id = 0;
    int uid = 0;
    std::string userName;
    Channel channel = Channel::World;
    /// The alliance whose channel it is; 0 on the world's.
    int unionId = 0;
    std::string text;
    std::int64_t time = 0;
    SANDBOX_FIELDS(id, uid, userName, channel, unionId, text, time);
};

/// What the realm keeps for everyone: the latest lines, oldest first.
struct OfRealm {
    std::vector<Line> lines;
    int lastId = 0;
    SANDBOX_FIELDS(lines, lastId);
};

}  // namespace sandbox::parts::chat
