#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Task.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/bars/TroopStatus.h"
#include "ui/dialog/UnvisitableWidget.h"
#include "ui/guide/TaskGuideTargetDelegate.h"

class EnemyInfoEntryPanel;
class ScrollNewsTopBar;
struct CfgMoneyShop;

namespace engine {
class ScrollView;
}

/// The head of the inner and the outer city: the player, VIP and gold, the five resources of the city, its name and
/// place, a column of entries for events and offers, reminders, the troop and stratagem buttons, the recommended
/// task, the enemy's alarm and the news line.
class CityTopBar : public UnvisitableWidget, public TaskGuideTargetDelegate {
public:
    CityTopBar();

    /// Fills the bar for the current city.
    void prepareShow();
    /// The bar spans the screen, most of it open to the ground below.
    bool isOpaque() const override { return false; }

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
    void refreshMonthCardState();
    void refreshPromoteItem();
    void layoutLeftButtons();

    void showArrow(const MemTaskGuideConfig& config) override;
    void hideArrow() override;

    const TroopStatus& troops() const { return troops_; }
    ScrollNewsTopBar* news() const { return news_; }
    /// The promoted pack's seconds left; the shop entry shows while they are above 0.
    std::int64_t promotionSecondsLeft() const { return shopSecondsLeft_; }

protected:
    void bind() override;
    void onEnter() override;
    void update(float) override { updatePerFrame(); }

private:
    void bindChildren();
    void bindButtons();
    void bindSpines();
    void listenToEvents();
    void startReminderPulses();
    void gatherGuideEffectButtons();

    void updatePerSecond();
    void updateTime();
    void updateEvent();
    void updatePerFrame();
    void refreshVip();
    void refreshTaskButton();
    void refreshResources();
    void refreshRecommendTask();
    void refreshLeftEntries(std::int64_t now);
    void refreshNationalState();
    void refreshNationalEnterShowState();
    void refreshOnlineBox();
    void refreshNobilityReward();
    void showRecommendTaskPanel(const MemTaskItemInfo& task);
    void hideRecommendTaskPanel();
    void showRewardArrow();
    void askRatingAndReport();
    bool isInGuideOrScoreState() const;

    // Requests and their replies
    void requestHeroDetail(int heroId, bool busy);
    void onHeroDetail(const MemHero& hero);
    void requestLoginShowInfo(bool busy);
    void requestPayInfo(bool busy);
    void onPayInfo(const std::vector<CfgMoneyShop>& packs);
    void offerPayInfoAndRename();
    void onTapHeroReminder();
    void onTapTask();
    void onTapTaskSummary();
    void onTapPromotion();

    TroopStatus troops_;
    ScrollNewsTopBar* news_ = nullptr;
    EnemyInfoEntryPanel* enemy_ = nullptr;
    engine::ScrollView* leftColumn_ = nullptr;
    std::vector<engine::Widget*> leftEntries_;
    std::vector<float> snapBoundaries_;
    std::vector<engine::Widget*> guideButtons_;
    engine::Node* arrow_ = nullptr;

    SpineButton* sign_ = nullptr;
    SpineButton* newcomerSign_ = nullptr;
    SpineButton* events_ = nullptr;
    SpineButton* lottery_ = nullptr;
    SpineButton* nobility_ = nullptr;
    SpineButton* onlineBox_ = nullptr;
    SpineButton* monthCard_ = nullptr;
    SpineButton* promotion_ = nullptr;
    SpineButton* nationalEntry_ = nullptr;
    SpineButton* nationalFunction_ = nullptr;
    SpineButton* heroSale_ = nullptr;
    SpineButton* anniversary_ = nullptr;

    std::int64_t onlineSecondsLeft_ = 0;
    std::int64_t shopSecondsLeft_ = 0;
    int shownTaskId_ = 0;
    MemHero storedHero_;
    bool openHeroWhenReplied_ = false;
    bool showPromotionWhenPaid_ = false;
    bool payRequestPending_ = false;
    bool loginShowApplied_ = false;
    bool guideButtonsShown_ = true;
    int nationalFunctionShown_ = -1;
    bool nationalBattlingSeen_ = false;
    int nationalEntryState_ = 0;
    std::string taskCountShown_ = "\n";
};
