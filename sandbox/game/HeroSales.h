/// The heroes that the shop sells: one strong hero for money while his offer lasts, and the anniversary's old
/// legends for gems.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "sandbox/base/Json.h"

namespace sandbox {

class Player;

/// The store's name for the hero for money.
inline constexpr const char* kSaleHeroProduct = "hero_sale_1";
inline constexpr int kSaleHeroCents = 1999;

/// Both offers end with the realm's week.
std::int64_t offerEnd(std::int64_t now);
Json::Value talents(std::initializer_list<int> ids);

/// What the login tells of both sales.
Json::Value describeHeroSales(const Player& player, std::int64_t now);
/// The hero for money joins, once his purchase is honoured.
Json::Value hireSaleHero(Player& player);

Json::Value describeLegends(const Player& player, std::int64_t now);
/// For gems: the first legend at his discount price.
Json::Value hireLegend(Player& player, int heroId);

}  // namespace sandbox
