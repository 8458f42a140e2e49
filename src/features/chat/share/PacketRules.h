#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Chat.h"

/// What the red-packet and flower dialogs decide, as plain functions.
namespace packets {

/// The receiver with the best luck, once every part is taken: the largest amount, the earlier on a tie, never 0.
std::optional<std::size_t> bestLuck(const MemPacketInfo& packet);
/// "3/5", and that it is over once every part is taken.
std::string takenText(const MemPacketInfo& packet);
/// The key of what a packet of kind `gid` holds, or null for a kind that holds nothing known.
const char* contentKey(int gid);
/// What the count input of the flowers becomes: its leading digits, at least 1 and at most those held.
int flowerCount(std::string_view typed, int held);

}  // namespace packets
