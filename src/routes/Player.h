#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

struct MemGood;
struct MemOneYearHero;
namespace engine {
class Widget;
}

/// The ways into the player's profile, the ranks and the settings.
namespace routes {

void showSelectServerFullDialog();
/// Another player's card.
void showUserCard(int uid);
/// Another player's hero, by its id, growing from the screen point `origin`.
void showHeroRankInfo(std::int64_t heroId, engine::Vec2 origin);
/// The same card for a hero that an event or a gift offers, with his base values only and nothing asked.
void showOfferedHero(const MemOneYearHero& hero, engine::Vec2 origin);

// From the main screen's bars
void showMainInfo();
void showNobility();
/// Offers the first renaming, once and unasked. False when it did not open.
bool offerChangeUserName();
/// Renames the player: the first time for free, later with the rename goods.
void showChangeUserName(bool again);
/// The peace shield of goods `gid`.
void showPeaceShield(int gid);
/// The choice between the two peace shields.
void showChooseNoWarItem();
/// The vacation, with the player's stack of vacation items.
void showVacation(const MemGood& item);
/// The avatar choice, from the one worn.
void showChangeAvatar(int face);
/// The profile's VIP tab; null while there is none.
engine::Widget* createVipPanel();
/// The list of VIP items to buy.
void showBuyVipItems();
void showHelp();
void showRank();
void showMainSetting();
/// What binding the account brings, and the way to bind it.
void showBindBenefit();
/// The bottom bar's further buttons.
void showMoreButtons();
/// The card of another player.
void showPlayerCard(const std::string& name);

}  // namespace routes
