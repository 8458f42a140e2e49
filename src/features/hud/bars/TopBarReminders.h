#pragma once

#include <cstdint>

#include "data/records/Hero.h"
#include "ui/GameWidget.h"

/// The badges on the city top bar that pulse for attention: the city eats more food than it makes, a hero has points
/// to assign, and the city supports the national war. The troop reminder is never shown.
class TopBarReminders {
public:
    /// Finds the badges in the bar, which sends the requests and hears the events, and starts their pulses.
    void build(GameWidget& bar);

    /// When the bar is filled: asks after the first hero with points to assign.
    void prepareShow();
    /// Every second: the food reminder, and the national war's as the war's end passes. The national war's reminder
    /// also follows the war as it is told.
    void refresh(std::int64_t now);

private:
    void listenToEvents();
    void startPulses();
    void requestHeroDetail(std::int64_t heroId, bool busy = false);
    void askAfterNextHero();
    void onHeroDetail(const MemHero& hero);
    void onTapHero();
    void stopWaitingForHero();
    void onTapFood();
    void takeNationalWar();
    void refreshNational(std::int64_t now);

    GameWidget* bar_ = nullptr;
    engine::Widget* food_ = nullptr;
    engine::Widget* hero_ = nullptr;
    engine::Widget* national_ = nullptr;
    MemHero storedHero_;
    bool openHeroWhenReplied_ = false;
    /// The city supports the national war, which ends at `warEnd_`.
    bool supportsWar_ = false;
    std::int64_t warEnd_ = 0;
};
