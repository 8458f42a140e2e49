/*
 * Rules without state of their own: results come from the arguments, a fixed table and the
 * translated words.
 */
#include "features/chat/share/PacketRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "util/LocalizationManager.h"

namespace packets {
namespace {

struct Content {
    int firstGid;
    int lastGid;
    const char* key;
};

// Both ends of a range count, so 200 and 201 are gold while 202 matches no row and contentKey
// gives null.
constexpr Content kContents[] = {
    {200, 201, "chat_ui_packet_content_type_gold"},     {300, 301, "chat_ui_packet_content_type_flower"},
    {302, 302, "chat_ui_packet_content_type_beer"},     {303, 303, "chat_ui_packet_content_type_fire"},
    {304, 304, "chat_ui_packet_content_type_mooncake"},
};

}  // namespace

std::optional<std::size_t> bestLuck(const MemPacketInfo& packet) {
    const auto& users = packet.receivedUsers;
    if (users.empty() || static_cast<int>(users.size()) < packet.maxReceivedCount) return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < users.size(); ++i) {
        // The strict comparison keeps the earlier receiver on a tie: amounts 5, 9, 9 give index 1.
        if (users[i].count > 0 && (!best || users[i].count > users[*best].count)) best = i;
    }
    return best;
}

std::string takenText(const MemPacketInfo& packet) {
    const int taken = static_cast<int>(packet.receivedUsers.size());
    std::string text = fmt::format("{}/{}", taken, packet.maxReceivedCount);
    if (taken >= packet.maxReceivedCount) text += fmt::format("({})", tr("chat_ui_packet_receive_over"));
    return text;
}

const char* contentKey(int gid) {
    for (const Content& content : kContents) {
        if (gid >= content.firstGid && gid <= content.lastGid) return content.key;
    }
    return nullptr;
}

// Reading stops at the first other character, so "12a" gives 12 and an empty text gives 1.
int flowerCount(std::string_view typed, int held) {
    long long number = 0;
    for (const char digit : typed) {
        if (digit < '0' || digit > '9') break;
        // Capping at every digit keeps a long input from overflowing: with 50 held, "999" goes 9,
        // 50, 50.
        number = std::min<long long>(number * 10 + (digit - '0'), held);
    }
    return std::clamp(static_cast<int>(number), 1, std::max(held, 1));
}

}  // namespace packets
