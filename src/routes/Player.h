#pragma once

/// The ways into the player's profile, the ranks and the settings.
namespace routes {

void showSelectServerFullDialog();

// From the main screen's bars
void showMainInfo();
void showNobility();
/// The first renaming, which the player is offered once.
void showChangeUserName();
/// A later renaming, which spends the rename goods.
void showChangeUserNameAgain();
/// The peace shield of goods `gid`.
void showPeaceShield(int gid);
void showHelp();
void showRank();
void showMainSetting();
/// The bottom bar's further buttons.
void showMoreButtons();

}  // namespace routes
