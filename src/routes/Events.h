#pragma once

/// The ways into the screens of events, tasks and rewards.
namespace routes {

/// If the anniversary's hero sale is open, it shows that hero as bought.
void refreshOneYearSaleHero(int heroId);

}  // namespace routes
