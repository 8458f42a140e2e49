#pragma once

/// The ways into the shops.
namespace routes {

/// Opens `NoEnoughGoldDialog`.
void showNotEnoughGold();
void showMoneyShop();

}  // namespace routes
