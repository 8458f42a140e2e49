/*
 * Runs the top bar of the city screen: it binds the layout, listens to the game's events and
 * copies the stores into labels, pictures and buttons. Tasks, entries, promotion, reminders and
 * troops are handed to part objects that bind builds before it registers listeners and timers.
 * prepareShow then fills the bar, and refreshShowLogin completes it, at once or when the login's
 * show information arrives. Until then loginShowApplied_ holds back the entries' ticking and
 * snapping. The refresh methods read the stores afresh, so events and timers can call them in
 * whatever order they come.
 */
#include "features/hud/bars/CityTopBar.h"

#include "app/events/Alliance.h"
#include "app/events/App.h"
#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "app/events/Events.h"
#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Shop.h"
#include "app/events/Troops.h"
#include "app/settings/Settings.h"
#include "data/VipUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Label.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/hud/bars/ScrollNewsTopBar.h"
#include "handlers/asks/Player.h"
#include "platform/AppsFlyerPlatform.h"
#include "platform/GPServiceManager.h"
#include "protocol/Event.h"
#include "protocol/Shop.h"
#include "routes/Alliance.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Events.h"
#include "routes/Player.h"
#include "routes/Shop.h"
#include "routes/World.h"
#include "ui/OnStage.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// Under the resources.
constexpr Vec2 kNewsPosition{0, 1052};
// The resting shade lies between the bright and the dim one that the banner swings between while a
// reward waits.
constexpr Color3 kBannerRest{180, 180, 180};
constexpr Color3 kBannerBright{255, 255, 255};
constexpr Color3 kBannerDim{105, 105, 105};
constexpr float kBannerSeconds = 1;
// Lets refreshNobilityReward find and stop the running tint.
constexpr int kBannerTag = 4;
/// The alliance-help button gives way to the enemy panel.
constexpr float kUnionHelpYWithEnemy = 740;
constexpr float kUnionHelpY = 830;
// Set on the chest explicitly, both when it is built and when its ready clip starts.
constexpr Size kBoxTouchSize{100, 100};
/// The chest fills its holder, down to its time at the foot: it goes under the time (z 3 in the layout), which would
/// otherwise be hidden behind it, just above the bottom bar.
constexpr int kBoxZ = 2;
// The government level that is reported to AppsFlyer, once.
constexpr int kRatingGovernmentLevelReported = 2;
constexpr int kNobilityZ = 1;
constexpr Vec2 kNobilityPosition{50, 50};
constexpr Size kNobilitySize{122, 92};

/// The festival's snow falls from under the top of the bar, behind everything on it.
constexpr const char* kSnow = "Images/Particles/snow2.plist";
constexpr float kSnowX = 360;
constexpr float kSnowBelowTop = 200;
// Below zero, so the flakes are drawn before the bar's own children.
constexpr int kSnowZ = -1;
constexpr float kSnowRate = 7;
constexpr Varied kSnowLife{20, 10};
constexpr Varied kSnowSpeed{25, 10};
constexpr Varied kSnowSize{13, 5};

/// The capital has tasks; another city has its government instead.
bool isCapital() {
    // This leans on the order of the city types: whatever ranks below County counts as the
    // capital.
    return cityStore().city.type < CityType::County;
}

}  // namespace

// The skin is chosen once, when the bar is built. Both layouts are addressed by the same child
// paths below, so a widget renamed in one has to be renamed in the other.
CityTopBar::CityTopBar()
    : GameWidget(bars::isFestive("citytopbar") ? "KarthaneUI/game_main_ui_special_city_top.json"
                                               : "KarthaneUI/game_main_ui_city_top.json") {}

void CityTopBar::bind() {
    // The children come first, then the parts, then the skeleton buttons that sit in the bound
    // holders.
    bindChildren();
    task_.build(*this);
    entries_.build(*this);
    promotion_.build(*this);
    reminders_.build(*this);
    bindSpines();
    bindButtons();

    news_ = require<ScrollNewsTopBar>();
    news_->setPosition(kNewsPosition);
    addChild(news_);
    enemy_ = require<EnemyInfoEntryPanel>();
    child("pnl_enemy")->addChild(enemy_);
    setShown("pnl_enemy", false);

    listenToEvents();
    // These timers start before the login's show information has been applied, so updatePerSecond
    // checks for it before it ticks the entries.
    schedule("second", 1, [this](float) { updatePerSecond(); });
    schedule("event", 1, [this](float) { entries_.updateEvent(); });
    scheduleUpdate();
    setZOrder(0);
    // Gathered last, once the parts, the skeleton buttons, the news line and the enemy panel are
    // in place.
    guideButtons_.gather(*this);
}

void CityTopBar::bindChildren() {
    for (const char* path :
         {"imageview_top/btn_switchcity/text_cityname", "imageview_top/btn_switchcity/text_citylocation",
          "imageview_top/btn_rankinfo/text_rank_no", "imageview_top/btn_rankinfo/text_username", "text_rank_name",
          "imageview_rank_icon", "imageview_top/btn_purchase/text_money_count", "pnl_avator",
          "panel_resource_detail/lbl_res_wood", "panel_resource_detail/lbl_res_iron",
          "panel_resource_detail/lbl_res_food", "panel_resource_detail/lbl_res_stone",
          "panel_resource_detail/lbl_res_gold", "img_vip_back/img_vip_title", "img_vip_back/img_vip_level",
          "btn_govern", "btn_union_help/lbl_help_count", "pnl_back_scale_pnl/lbl_time", "pnl_rank_spine"}) {
        child(path);
    }
    // The same shade that refreshNobilityReward returns to when no reward waits.
    child("btn_banner")->setColor(kBannerRest);
    troops_.build(*this, *child("pnl_troop_scale_pnl/pnl_troop"), *child("pnl_trick_scale_pnl/pnl_trick"),
                  TroopStatus::CalmTrack::City);
    troops_.setCounters(child<Label>("pnl_troop_scale_pnl/img_red/lbl_red"),
                        child<Label>("pnl_troop_scale_pnl/img_green/lbl_green"),
                        child<Label>("pnl_troop_scale_pnl/img_blue/lbl_blue"));

    // Hidden until the stores have been read: refreshUnionHelp, prepareShow and refreshOnlineBox,
    // in this order, decide whether each one shows.
    for (const char* hidden : {"btn_union_help", "btn_govern", "pnl_back_scale_pnl"}) {
        setShown(hidden, false);
    }
}

void CityTopBar::bindSpines() {
    nobility_ = bars::addSpine(*child("pnl_rank_spine"), "juewei", 1, kNobilityPosition, kNobilityZ);
    nobility_->setWidgetsize(kNobilitySize);
    nobility_->skeleton()->setToSetupPose();
    // Takes no taps until refreshNobilityReward finds a reward. The banner opens the same window
    // meanwhile.
    nobility_->setEnabled(false);
    nobility_->setTapListener(routes::showNobility);

    Widget* boxHolder = child("pnl_back_scale_pnl");
    // Placed at the holder's centre, with its anchor in the middle, so the chest is centred
    // whatever size the layout gives the holder.
    onlineBox_ = bars::addSpine(*boxHolder, "box", 1, boxHolder->localBounds().center(), kBoxZ);
    onlineBox_->skeleton()->setSkin("default");
    onlineBox_->setAnchorPoint({0.5f, 0.5f});
    onlineBox_->setWidgetsize(kBoxTouchSize);
    onlineBox_->setTapListener(routes::showOnlineReward);
    // The waiting clip; refreshOnlineBox changes it to "boxani" when the countdown reaches zero.
    bars::loop(onlineBox_, "box");
}

void CityTopBar::bindButtons() {
    onTap("pnl_avator", routes::showMainInfo);
    onTap("imageview_top/btn_rankinfo", routes::showMainInfo);
    onTap("btn_banner", routes::showNobility);
    onTap("panel_resource_detail", [] {
        // The tutorial's signal goes out before the window is opened, here and for the city switch
        // below.
        guideSignal("touch_top_resource_button");
        routes::showCityInfo();
    });
    onTap("imageview_top/btn_switchcity", [] {
        guideSignal("touch_switch_city_button");
        routes::showSwitchCity();
    });
    onTap("imageview_top/btn_purchase", routes::showMoneyShop);
    onTap("btn_union_help", routes::showUnionHelp);
    onTap("btn_govern", routes::showCityCommand);
}

void CityTopBar::listenToEvents() {
    listenToAll<TroopQueueAdded, TroopQueueRemoved, TroopQueueChanged>([this] { troops_.refreshTroopItem(); });
    // A reload replaces whole queues, so the troop alarm is judged again as well; a single change
    // above only redraws the troop item.
    listenToAll<QueuesReloaded, TroopQueuesReloaded>([this] {
        troops_.refreshTroopItem();
        troops_.judgeTroopAlarm();
    });
    listenToAll<NobilityChanged, NobilityInfoChanged>([this] { refreshNobility(); });
    listen<RankChanged>([this] { refreshRank(); });
    listen<UserFaceChanged>([this] { refreshUserFace(); });
    listen<UserRenamed>([this] { refreshUserName(); });
    listen<OnlineRewardCollected>([this] { refreshOnlineBox(); });
    // A new day asks for the show information again, and the reply runs refreshShowLogin once
    // more. That method therefore has to bear being repeated.
    listen<NewDayBegan>([this] { requestLoginShowInfo(true); });
    listen<TrickUsed>([this](int kind, int cityId, int target) { troops_.onTrickUsed(kind, cityId, target); });
    listen<BufferDialogOpened>([this] { troops_.stopTrickGlow(); });
    listen<NobilityRewardCollected>([this] {
        // The collection is noted before the redraw, which picks its look from the store's
        // couldGetNobilityReward.
        asks::noteNobilityRewardCollected();
        refreshNobilityReward();
    });
    listen<UnionTroopCountChanged>([this] { troops_.refreshUnionTroops(); });
    listen<UnionHelpCountChanged>([this] { refreshUnionHelp(); });
    listen<MoneyChanged>([this] { refreshGems(); });
    listen<VipChanged>([this] { refreshVip(); });
    listen<CityRenamed>([this] { refreshCityName(); });
    // What the events carry is not used: refreshEnemyPanel reads the march count and the war flag
    // from the store, so one handler serves all five.
    listenToAll<EnemyTroopsChanged, EnemyTroopRefreshed, WarDeclared, WarStateChanged, EnemyWarExpired>(
        [this] { refreshEnemyPanel(); });
    listen<PaymentConfirmed>([this] { promotion_.requestPayInfo(false); });
    listen<ShopItemsArrived>([this] { promotion_.refreshPromoteItem(); });
}

void CityTopBar::onEnter() {
    GameWidget::onEnter();
    OnStage<CityTopBar>::enter(*this);
    TaskGuideManager::getInstance().setTopBar(*this, stageLifetime());
    hideArrow();
}

void CityTopBar::update(float /*dt*/) {
    // Before the login's show information is applied, the column has not been filled from it, so
    // there is nothing to snap.
    if (loginShowApplied_) entries_.snap();
}

// ---- Filling

void CityTopBar::prepareShow() {
    refreshVip();
    const bool capital = isCapital();
    task_.prepareShow(capital);
    // The government button takes the place of the capital's tasks, so the two get opposite
    // answers from the same flag.
    setShown("btn_govern", !capital);
    // One troop in battle is enough for the glow. The other branch matters when the bar is filled
    // again after the fight.
    if (queueStore().getTroopQueueCountByState(TroopState::InBattle) >= 1) {
        troops_.startGlowTroopInfo();
    } else {
        troops_.stopGlowTroopInfo();
    }
    reminders_.prepareShow();
    refreshResources();
    refreshGems();
    refreshCityName();
    refreshEnemyPanel();
    setText("imageview_top/btn_switchcity/text_citylocation", bars::cityPositionText(cityStore().getCurrentCityId()));
    news_->showNextScrollNews();
    // While the information is pending, refreshShowLogin waits for the reply and the rest of this
    // method runs on without it. Otherwise the stores already hold it and the step runs at once.
    if (playerStore().loginShowInfoPending) {
        requestLoginShowInfo(false);
        sendRequest(VTProtocol::Shop::GetProductKeyListRequest{});
    } else {
        refreshShowLogin();
    }
    refreshRank();
    refreshNobility();
    refreshUserFace();
    refreshUserName();
    refreshUnionHelp();
    askRatingAndReport();
    // Sent as an event and not as a direct call, so other listeners hear of marches that were
    // already under way. This bar's own listener refreshes the enemy panel again.
    if (playerStore().attackTroopCount() > 0) trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
    troops_.refreshTroopItem();
}

void CityTopBar::askRatingAndReport() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    // Without a government building there is no level to judge, so neither a prompt nor a report
    // goes out.
    if (!government) return;
    // The settings are only read here. As long as kScoreFirstStep stays unset, each call at level
    // 3 triggers the first prompt again.
    switch (bars::ratingPromptFor(government->level, Settings::kScoreFirstStep.get(),
                                  Settings::kScoreFirstStepValue.get(), Settings::kScoreSecondStep.get())) {
        case bars::RatingPrompt::First: trigger<FirstRatingDue>(); break;
        case bars::RatingPrompt::Second: trigger<SecondRatingDue>(); break;
        case bars::RatingPrompt::None: break;
    }
    // The setting is written right after the event, which keeps later fills from reporting again.
    // The report needs this method to run while the level is exactly 2.
    if (government->level == kRatingGovernmentLevelReported && !Settings::kGovernmentLevelTwoReported.get()) {
        AppsFlyerPlatform::sendAppsFlyerEvent("Upgrade_City2");
        Settings::kGovernmentLevelTwoReported.set(true);
    }
}

void CityTopBar::refreshVip() {
    setImage("img_vip_back/img_vip_title", VipUtil::getCityTopVipTitleImage());
    setImage("img_vip_back/img_vip_level", VipUtil::getCityTopVipLevelImage(playerStore().vipLevel));
    // The pictures go grey when the VIP time runs out, which only a clock tells; it runs while there is time left.
    if (playerStore().vipEndTime <= serverSeconds()) return unschedule("vip");
    // Once the time is up, refreshVip redraws the pictures and takes the early return above, which
    // ends this timer.
    schedule("vip", 1, [this](float) {
        if (playerStore().vipEndTime <= serverSeconds()) refreshVip();
    });
}

void CityTopBar::refreshCityName() {
    setText("imageview_top/btn_switchcity/text_cityname", cityStore().city.name);
}

void CityTopBar::refreshEnemyPanel() {
    const bool shown = bars::isEnemyPanelShown(playerStore().attackTroopCount(), playerStore().isWar);
    setShown("pnl_enemy", shown);
    // The help button moves down by 90, from 830 to 740, while the enemy panel is up, and back
    // when it goes.
    if (Widget* help = childByPath("btn_union_help")) help->setPositionY(shown ? kUnionHelpYWithEnemy : kUnionHelpY);
}

void CityTopBar::refreshResources() {
    const MemCityResource& resource = cityStore().cityResource;
    setText("panel_resource_detail/lbl_res_wood", bars::resourceAmountText(resource.wood));
    setText("panel_resource_detail/lbl_res_iron", bars::resourceAmountText(resource.iron));
    setText("panel_resource_detail/lbl_res_food", bars::resourceAmountText(resource.food));
    // The store's rock is what the layout calls stone.
    setText("panel_resource_detail/lbl_res_stone", bars::resourceAmountText(resource.rock));
    setText("panel_resource_detail/lbl_res_gold", bars::resourceAmountText(resource.gold));
}

void CityTopBar::refreshGems() {
    setText("imageview_top/btn_purchase/text_money_count", StringUtil::formatIntWithComma(playerStore().user.money));
}

void CityTopBar::refreshRank() {
    const int rank = playerStore().user.rank;
    // A rank of 0 means no place yet and is written as "--".
    setText("imageview_top/btn_rankinfo/text_rank_no",
            tr("main_top_header_rank") + (rank != 0 ? " " + StringUtil::intToString(rank) : " --"));
}

void CityTopBar::refreshNobility() {
    // Both records have to be there, though only nobilityInfo is drawn; until then the label and
    // icon keep what they show. NobilityChanged and NobilityInfoChanged each call this again.
    if (!playerStore().realNobilityInfo || !playerStore().nobilityInfo) return;
    setText("text_rank_name", playerStore().nobilityInfo->name);
    setImage("imageview_rank_icon", ResourceUtil::getPrestigeRankIcon(playerStore().nobilityInfo->id));
}

void CityTopBar::refreshUserFace() {
    ResourceUtil::setUserFacePanel(childByPath("pnl_avator"), playerStore().user.face);
}

void CityTopBar::refreshUserName() {
    setText("imageview_top/btn_rankinfo/text_username", playerStore().user.name);
}

// ---- Every second

/// What only a clock tells: the entries open and close at their times and count down to them, the national war's
/// reminder ends two hours after the war, and the resources grow between the server's figures, and with them the food
/// reminder. The task button and the events entry hear of their changes instead, and the promoted pack's entry follows
/// its own countdown.
void CityTopBar::updatePerSecond() {
    // Read once, so the entries and the reminders judge the same second.
    const std::int64_t now = serverSeconds();
    if (loginShowApplied_) entries_.tick(now);
    reminders_.refresh(now);
    // The client grows the resources from their production rate between the server's figures.
    refreshResources();
}

void CityTopBar::refreshUnionHelp() {
    const int waiting = allianceStore().helpQueueCount;
    // Needs an alliance as well as a waiting request, so a count left in the store does not show
    // the button to a player without one. With 14 waiting, the label says 10.
    const bool shown = playerStore().user.unionId >= 1 && waiting >= 1;
    setShown("btn_union_help", shown);
    if (shown) {
        setText("btn_union_help/lbl_help_count", StringUtil::intToString(bars::unionHelpCountShown(waiting)));
    }
}

// ---- The login's show information

void CityTopBar::refreshShowLogin() {
    const PlayerStore& state = playerStore();
    letItSnow();
    troops_.refreshTroopItem();
    entries_.applyShowLogin();
    // Set only after the entries have taken in the information; from here on update and
    // updatePerSecond may work on them.
    loginShowApplied_ = true;
    // Comes before the timer below, because it works out onlineSecondsLeft_, which updateTime
    // counts on.
    refreshOnlineBox();
    schedule("time", 1, [this](float) { updateTime(); });
    refreshNobilityReward();
    enemy_->prepareShow();
    // The panel's content has just been prepared, so its visibility and the help button's height
    // are settled after it.
    refreshEnemyPanel();
    troops_.refreshUnionTroops();
    refreshUnionHelp();
    promotion_.offerPayInfoAndRename();
    asks::noteLoginShown();
    GPServiceManager::getInstance().submitScore(state.user.prestige);
}

void CityTopBar::letItSnow() {
    // refreshShowLogin can run more than once; the pointer keeps a second emitter from being
    // added. The snow has a festival part name of its own, apart from the bar's layout.
    if (snow_ || !bars::isFestive("citytopbarsnow")) return;
    auto* snow = create<ParticleEmitter>(kSnow);
    EmitterSettings& settings = snow->settings();
    settings.rate = kSnowRate;
    settings.life = kSnowLife;
    settings.speed = kSnowSpeed;
    settings.startSize = kSnowSize;
    // The flakes keep their size as they fall.
    settings.endSize = {EmitterSettings::kSameAsStartSize};
    // Flakes already in the air do not follow the emitter if it moves.
    settings.positionType = ParticlePositionType::Free;
    snow->setPosition({kSnowX, size().height - kSnowBelowTop});
    addNode(snow, kSnowZ);
    snow_ = snow;
}

void CityTopBar::refreshOnlineBox() {
    // A step of -1 means there is no online reward to wait for, and the whole holder is hidden.
    const bool shown = playerStore().onlineStep != -1;
    setShown("pnl_back_scale_pnl", shown);
    // A reward time already past counts as zero, so the chest is shown as ready straight away.
    onlineSecondsLeft_ = std::max<std::int64_t>(playerStore().nextOnlineRewardTime - serverSeconds(), 0);
    setText("pnl_back_scale_pnl/lbl_time", bars::countdown(onlineSecondsLeft_));
    // Ready: the chest plays its other clip, is anchored at a quarter of its height, and the time
    // label goes.
    if (onlineSecondsLeft_ == 0) {
        bars::loop(onlineBox_, "boxani");
        onlineBox_->setAnchorPoint({0.5f, 0.25f});
        onlineBox_->setWidgetsize(kBoxTouchSize);
        setShown("pnl_back_scale_pnl/lbl_time", false);
    }
}

void CityTopBar::refreshNobilityReward() {
    Widget* banner = childByPath("btn_banner");
    // Stops an earlier tint first. Otherwise it would go on painting over the resting colour, or
    // run beside the new one when this is called twice.
    banner->stopActionByTag(kBannerTag);
    if (playerStore().couldGetNobilityReward) {
        // One second to bright and one to dim, so a full swing takes two seconds. It repeats until
        // the action is stopped by its tag.
        banner->runAction(
            repeatForever(sequence(tintTo(kBannerSeconds, kBannerBright), tintTo(kBannerSeconds, kBannerDim))),
            kBannerTag);
        nobility_->setEnabled(true);
        bars::loop(nobility_);
    } else {
        // A stopped tint leaves the banner at whatever shade it had reached, so the colour is set
        // outright.
        banner->setColor(kBannerRest);
        nobility_->setEnabled(false);
        nobility_->skeleton()->setAnimation(0, "budong", false);
    }
}

void CityTopBar::updateTime() {
    if (onlineSecondsLeft_ > 0) {
        // Worked out from the server's clock and not counted down by one, so a late or missed tick
        // does not make the label drift.
        onlineSecondsLeft_ = std::max<std::int64_t>(playerStore().nextOnlineRewardTime - serverSeconds(), 0);
        setText("pnl_back_scale_pnl/lbl_time", bars::countdown(onlineSecondsLeft_));
        // Runs once for each countdown: with the value at zero, the outer check skips this block
        // on the next tick.
        if (onlineSecondsLeft_ == 0) refreshOnlineBox();
    }
    // Outside the check above, so the promotion's time goes on after the chest is ready.
    promotion_.updateTime();
}

void CityTopBar::requestLoginShowInfo(bool busy) {
    // A reply completes the bar through refreshShowLogin. The first fill passes false for busy and
    // a new day passes true.
    request(VTProtocol::Event::GetLoginShowInfoRequest{}, [this] { refreshShowLogin(); }, {.busy = busy});
}

// ---- The tutorial

void CityTopBar::hideGuideEffectButtons() {
    // Outside the tutorial the buttons are left alone, and so is the flag.
    if (!GuideManager::getInstance().isGuideState()) return;
    guideButtonsShown_ = false;
    guideButtons_.hide();
}

void CityTopBar::showGuideEffectButtons() {
    guideButtonsShown_ = true;
    // The tasks, the entries and the reminders are brought up to date before the buttons are shown
    // again.
    task_.refresh();
    updatePerSecond();
    guideButtons_.show();
}

void CityTopBar::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Skips the drawing of the bar and its children while the view controller hides it. The bar
    // stays in the tree, and its listeners stay registered.
    if (!ViewController::getInstance().isHidden(*this)) GameWidget::visit(renderer, parentToWorld);
}
