#pragma once

#include "engine/base/Geometry.h"

struct CfgMoneyShop;
struct MemSaleHero;

/// The ways into the shops.
namespace routes {

/// Opens `NoEnoughGoldDialog`.
void showNotEnoughGold();
void showMoneyShop();

void showMonthCard();
void showFirstTopup();
void showSaleHero(const MemSaleHero& sale);
void showOneYearSaleHero();
/// The pop-up of the pack that the city top bar promotes, growing from the world point `origin`, in place of every
/// open dialog: when the player taps the pack, and when the game offers it unasked.
void showPromotedPack(const CfgMoneyShop& pack, engine::Vec2 origin);
void offerPromotedPack(const CfgMoneyShop& pack, engine::Vec2 origin);

}  // namespace routes
