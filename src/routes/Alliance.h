#pragma once

/// The ways into the alliance screens.
namespace routes {

/// The window of the player's own alliance.
void showUnion();
/// The list of alliances to join.
void showUnionJoin();

/// What an alliance offers, for a player who has never been in one.
void showUnionBenefit();
/// The list of alliances to join, for a player who has left one.
void showUnionJoin();
void showUnionHelp();

}  // namespace routes
