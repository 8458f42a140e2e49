#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// The ways into the player's profile, the ranks and the settings.
namespace routes {

void showSelectServerFullDialog();
/// Another player's card.
void showUserCard(int uid);
/// Another player's hero, by its id, growing from the screen point `origin`.
void showHeroRankInfo(int heroId, engine::Vec2 origin);

// From the main screen's bars
void showMainInfo();
void showNobility();
/// Offers the first renaming, once and unasked. False when it did not open.
bool offerChangeUserName();
/// Renames the player: the first time for free, later with the rename goods.
void showChangeUserName(bool again);
/// The peace shield of goods `gid`.
void showPeaceShield(int gid);
void showHelp();
void showRank();
void showMainSetting();
/// The bottom bar's further buttons.
void showMoreButtons();
/// The card of another player.
void showPlayerCard(const std::string& name);

}  // namespace routes
