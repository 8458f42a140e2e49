#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/NationalWarUtil.h"
#include "features/hud/bars/BarRules.h"
#include "ui/GameWidget.h"

class SpineButton;

namespace engine {
class ScrollView;
}

/// The entries of the city top bar for events, offers and features: the column on its left, which shows what the
/// login's show information allows, stacks them and snaps to them, and the events entry with the main event's time.
/// The column keeps what it was told, and lays itself out when it hears of a change or when a time that it knows of
/// passes.
class CityTopEntries {
public:
    /// Finds the entries in the bar, puts their skeletons in, hides them all and hears what changes them.
    void build(GameWidget& bar);

    /// The login's show information has come: the hero sale's and the anniversary's buttons, the sign-ins, the goal,
    /// the month card and the national war; the column shows from now on.
    void applyShowLogin();
    /// Every second once the show information is applied: the countdowns, and the entries that open or close as
    /// their times pass.
    void tick(std::int64_t now);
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
    /// What the column was told, from which it knows at any time which entries show.
    struct Told {
        int targetStep = 0;
        bool signedToday = true;
        bool newcomerSignOpen = false;
        int heroSaleId = 0;
        std::int64_t heroSaleEnd = 0;
        bool heroSaleBought = true;
        bool heroSaleAdFound = false;
        bool recruitHall = false;
        bool anniversary = false;
        std::int64_t bossStart = 0;
        std::int64_t bossEnd = 0;
        std::int64_t artifactStart = 0;
        std::int64_t artifactEnd = 0;
        bool oldHeroSale = false;
        std::int64_t oldHeroSaleEnd = 0;
        bool monthCard = false;
        bool freeLottery = false;
        int lotteryType = 0;
        bool hasUnionOnce = false;
        bool firstTopup = false;
        bool help = true;
        nationalWar::War war;
    };
    using Shown = std::array<bool, bars::kLeftEntryCount>;

    void bindSpines();
    void listenToEvents();
    /// Hears of a change of one kind: `take` reads it into what the column was told, and the column follows.
    template <class Event>
    void follow(void (CityTopEntries::*take)());
    void takeAll();
    void takeSignIns();
    void takeTargetStep();
    void takeHeroSales();
    void takeRecruitHall();
    void takeEventTimes();
    void takeMonthCard();
    void takeLottery();
    void takeHasUnionOnce();
    void takeFirstTopup();
    void takeHelp();
    void takeNationalWar();
    bars::LeftColumnFacts factsAt(std::int64_t now) const;
    Shown shownAt(std::int64_t now) const;
    /// Shows the entries that show at `now` and stacks them.
    void layOut(std::int64_t now);
    void refreshNationalFunction(std::int64_t now);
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

    Told told_;
    bool applied_ = false;
    Shown shown_{};
    std::string monthCardClip_;

    int nationalFunctionShown_ = -1;
    bool nationalBattlingSeen_ = false;
    int nationalEntryState_ = 0;
};
