/// The whole of a player's game, as a login reply tells it, and the pieces that other replies repeat.
#pragma once

#include <string>

#include "sandbox/game/Player.h"

namespace sandbox {

/// The one alliance there is.
inline constexpr int kUnionId = 1;

/// `webUrl` is the address of the server's own HTTP service.
Json::Value describeGame(const Player& player, const std::string& webUrl);

Json::Value describeUser(const Player& player);
/// The title of a rank of nobility; empty for one that there is not.
const char* nobilityName(int rank);
/// The members "serverTime" and "gameTime".
Json::Value describeClock(const Player& player);
Json::Value describeUnion();
/// Every kind, also those at count 0: the client adds only to kinds that it has been sent.
Json::Value describeSoldiers(const City& city);
Json::Value describeDefences(const City& city);

}  // namespace sandbox
