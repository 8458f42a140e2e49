#pragma once

/// The ways into the alliance screens.
namespace routes {

/// The window of the player's own alliance.
void showUnion();
/// The list of alliances to join.
void showUnionJoin();

}  // namespace routes
