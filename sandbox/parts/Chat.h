/// Chat channels between players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::chat {

/// What one player keeps: the channels in which he may not speak, 1 for a ban, by the names that the client reads.
struct OfPlayer {
    int public1 = 0;
    int union1 = 0;
    int private1 = 0;
    SANDBOX_FIELDS(public1, union1, private1);
};

enum class Channel { World = 0, Alliance = 1, Private = 2 };

struct Line {
    int id = 0;
    int uid = 0;
    std::string userName;
    Channel channel = Channel::World;
    /// The alliance whose channel it is; 0 on the world's.
    int unionId = 0;
    std::string text;
    std::int64_t time = 0;
    /// Whom a private line is for; 0 on the others.
    int targetUid = 0;
    std::string targetName;
    SANDBOX_FIELDS(id, uid, userName, channel, unionId, text, time, targetUid, targetName);
};

/// What the realm keeps for everyone: the latest lines, oldest first.
struct OfRealm {
    std::vector<Line> lines;
    int lastId = 0;
    SANDBOX_FIELDS(lines, lastId);
};

}  // namespace sandbox::parts::chat
