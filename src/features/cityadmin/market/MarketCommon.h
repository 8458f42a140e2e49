#pragma once

/// What the market's tabs and pages share: the city's market, its stock and the icons of the resources.

#include <cstdint>
#include <string>

#include "data/Kinds.h"
#include "ui/GameWidget.h"

namespace market {

/// The level of the current city's market; 0 without one.
int marketLevel();
bool hasMarket();
/// The cap of one trade at the current city's market.
std::int64_t currentCap();
/// The current city's amount of a resource.
double stockOf(ResourceType resource);
/// The picture of a resource, and of a market code.
std::string resourceIcon(ResourceType resource);
std::string marketIcon(int marketCode);
/// The five labels of "img_res_back": the city's silver, food, wood, stone and iron.
void showStock(GameWidget& panel);
/// A label of "img_res_back" by resource.
std::string stockLabel(ResourceType resource);

inline constexpr engine::Color3 kPlainText{255, 255, 255};
inline constexpr engine::Color3 kAlarmText{255, 0, 0};

}  // namespace market
