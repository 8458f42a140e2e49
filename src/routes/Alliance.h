#pragma once

/// The ways into the alliance screens.
namespace routes {

/// The window of the player's own alliance.
void showUnion();
/// The way into an alliance, on founding one: for a player who has left one.
void showUnionJoin();
/// The way into an alliance, on the list of alliances to apply to.
void showUnionFind();

/// What an alliance offers, for a player who has never been in one.
void showUnionBenefit();
void showUnionHelp();

/// Another alliance's card.
void showUnionCard(int unionId);

// The alliance's own pages that its window's entries open.
void showUnionGifts();
void showUnionEvents();
void showUnionDiplomacy();
void showUnionShare();
void showUnionFlagChooser();
void showUnionIntroEditor();
void showUnionAnnouncementEditor();

}  // namespace routes
