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
/// The pop-up of the pack that the city top bar promotes, growing from the world point `origin`.
void showPromotedPack(const CfgMoneyShop& pack, engine::Vec2 origin);

}  // namespace routes
