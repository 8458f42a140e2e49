#pragma once

#include <string_view>

/// The two ways a battle's commands are sent, by the name of their protocol.
inline constexpr std::string_view kBattleProtocol = "Battle";
inline constexpr std::string_view kCrossBattleProtocol = "CrossBattleOp";

/// The player's id as a battle of that protocol knows him: in a cross-server battle it carries his server.
int battlePlayerUid(std::string_view protocolType);
