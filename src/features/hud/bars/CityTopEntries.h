#pragma once

#include <cstdint>
#include <vector>

#include "ui/GameWidget.h"

class SpineButton;

namespace engine {
class ScrollView;
}

/// The entries of the city top bar for events, offers and features: the column on its left, which shows what the
/// login's show information allows, stacks them and snaps to them, and the events entry with the main event's time.
class CityTopEntries {
public:
    /// Finds the entries in the bar, puts their skeletons in, hides them all and hears what changes them.
    void build(GameWidget& bar);

    /// The login's show information has come: the hero sale's and the anniversary's buttons, the sign-ins, the goal,
    /// the month card and the national war.
    void applyShowLogin();
    /// Every second once the show information is applied: which entries show, their labels, and the column's layout.
    void refresh(std::int64_t now);
    void layoutLeftButtons();
    /// Every frame once the show information is applied: a column left between two entries snaps to the nearer.
    void snap();
    /// Every second: the events entry's time.
    void updateEvent();
    /// The events entry rests once the event list or the anniversary dialog was opened.
    void refreshEventsAnimation();

    void refreshMonthCardState();
    void refreshNationalState();
    void refreshNationalEnterShowState();

private:
    void bindSpines();
    void listenToEvents();
    void refreshLabels(std::int64_t now);
    void refreshLottery();
    void refreshHeroSale();
    void pulseGoal();

    GameWidget* bar_ = nullptr;
    engine::ScrollView* column_ = nullptr;
    std::vector<engine::Widget*> entries_;
    std::vector<float> snapBoundaries_;
    engine::Widget* goal_ = nullptr;
    engine::Widget* heroHolder_ = nullptr;
    engine::Widget* anniversaryHolder_ = nullptr;
    engine::Widget* nationalEntryHolder_ = nullptr;
    engine::Widget* nationalFunctionHolder_ = nullptr;

    SpineButton* sign_ = nullptr;
    SpineButton* newcomerSign_ = nullptr;
    SpineButton* events_ = nullptr;
    SpineButton* lottery_ = nullptr;
    SpineButton* monthCard_ = nullptr;
    SpineButton* nationalEntry_ = nullptr;
    SpineButton* nationalFunction_ = nullptr;
    SpineButton* heroSale_ = nullptr;
    SpineButton* anniversary_ = nullptr;

    int nationalFunctionShown_ = -1;
    bool nationalBattlingSeen_ = false;
    int nationalEntryState_ = 0;
};
