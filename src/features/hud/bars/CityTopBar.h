#pragma once

#include <cstdint>

#include "features/hud/bars/CityTopEntries.h"
#include "features/hud/bars/GuideScaleEffect.h"
#include "features/hud/bars/PromotedPackEntry.h"
#include "features/hud/bars/TopBarReminders.h"
#include "features/hud/bars/TopBarTask.h"
#include "features/hud/bars/TroopStatus.h"
#include "ui/GameWidget.h"
#include "ui/guide/TaskGuideTargetDelegate.h"

class EnemyInfoEntryPanel;
class ScrollNewsTopBar;
class SpineButton;

/// The head of the inner and the outer city: the player, VIP and gold, the five resources of the city, its name and
/// place, the troop and stratagem buttons, the online reward, the enemy's alarm and the news line. The task button, the
/// column of entries, the promoted pack, the reminders and the tutorial's pop-in are parts of their own.
class CityTopBar : public GameWidget, public TaskGuideTargetDelegate {
public:
    CityTopBar();

    /// Fills the bar for the current city.
    void prepareShow();
    /// The bar spans the screen, most of it open to the ground below.
    /// Not drawn while a dialog covers it.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    // The tutorial holds the entries back at first, and lets them pop in with a flash.
    void showGuideEffectButtons();
    void hideGuideEffectButtons();
    bool isShowGuideButtons() const { return guideButtonsShown_; }
    void fireBattleGuide() { troops_.startGlowTroopInfo(); }

    void refreshShowLogin();
    void refreshRank();
    void refreshNobility();
    void refreshUserFace();
    void refreshUserName();
    void refreshMonthCardState() { entries_.refreshMonthCardState(); }
    void refreshPromoteItem() { promotion_.refreshPromoteItem(); }
    void layoutLeftButtons() { entries_.layoutLeftButtons(); }

    void showArrow(const MemTaskGuideConfig&) override { task_.showArrow(); }
    void hideArrow() override { task_.hideArrow(); }

    const TroopStatus& troops() const { return troops_; }
    ScrollNewsTopBar* news() const { return news_; }
    /// The promoted pack's seconds left; the shop entry shows while they are above 0.
    std::int64_t promotionSecondsLeft() const { return promotion_.secondsLeft(); }

protected:
    void bind() override;
    void onEnter() override;
    void update(float) override;

private:
    void bindChildren();
    void bindButtons();
    void bindSpines();
    void listenToEvents();

    void updatePerSecond();
    void updateTime();
    void refreshVip();
    void refreshResources();
    /// The player's gems, which the bar shows as soon as it is filled.
    void refreshGems();
    void refreshCityName();
    /// The enemy's alarm shows while enemy marches come or a war is declared on the player.
    void refreshEnemyPanel();
    void refreshUnionHelp();
    void refreshOnlineBox();
    void refreshNobilityReward();
    void askRatingAndReport();
    void letItSnow();

    void requestLoginShowInfo(bool busy);

    TroopStatus troops_;
    CityTopEntries entries_;
    PromotedPackEntry promotion_;
    TopBarReminders reminders_;
    TopBarTask task_;
    GuideEffectButtons guideButtons_;
    ScrollNewsTopBar* news_ = nullptr;
    EnemyInfoEntryPanel* enemy_ = nullptr;
    SpineButton* nobility_ = nullptr;
    SpineButton* onlineBox_ = nullptr;
    engine::Node* snow_ = nullptr;

    std::int64_t onlineSecondsLeft_ = 0;
    bool loginShowApplied_ = false;
    bool guideButtonsShown_ = true;
};
