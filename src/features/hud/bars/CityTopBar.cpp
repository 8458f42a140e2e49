#include "features/hud/bars/CityTopBar.h"

#include <array>

#include <fmt/format.h>

#include "app/CountryUtil.h"
#include "app/settings/Settings.h"
#include "data/DataManager.h"
#include "data/EventUtil.h"
#include "data/NationalWarDataManager.h"
#include "data/VipUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/hud/bars/GuideScaleEffect.h"
#include "features/hud/bars/OnStage.h"
#include "features/hud/bars/PromotedPack.h"
#include "features/hud/bars/ScrollNewsTopBar.h"
#include "features/hud/bars/TopBarDialogs.h"
#include "platform/AppsFlyerPlatform.h"
#include "platform/GPServiceManager.h"
#include "protocol/Event.h"
#include "protocol/Office.h"
#include "protocol/Shop.h"
#include "protocol/User.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Events.h"
#include "routes/Heroes.h"
#include "routes/NationalWar.h"
#include "routes/Player.h"
#include "routes/Shop.h"
#include "routes/Union.h"
#include "routes/World.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"
#include "ui/guide/TaskGuideManager.h"
#include "ui/widgets/PromoteSpineManager.h"
#include "ui/widgets/SpineButton.h"
#include "ui/widgets/Tweens.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/SpecialUIUtil.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// Under the resources.
constexpr Vec2 kNewsPosition{0, 1052};
/// The left column's place in the bar, below which its own layout stacks it.
constexpr float kColumnBase = 400;
constexpr int kTopZ = 0x7fffffff;
constexpr int kHiddenChildTag = 100;
constexpr Color3 kBannerRest{180, 180, 180};
constexpr Color3 kBannerBright{255, 255, 255};
constexpr Color3 kBannerDim{105, 105, 105};
constexpr float kBannerSeconds = 1;
constexpr float kPulseSeconds = 0.8f;
constexpr float kReminderFadeSeconds = 0.8333f;
constexpr int kReminderFadedOpacity = 110;
constexpr float kReminderScaleSeconds = 0.5f;
constexpr float kReminderSmall = 0.8f;
constexpr float kHeroReminderXWithFood = 366;
constexpr float kHeroReminderX = 430;
/// The alliance-help button gives way to the enemy panel.
constexpr float kUnionHelpYWithEnemy = 740;
constexpr float kUnionHelpY = 830;
constexpr Size kBoxTouchSize{100, 100};
constexpr std::int64_t kLongCountdown = 86'400;
constexpr std::int64_t kNationalReminderAfterEnd = 7200;
constexpr int kRatingGovernmentLevelReported = 2;
constexpr Vec2 kArrowAtSummary{247, 87};
constexpr Vec2 kArrowAtReward{74, 0};
constexpr float kSnapSeconds = 0.3f;
constexpr std::int64_t kRenamePromptAfter = 21'599;
constexpr int kRenameAfterGuideStep = 15;
constexpr int kPromotionZ = 500;
constexpr int kNobilityZ = 1;
constexpr int kGoalPulseTag = 3;
constexpr int kBannerTag = 4;
constexpr int kPopTag = 5;
/// Guide steps on which a touch on the recommended task belongs to the tutorial.
constexpr std::array kSummaryGuideSteps{17, 20, 22, 24, 26};
constexpr const char* kTaskIconFood = "KarthaneUI/main_ui/city_top_fooduse.png";
constexpr const char* kTaskIconPlain = "KarthaneUI/main_ui/main_ui_btn_task.png";

struct LeftEntryRow {
    bars::LeftEntry entry;
    const char* name;
    float height;
};

constexpr std::array<LeftEntryRow, bars::kLeftEntryCount> kLeftEntries{{
    {bars::LeftEntry::Goal, "btn_goal", 100},
    {bars::LeftEntry::NationalEntry, "pnl_scale_national_enter", 114},
    {bars::LeftEntry::NationalFunction, "pnl_scale_national_function", 119},
    {bars::LeftEntry::NewcomerSign, "pnl_newcommer_sign_scale_pnl", 120},
    {bars::LeftEntry::Sign, "pnl_sign_scale_pnl", 119},
    {bars::LeftEntry::HeroSale, "pnl_hero_scale_pnl", 122},
    {bars::LeftEntry::Anniversary, "pnl_oneyear_event_scale_pnl", 131},
    {bars::LeftEntry::BossEvent, "pnl_boss_event_scale_pnl", 130},
    {bars::LeftEntry::ArtifactEvent, "pnl_artifact_event_scale_pnl", 130},
    {bars::LeftEntry::OldHeroSale, "pnl_hero_old_scale_pnl", 120},
    {bars::LeftEntry::MonthCard, "pnl_scale_month_card", 100},
    {bars::LeftEntry::Lottery, "pnl_spin_scale_pnl", 90},
    {bars::LeftEntry::Google, "btn_google", 90},
    {bars::LeftEntry::GoogleQuest, "btn_google_quest", 90},
    {bars::LeftEntry::Union, "btn_union", 90},
    {bars::LeftEntry::BindBenefit, "btn_bind_benefit", 90},
    {bars::LeftEntry::FirstTopup, "pnl_scale_first_topup", 100},
    {bars::LeftEntry::Help, "btn_help", 90},
}};

constexpr const char* kGuideButtons[] = {
    "pnl_shop_scale_pnl",
    "pnl_sign_scale_pnl",
    "pnl_newcommer_sign_scale_pnl",
    "pnl_trick_scale_pnl",
    "pnl_troop_scale_pnl",
    "pnl_back_scale_pnl",
    "pnl_spin_scale_pnl",
    "pnl_scale_month_card",
    "btn_task",
    "pnl_event_scale_pnl",
    "btn_union",
    "btn_bind_benefit",
    "btn_union_help",
    "btn_goal",
    "btn_google",
    "btn_google_quest",
    "btn_help",
    "pnl_hero_scale_pnl",
    "pnl_scale_national_enter",
    "pnl_scale_national_function",
    "pnl_scale_first_topup",
    "pnl_oneyear_event_scale_pnl",
    "pnl_hero_old_scale_pnl",
    "pnl_boss_event_scale_pnl",
    "pnl_artifact_event_scale_pnl",
};

constexpr const char* kFunctionClips[] = {"", "zhaoji", "xiangying", "yuanjun"};
constexpr const char* kEntryClips[] = {"", "animation", "animation2", "animation3"};
constexpr float kFunctionScale = 0.75f;
constexpr float kWarEntryScale = 0.9f;
constexpr Vec2 kWarPosition{55, 56};
constexpr float kHeroSaleScale = 0.85f;
constexpr Vec2 kAnniversaryPosition{55, 55};

constexpr const char* kLotteryHolder = "pnl_spin_scale_pnl/pnl_spin";
constexpr float kLotteryScale = 0.51f;
constexpr Vec2 kLotteryPosition{55, 33};
constexpr Size kLotterySize{130, 90};
constexpr Vec2 kNobilityPosition{50, 50};
constexpr Size kNobilitySize{122, 92};
constexpr Size kCardTouchSize{94, 60};

/// The entries drawn by skeletons, each in its holder.
struct EntrySpine {
    std::string holder;
    const char* skeleton;
    float scale;
    Vec2 position;
    void (*open)();
    bool loops = true;
    bool sizedToHolder = false;
    Size touchSize{};
    SpineButton* CityTopBar::*kept = nullptr;
};

bool isFestive() {
    return Settings::kSpecialUi.get() >= 1 && SpecialUIUtil::checkUINeedSpecial("citytopbar");
}

DataManager& data() {
    return DataManager::getInstance();
}

std::int64_t now() {
    return serverSeconds();
}

std::string left(std::string_view entry) {
    return "pnl_left_btns/" + std::string(entry);
}

/// A descendant by name, wherever it is.
Widget* findNamed(Widget& root, std::string_view name) {
    for (Widget* child : root.widgetChildren()) {
        if (child->name() == name) return child;
        if (Widget* found = findNamed(*child, name)) return found;
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(&root)) return findNamed(*scroll->innerContainer(), name);
    return nullptr;
}

bool hasSkeletonFiles(const std::string& name) {
    const Files& files = Director::get().files();
    return files.exists(fmt::format("Animation/{}.json", name)) &&
           files.exists(fmt::format("Animation/{}.atlas", name)) && files.exists(fmt::format("Animation/{}.png", name));
}

/// A button drawn by `Animation/<name>` in a holder.
SpineButton* addSpine(Widget& holder, const std::string& name, float scale, Vec2 position, int z = kTopZ) {
    auto* button = GameWidget::require<SpineButton>(fmt::format("Animation/{}.json", name),
                                                    fmt::format("Animation/{}.atlas", name), scale);
    button->setPosition(position);
    holder.addChild(button, z);
    return button;
}

void loop(SpineButton* button, std::string_view clip = "animation", int track = 0) {
    if (button) button->skeleton()->setAnimation(track, clip, true);
}

void stand(SpineButton* button) {
    if (!button) return;
    button->skeleton()->clearTracks();
    button->skeleton()->setToSetupPose();
}

std::string countdown(std::int64_t seconds) {
    return TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(seconds, 0));
}

bars::NationalWarView nationalWar() {
    const NationalWarDataManager& war = NationalWarDataManager::getInstance();
    return {war.startTime, war.endTime, &war.showInfo, data().user.unionPos};
}

bars::PromotionState loadPromotion() {
    return {.cycleStart = Settings::kShopPromoteTime.get(),
            .topCyclePrice = Settings::kShopPromotePrice.get(),
            .chosenIds = Settings::kShopPromoteIds.get(),
            .ownExpiry = Settings::kPromotedOfferEnd.get(),
            .promotedId = Settings::kGoldOfferId.get()};
}

void savePromotion(const bars::PromotionState& state) {
    Settings::kShopPromoteTime.set(static_cast<int>(state.cycleStart));
    Settings::kShopPromotePrice.set(state.topCyclePrice);
    Settings::kShopPromoteIds.set(state.chosenIds);
    Settings::kPromotedOfferEnd.set(static_cast<int>(state.ownExpiry));
}

const bars::PromotionDice kGameDice{[](int low, int high) { return randomInt(low, high); }};

}  // namespace

CityTopBar::CityTopBar()
    : UnvisitableWidget(isFestive() ? "KarthaneUI/game_main_ui_special_city_top.json"
                                    : "KarthaneUI/game_main_ui_city_top.json") {}

void CityTopBar::bind() {
    bindChildren();
    bindSpines();
    bindButtons();
    startReminderPulses();

    news_ = require<ScrollNewsTopBar>();
    news_->setPosition(kNewsPosition);
    addChild(news_);
    enemy_ = require<EnemyInfoEntryPanel>();
    child("pnl_enemy")->addChild(enemy_);
    setShown("pnl_enemy", false);

    listenToEvents();
    schedule("second", 1, [this](float) { updatePerSecond(); });
    schedule("event", 1, [this](float) { updateEvent(); });
    scheduleUpdate();
    setZOrder(0);
    gatherGuideEffectButtons();

    arrow_ = createGuideArrow(90);
    arrow_->setPosition(kArrowAtSummary);
    child("btn_task")->addNode(arrow_);
}

void CityTopBar::bindChildren() {
    leftColumn_ = child<ScrollView>("pnl_left_btns");
    if (Node* hidden = leftColumn_->childByTag(kHiddenChildTag)) hidden->setVisible(false);
    for (const LeftEntryRow& row : kLeftEntries) leftEntries_.push_back(child(left(row.name)));
    for (const char* path : {"imageview_top/btn_switchcity/text_cityname",
                             "imageview_top/btn_switchcity/text_citylocation",
                             "imageview_top/btn_rankinfo/text_rank_no",
                             "imageview_top/btn_rankinfo/text_username",
                             "text_rank_name",
                             "imageview_rank_icon",
                             "imageview_top/btn_purchase/text_money_count",
                             "pnl_avator",
                             "panel_resource_detail/lbl_res_wood",
                             "panel_resource_detail/lbl_res_iron",
                             "panel_resource_detail/lbl_res_food",
                             "panel_resource_detail/lbl_res_stone",
                             "panel_resource_detail/lbl_res_gold",
                             "img_vip_back/img_vip_title",
                             "img_vip_back/img_vip_level",
                             "btn_task/text_task_complete_count",
                             "btn_task/img_recommend_back/lbl_content",
                             "btn_task/pnl_touch_back",
                             "btn_govern",
                             "btn_union_help/lbl_help_count",
                             "pnl_back_scale_pnl/lbl_time",
                             "pnl_shop_scale_pnl/pnl_shop/lbl_time",
                             "pnl_event_scale_pnl/lbl_time",
                             "pnl_rank_spine"}) {
        child(path);
    }
    child<Label>("btn_task/img_recommend_back/lbl_content")->setMarkupEnabled(true);
    child("btn_banner")->setColor(kBannerRest);
    for (const char* back : {"img_resource_back", "img_hero_back", "img_troop_back", "img_national_back"}) {
        setShown(back, false);
    }
    troops_.build(*this, *child("pnl_troop_scale_pnl/pnl_troop"), *child("pnl_trick_scale_pnl/pnl_trick"),
                  TroopStatus::CalmTrack::City);
    troops_.setCounters(child<Label>("pnl_troop_scale_pnl/img_red/lbl_red"),
                        child<Label>("pnl_troop_scale_pnl/img_green/lbl_green"),
                        child<Label>("pnl_troop_scale_pnl/img_blue/lbl_blue"));

    for (const char* hidden : {"btn_union_help", "btn_govern", "btn_task", "pnl_shop_scale_pnl", "pnl_back_scale_pnl",
                               "btn_task/text_task_complete_count"}) {
        setShown(hidden, false);
    }
    for (const LeftEntryRow& row : kLeftEntries) setShown(left(row.name), false);
    refreshTaskButton();
}

void CityTopBar::bindSpines() {
    const EntrySpine entrySpines[] = {
        {left("pnl_sign_scale_pnl/pnl_sign"),
         "qiandao",
         0.85f,
         {55, 55},
         routes::showSign,
         false,
         true,
         {},
         &CityTopBar::sign_},
        {left("pnl_newcommer_sign_scale_pnl/pnl_newcommer_sign"),
         "7days",
         0.5f,
         {55, 55},
         routes::showNewcomerSign,
         false,
         false,
         {},
         &CityTopBar::newcomerSign_},
        {"pnl_event_scale_pnl/pnl_event",
         "huodongrukou",
         1,
         {64, 49},
         routes::showEvents,
         true,
         true,
         {},
         &CityTopBar::events_},
        {left("pnl_hero_old_scale_pnl/pnl_hero_old"), "hero_act", 0.8f, {54, 56}, routes::showOneYearSaleHero},
        {left("pnl_boss_event_scale_pnl/pnl_boss_event"), "boss", 0.78f, {54, 55}, routes::showBossEvent},
        {left("pnl_artifact_event_scale_pnl/pnl_artifact_event"),
         "hammer_rukou",
         0.78f,
         {54, 53},
         routes::showArtifactEvent},
        {left("pnl_scale_month_card/pnl_month_card"),
         "monthlycard2",
         1,
         {55, 45},
         routes::showMonthCard,
         true,
         false,
         kCardTouchSize,
         &CityTopBar::monthCard_},
        {left("pnl_scale_first_topup/pnl_first_topup"),
         "shouchong",
         1,
         {55, 45},
         routes::showFirstTopup,
         true,
         false,
         kCardTouchSize},
    };
    for (const EntrySpine& entry : entrySpines) {
        Widget* holder = child(entry.holder);
        SpineButton* button = addSpine(*holder, entry.skeleton, entry.scale, entry.position);
        if (entry.touchSize.width > 0) button->setWidgetsize(entry.touchSize);
        if (entry.sizedToHolder) button->setWidgetsize(holder->size());
        if (entry.loops) loop(button);
        button->setTapListener(entry.open);
        if (entry.kept) this->*entry.kept = button;
    }
    if (data().oneYearEventDialogShown) stand(events_);

    lottery_ = addSpine(*child(left(kLotteryHolder)), data().turnTableType != 0 ? "tongyong_chouma" : "chouma",
                        kLotteryScale, kLotteryPosition);
    lottery_->skeleton()->setSkin("default");
    lottery_->setAnchorPoint({0.5f, 0.5f});
    lottery_->setWidgetsize(kLotterySize);
    lottery_->setVisible(false);
    lottery_->setTapListener(routes::showLottery);
    child<Label>(left(std::string(kLotteryHolder) + "/lbl_free"))->setFontStyle(FontStyle::Outline);

    nobility_ = addSpine(*child("pnl_rank_spine"), "juewei", 1, kNobilityPosition, kNobilityZ);
    nobility_->setWidgetsize(kNobilitySize);
    nobility_->skeleton()->setToSetupPose();
    nobility_->setEnabled(false);
    nobility_->setTapListener(routes::showNobility);

    Widget* boxHolder = child("pnl_back_scale_pnl");
    onlineBox_ = addSpine(*boxHolder, "box", 1, boxHolder->localBounds().center());
    onlineBox_->skeleton()->setSkin("default");
    onlineBox_->setAnchorPoint({0.5f, 0.5f});
    onlineBox_->setWidgetsize(kBoxTouchSize);
    onlineBox_->setTapListener(routes::showOnlineReward);
    loop(onlineBox_, "box");
}

void CityTopBar::bindButtons() {
    onTap("pnl_avator", routes::showMainInfo);
    onTap("imageview_top/btn_rankinfo", routes::showMainInfo);
    onTap("btn_banner", routes::showNobility);
    onTap("panel_resource_detail", [] {
        guideSignal("touch_top_resource_button");
        routes::showCityInfo();
    });
    onTap("btn_task", [this] { onTapTask(); });
    onTap("btn_task/pnl_touch_back", [this] { onTapTaskSummary(); });
    onTap("imageview_top/btn_switchcity", [] {
        guideSignal("touch_switch_city_button");
        routes::showSwitchCity();
    });
    onTap("imageview_top/btn_purchase", routes::showMoneyShop);
    onTap(left("btn_union"), routes::showUnionBenefit);
    onTap("img_hero_back/btn_remind_hero", [this] { onTapHeroReminder(); });
    onTap("img_resource_back/btn_remind_food", [this] {
        auto* warning = prepareDialog<FoodWarningDialog>();
        if (!warning) return;
        warning->setEnterAnimateOriginPosition(child("img_resource_back")->convertToWorldSpace({}));
        ViewController::getInstance().showDialog(warning);
    });
    onTap("img_national_back/btn_remind_national",
          [this] { routes::showNationalWarSupportTip(child("img_national_back")->convertToWorldSpace({})); });
    onTap(left("btn_goal"), routes::showTargets);
    onTap("btn_union_help", routes::showUnionHelp);
    onTap(left("btn_help"), [] { openDialog<MainCityTopHelpDialog>(); });
    onTap("btn_govern", routes::showCityCommand);
}

void CityTopBar::startReminderPulses() {
    for (const char* image :
         {"img_resource_back/img_remind_food", "img_hero_back/img_remind_hero", "img_troop_back/img_remind_troop"}) {
        child(image)->runAction(repeatForever(
            sequence(fadeTo(kReminderFadeSeconds, kReminderFadedOpacity), fadeTo(kReminderFadeSeconds, 255))));
    }
    for (const char* button :
         {"img_resource_back/btn_remind_food", "img_hero_back/btn_remind_hero", "img_troop_back/btn_remind_troop"}) {
        child(button)->runAction(
            repeatForever(sequence(scaleTo(kReminderScaleSeconds, kReminderSmall), scaleTo(kReminderScaleSeconds, 1))));
    }
    child("img_national_back/btn_remind_national");
}

void CityTopBar::listenToEvents() {
    listenToAll<TroopQueueAdded, TroopQueueRemoved, TroopQueueChanged>([this] { troops_.refreshTroopItem(); });
    listenToAll<QueuesReloaded, TroopQueuesReloaded>([this] {
        troops_.refreshTroopItem();
        troops_.judgeTroopAlarm();
    });
    listenToAll<NobilityChanged, NobilityInfoChanged>([this] { refreshNobility(); });
    listen<RankChanged>([this] { refreshRank(); });
    listen<HeroDismissed>([this] {
        if (data().pointHeroIdList.empty()) setShown("img_hero_back", false);
    });
    listen<HeroPointsChanged>([this](const MemHero& hero) {
        if (hero.affairsAdd + hero.braveryAdd + hero.wisdomAdd != hero.level) return;
        auto& heroes = data().pointHeroIdList;
        if (!heroes.empty()) heroes.erase(heroes.begin());
        if (heroes.empty()) return setShown("img_hero_back", false);
        requestHeroDetail(heroes.front(), false);
    });
    listen<UserFaceChanged>([this] { refreshUserFace(); });
    listen<UserRenamed>([this] { refreshUserName(); });
    listen<OnlineRewardCollected>([this] { refreshOnlineBox(); });
    listen<SignedIn>([this] {
        data().isSignToday = true;
        setShown(left("pnl_sign_scale_pnl"), false);
    });
    listen<LotteryPlayed>([this] {
        const bool shown = data().turnTableType != 0;
        setShown(left("pnl_spin_scale_pnl"), shown);
        lottery_->setVisible(shown);
        setShown(left("pnl_spin_scale_pnl/pnl_spin/lbl_free"), false);
        stand(lottery_);
    });
    listen<NewDayBegan>([this] { requestLoginShowInfo(true); });
    listen<TrickUsed>([this](int kind, int cityId, int target) { troops_.onTrickUsed(kind, cityId, target); });
    listen<BufferDialogOpened>([this] { troops_.stopTrickGlow(); });
    listen<HeroLevelledUp>([this](int cityId) {
        if (cityId != data().getCurrentCityId()) return;
        if (data().pointHeroIdList.empty()) return setShown("img_hero_back", false);
        requestHeroDetail(data().pointHeroIdList.front(), false);
    });
    listen<NobilityRewardCollected>([this] {
        data().couldGetNobilityReward = false;
        refreshNobilityReward();
    });
    listen<DisplaySettingSwitched>([this](int setting, bool on) {
        constexpr int kTaskTag = 1;
        if (setting != kTaskTag) return;
        if (on) {
            hideRecommendTaskPanel();
        } else {
            shownTaskId_ = 0;
        }
    });
    listen<UnionTroopCountChanged>([this] { troops_.refreshUnionTroops(); });
    listen<TargetReached>([this] {
        Widget* goal = child(left("btn_goal"));
        goal->stopActionByTag(kGoalPulseTag);
        auto* brighten = create<ChangeBrightnessAction>(kPulseSeconds, 1.f, 2.f);
        goal->runAction(repeatForever(sequence(brighten, brighten->reverse())), kGoalPulseTag);
    });
    listen<TargetRewardCollected>([this] {
        Widget* goal = child(left("btn_goal"));
        goal->stopActionByTag(kGoalPulseTag);
        goal->setBrightness(1);
    });
    listen<PaymentConfirmed>([this] { requestPayInfo(false); });
    listen<MonthCardChanged>([this] { refreshMonthCardState(); });
    listen<ShopItemsArrived>([this] { refreshPromoteItem(); });
    listen<NewcomerSignedIn>([this] {
        data().newComerSignInfo.todayIsSign = true;
        ++data().newComerSignInfo.signCount;
        setShown(left("pnl_newcommer_sign_scale_pnl"), false);
    });
}

void CityTopBar::onEnter() {
    UnvisitableWidget::onEnter();
    OnStage<CityTopBar>::enter(*this);
    TaskGuideManager::getInstance().setTopBar(*this, stageLifetime());
    hideArrow();
}

// ---- Filling

void CityTopBar::prepareShow() {
    refreshVip();
    const bool capital = data().city.type < 1;
    setShown("btn_task", capital);
    setShown("btn_govern", !capital);
    if (!capital) {
        setShown("btn_task/img_recommend_back", false);
        setShown("btn_task/text_task_complete_count", false);
    }
    if (data().getTroopQueueCountByState(TroopState::InBattle) >= 1) {
        troops_.startGlowTroopInfo();
    } else {
        troops_.stopGlowTroopInfo();
    }
    if (!data().pointHeroIdList.empty()) requestHeroDetail(data().pointHeroIdList.front(), false);
    refreshResources();
    setText("imageview_top/btn_switchcity/text_cityname", data().city.name);
    setText("imageview_top/btn_switchcity/text_citylocation", bars::cityPositionText(data().getCurrentCityId()));
    news_->showNextScrollNews();
    if (data().loginShowInfoPending) {
        requestLoginShowInfo(false);
        sendRequest(VTProtocol::Shop::GetProductKeyListRequest{});
    } else {
        refreshShowLogin();
    }
    refreshRank();
    refreshNobility();
    refreshUserFace();
    refreshUserName();
    askRatingAndReport();
    if (data().attackTroopCount() > 0) trigger<EnemyTroopsChanged>();
    troops_.refreshTroopItem();
}

void CityTopBar::askRatingAndReport() {
    const MemBuilding* government = data().getFirstBuildingInCity(BuildingKind::Government);
    if (!government) return;
    switch (bars::ratingPromptFor(government->level, Settings::kScoreFirstStep.get(),
                                  Settings::kScoreFirstStepValue.get(), Settings::kScoreSecondStep.get())) {
        case bars::RatingPrompt::First: trigger<FirstRatingDue>(); break;
        case bars::RatingPrompt::Second: trigger<SecondRatingDue>(); break;
        case bars::RatingPrompt::None: break;
    }
    if (government->level == kRatingGovernmentLevelReported && !Settings::kGovernmentLevelTwoReported.get()) {
        AppsFlyerPlatform::sendAppsFlyerEvent("Upgrade_City2");
        Settings::kGovernmentLevelTwoReported.set(true);
    }
}

void CityTopBar::refreshVip() {
    setImage("img_vip_back/img_vip_title", VipUtil::getCityTopVipTitleImage());
    setImage("img_vip_back/img_vip_level", VipUtil::getCityTopVipLevelImage(data().vipLevel));
}

void CityTopBar::refreshTaskButton() {
    const bool foodUse = data().taskIcon != 0;
    if (auto* task = find<Button>("btn_task")) task->loadTextures(foodUse ? kTaskIconFood : kTaskIconPlain, "");
    if (foodUse) {
        setShown("btn_task/img_recommend_back", false);
        setShown("btn_task/text_task_complete_count", false);
    }
}

void CityTopBar::refreshResources() {
    const MemCityResource& resource = data().cityResource;
    setText("panel_resource_detail/lbl_res_wood", bars::resourceAmountText(resource.wood));
    setText("panel_resource_detail/lbl_res_iron", bars::resourceAmountText(resource.iron));
    setText("panel_resource_detail/lbl_res_food", bars::resourceAmountText(resource.food));
    setText("panel_resource_detail/lbl_res_stone", bars::resourceAmountText(resource.rock));
    setText("panel_resource_detail/lbl_res_gold", bars::resourceAmountText(resource.gold));
}

void CityTopBar::refreshRank() {
    const int rank = data().user.rank;
    setText("imageview_top/btn_rankinfo/text_rank_no",
            tr("main_top_header_rank") + (rank != 0 ? " " + StringUtil::intToString(rank) : " --"));
}

void CityTopBar::refreshNobility() {
    if (!data().realNobilityInfo || !data().nobilityInfo) return;
    setText("text_rank_name", data().nobilityInfo->name);
    setImage("imageview_rank_icon", ResourceUtil::getPrestigeRankIcon(data().nobilityInfo->id));
}

void CityTopBar::refreshUserFace() {
    ResourceUtil::setUserFacePanel(childByPath("pnl_avator"), data().user.face);
}

void CityTopBar::refreshUserName() {
    setText("imageview_top/btn_rankinfo/text_username", data().user.name);
}

// ---- Every second

void CityTopBar::updatePerSecond() {
    const std::int64_t time = now();
    refreshVip();
    refreshTaskButton();

    const bool enemyShown = bars::isEnemyPanelShown(data().attackTroopCount(), data().isWar);
    setShown("pnl_enemy", enemyShown);
    if (Widget* help = childByPath("btn_union_help"))
        help->setPositionY(enemyShown ? kUnionHelpYWithEnemy : kUnionHelpY);

    if (loginShowApplied_) refreshLeftEntries(time);

    const bool hungry = bars::isFoodShort(data().cityResource);
    setShown("img_resource_back", hungry);
    if (Widget* hero = childByPath("img_hero_back"))
        hero->setPositionX(hungry ? kHeroReminderXWithFood : kHeroReminderX);

    const NationalWarDataManager& war = NationalWarDataManager::getInstance();
    setShown("img_national_back",
             war.showInfo.supportCid == data().getCurrentCityId() && time < war.endTime + kNationalReminderAfterEnd);

    refreshResources();
    if (data().taskIcon == 0 && data().city.type < 1) {
        const int done = data().taskCompleteCount;
        const std::string shown = bars::isBadgeShown(done) ? StringUtil::intToString(done) : std::string();
        if (shown != taskCountShown_) {
            taskCountShown_ = shown;
            setShown("btn_task/text_task_complete_count", !shown.empty());
            if (!shown.empty()) setText("btn_task/text_task_complete_count", shown);
            showRewardArrow();
        }
    }
    setText("imageview_top/btn_purchase/text_money_count", StringUtil::formatIntWithComma(data().user.money));
    setText("imageview_top/btn_switchcity/text_cityname", data().city.name);
    refreshRecommendTask();

    const bool helpShown = data().user.unionId >= 1 && data().helpQueueCount >= 1;
    setShown("btn_union_help", helpShown);
    if (helpShown) {
        setText("btn_union_help/lbl_help_count",
                StringUtil::intToString(bars::unionHelpCountShown(data().helpQueueCount)));
    }
    if (data().oneYearEventDialogShown) stand(events_);
}

void CityTopBar::refreshRecommendTask() {
    const MemTaskItemInfo task = data().getRecommendTaskItem();
    if (task.tid == 0 || task.state == MemTaskItemInfo::kStateFinished) {
        hideRecommendTaskPanel();
        shownTaskId_ = 0;
    } else if (task.tid != shownTaskId_) {
        showRecommendTaskPanel(task);
    }
}

void CityTopBar::showRecommendTaskPanel(const MemTaskItemInfo& task) {
    if (data().taskIcon != 0) return;
    const bool shown = !Settings::kHideTaskTag.get();
    setShown("btn_task/img_recommend_back", shown);
    setShown("btn_task/pnl_touch_back", shown);
    arrow_->setVisible(shown && arrow_->isVisible());
    setText("btn_task/img_recommend_back/lbl_content", task.summary);
    shownTaskId_ = task.tid;
}

void CityTopBar::hideRecommendTaskPanel() {
    setShown("btn_task/img_recommend_back", false);
    setShown("btn_task/pnl_touch_back", false);
}

void CityTopBar::refreshLeftEntries(std::int64_t time) {
    DataManager& state = data();
    const auto warButtons = bars::nationalWarButtons(nationalWar(), time);
    const bool recruitHall = state.getFirstBuildingInCity(BuildingKind::Office) != nullptr;
    const bars::LeftColumnFacts facts{
        .targetStep = state.targetStep,
        .nationalWar = warButtons,
        .newcomerSignOpen = bars::isNewcomerSignOpen(
            state.newComerSignInfo.signCount, state.newComerSignInfo.maxSignCount, state.newComerSignInfo.todayIsSign),
        .signedToday = state.isSignToday,
        .heroSaleOpen = state.heroSaleEndTime > time && !state.heroSaleBought && recruitHall &&
                        Director::get().files().exists(
                            fmt::format("KarthaneUI/salehero_ui/sale_super_hero_ad_{}.jpg", state.heroSaleId)),
        .anniversary = state.oneYearEventIsShow,
        .bossRunning = time < state.bossEventEndTime,
        .artifactAnnounced = state.artifactEventStartTime >= 1,
        .oldHeroSaleOpen = state.hasOldHeroSale != 0 && state.oldHeroSaleEndTime >= time && recruitHall,
        .monthCard = state.monthCardOnSale || state.isBuyMonthCard,
        .freeLottery = state.turnPlayFree,
        .hasUnionOnce = state.hasUnionOnce,
        .firstTopup = EventUtil::showFirstTopup(),
        .help = Settings::kShowTopBarHelp.get(),
    };
    for (std::size_t i = 0; i < kLeftEntries.size(); ++i) {
        leftEntries_[i]->setEnabled(bars::isLeftEntryShown(kLeftEntries[i].entry, facts));
    }

    setText(left("pnl_hero_old_scale_pnl/lbl_time"), countdown(state.oldHeroSaleEndTime - time));
    setText(left("pnl_hero_scale_pnl/lbl_time"), countdown(state.heroSaleEndTime - time));
    setText(
        left("pnl_boss_event_scale_pnl/lbl_time"),
        countdown(time < state.bossEventStartTime ? state.bossEventStartTime - time : state.bossEventEndTime - time));
    std::string artifact = tr("crossserver_ui_lbl_ended_title");
    if (time < state.artifactEventStartTime) {
        artifact = tr("main_ui_event_time_event_will_start");
    } else if (time < state.artifactEventEndTime) {
        artifact = countdown(state.artifactEventEndTime - time);
    }
    setText(left("pnl_artifact_event_scale_pnl/lbl_time"), artifact);

    const NationalWarDataManager& war = NationalWarDataManager::getInstance();
    std::string warTime = tr("sale_super_hero_event_end");
    if (time < war.startTime) {
        warTime = countdown(war.startTime - time);
    } else if (time < war.endTime) {
        warTime = countdown(war.endTime - time);
    }
    setText(left("pnl_scale_national_enter/lbl_time"), warTime);

    if (state.turnPlayFree) {
        lottery_->setVisible(true);
    } else if (state.turnTableType != 0) {
        lottery_->setVisible(true);
        stand(lottery_);
        setShown(left("pnl_spin_scale_pnl/pnl_spin/lbl_free"), false);
    } else {
        lottery_->setVisible(false);
    }
    setShown("pnl_shop_scale_pnl", shopSecondsLeft_ > 0);

    const int function = bars::nationalFunctionCode(warButtons);
    const bool battling = warButtons.contains(bars::NationalWarButton::Battling);
    if ((function != 0 && function != nationalFunctionShown_) || battling != nationalBattlingSeen_) {
        nationalBattlingSeen_ = battling;
        refreshNationalState();
    }
    layoutLeftButtons();
}

void CityTopBar::layoutLeftButtons() {
    std::vector<float> heights;
    std::vector<Widget*> shown;
    for (std::size_t i = 0; i < kLeftEntries.size(); ++i) {
        if (!leftEntries_[i]->isEnabled()) continue;
        heights.push_back(kLeftEntries[i].height);
        shown.push_back(leftEntries_[i]);
    }
    const bars::LeftColumnLayout layout = bars::layoutLeftColumn(heights, leftColumn_->size().height);
    leftColumn_->setSize({leftColumn_->size().width, layout.viewHeight});
    leftColumn_->setInnerSize({leftColumn_->size().width, layout.innerHeight});
    leftColumn_->setPositionY(kColumnBase + layout.y);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setPositionY(layout.centres[i]);
    snapBoundaries_ = layout.boundaries;
}

void CityTopBar::updatePerFrame() {
    if (!loginShowApplied_ || leftColumn_->isPressed() || leftColumn_->isAutoScrolling()) return;
    const float view = leftColumn_->size().height;
    const float inner = leftColumn_->innerSize().height;
    const float offset = leftColumn_->innerOffset().y;
    if (inner <= view || offset <= view - inner || offset >= 0) return;
    const float scrolled = offset - (view - inner);
    if (const auto percent = bars::leftColumnSnapPercent(snapBoundaries_, scrolled, inner, view)) {
        leftColumn_->scrollToPercentVertical(*percent, kSnapSeconds);
    }
}

void CityTopBar::updateEvent() {
    if (data().loginShowInfoPending) return;
    const MainEventShow show = EventUtil::getMainEventShow();
    std::string text;
    switch (show.state) {
        case MainEventShow::State::Running: {
            const std::int64_t left = show.time - now();
            text = left > kLongCountdown ? TimeUtil::getDurationStringSeconds(left) : countdown(left);
            break;
        }
        case MainEventShow::State::Coming: text = tr("main_ui_event_time_event_will_start"); break;
        case MainEventShow::State::Over: text = tr("main_ui_event_time_event_ended"); break;
        case MainEventShow::State::None: text = tr("main_ui_event_time_no_event"); break;
    }
    setText("pnl_event_scale_pnl/lbl_time", text);
}

// ---- The login's show information

void CityTopBar::refreshShowLogin() {
    DataManager& state = data();
    troops_.refreshTroopItem();

    Widget* heroHolder = child(left("pnl_hero_scale_pnl/pnl_hero"));
    if (heroSale_) heroSale_->removeFromParent();
    const MemHeroSpineConfig hero = PromoteSpineManager::getInstance().getConfigByHeroId(state.heroSaleId);
    heroSale_ = addSpine(*heroHolder, hero.name, kHeroSaleScale, {hero.positionX, hero.positionY});
    heroSale_->setWidgetsize(heroHolder->size());
    loop(heroSale_,
         heroSale_->skeleton()->hasAnimation(hero.animation) ? std::string_view(hero.animation) : "animation");
    heroSale_->setTapListener([this] {
        request(VTProtocol::Shop::GetSaleHeroInfoRequest{.cityId = data().getCurrentCityId()},
                [](const VTProtocol::Shop::GetSaleHeroInfoResponse& reply) { routes::showSaleHero(reply.saleHero); });
    });
    setTextColor(left("pnl_hero_scale_pnl/lbl_time"),
                 {static_cast<std::uint8_t>(hero.colorR), static_cast<std::uint8_t>(hero.colorG),
                  static_cast<std::uint8_t>(hero.colorB)});

    if (!anniversary_) {
        anniversary_ =
            addSpine(*child(left("pnl_oneyear_event_scale_pnl/pnl_event")), "tongyong", 1, kAnniversaryPosition);
        anniversary_->setTapListener(routes::showAnniversary);
        loop(anniversary_);
    }

    loginShowApplied_ = true;
    refreshOnlineBox();
    schedule("time", 1, [this](float) { updateTime(); });
    refreshNobilityReward();
    enemy_->prepareShow();
    setShown("pnl_enemy", bars::isEnemyPanelShown(state.attackTroopCount(), state.isWar));

    if (!state.isSignToday) loop(sign_);
    if (bars::isNewcomerSignOpen(state.newComerSignInfo.signCount, state.newComerSignInfo.maxSignCount,
                                 state.newComerSignInfo.todayIsSign)) {
        loop(newcomerSign_);
    }
    troops_.refreshUnionTroops();
    if (state.isAllTargetFinish) trigger<TargetReached>();
    refreshMonthCardState();
    refreshNationalState();
    offerPayInfoAndRename();
    state.showLoginPending = false;
    GPServiceManager::getInstance().submitScore(state.user.prestige);
}

void CityTopBar::refreshOnlineBox() {
    const bool shown = data().onlineStep != -1;
    setShown("pnl_back_scale_pnl", shown);
    onlineSecondsLeft_ = std::max<std::int64_t>(data().nextOnlineRewardTime - now(), 0);
    setText("pnl_back_scale_pnl/lbl_time", countdown(onlineSecondsLeft_));
    if (onlineSecondsLeft_ == 0) {
        loop(onlineBox_, "boxani");
        onlineBox_->setAnchorPoint({0.5f, 0.25f});
        onlineBox_->setWidgetsize(kBoxTouchSize);
        setShown("pnl_back_scale_pnl/lbl_time", false);
    }
}

void CityTopBar::refreshNobilityReward() {
    Widget* banner = child("btn_banner");
    banner->stopActionByTag(kBannerTag);
    if (data().couldGetNobilityReward) {
        banner->runAction(
            repeatForever(sequence(tintTo(kBannerSeconds, kBannerBright), tintTo(kBannerSeconds, kBannerDim))),
            kBannerTag);
        nobility_->setEnabled(true);
        loop(nobility_);
    } else {
        banner->setColor(kBannerRest);
        nobility_->setEnabled(false);
        nobility_->skeleton()->setAnimation(0, "budong", false);
    }
}

void CityTopBar::refreshMonthCardState() {
    loop(monthCard_, data().isBuyMonthCard && data().isGetMonthReward ? "animation2" : "animation");
}

void CityTopBar::refreshNationalState() {
    const auto buttons = bars::nationalWarButtons(nationalWar(), now());
    const int function = bars::nationalFunctionCode(buttons);
    if (function != 0) {
        Widget* holder = child(left("pnl_scale_national_function/pnl_national_function"));
        if (nationalFunction_) nationalFunction_->removeFromParent();
        nationalFunction_ =
            addSpine(*holder, fmt::format("national_war/{}", kFunctionClips[function]), kFunctionScale, kWarPosition);
        nationalFunction_->setWidgetsize(holder->size());
        nationalFunction_->setTapListener(routes::showNationalWarFunction);
        loop(nationalFunction_);
    }
    nationalFunctionShown_ = function;
    Widget* holder = child(left("pnl_scale_national_enter/pnl_national_enter"));
    if (nationalEntry_) nationalEntry_->removeFromParent();
    nationalEntry_ = addSpine(*holder, "national_war/nwar_enter", kWarEntryScale, kWarPosition);
    nationalEntry_->setWidgetsize(holder->size());
    nationalEntry_->setTapListener(routes::showNationalWarMain);
    nationalEntryState_ = 0;
    refreshNationalEnterShowState();
}

void CityTopBar::refreshNationalEnterShowState() {
    const int state = bars::nationalEntryState(nationalWar(), now());
    if (state == nationalEntryState_) return;
    nationalEntryState_ = state;
    loop(nationalEntry_, kEntryClips[state]);
}

// ---- The promoted pack and the pay information

void CityTopBar::offerPayInfoAndRename() {
    DataManager& state = data();
    if (Settings::kRenameOffered.get()) {
        const std::int64_t last = Settings::kGoldOfferTime.get();
        if (last == -1 && !isInGuideOrScoreState()) Settings::kGoldOfferTime.set(static_cast<int>(now()));
        if (last + kRenamePromptAfter < now() && state.showLoginPending && !isInGuideOrScoreState()) {
            Settings::kGoldOfferTime.set(static_cast<int>(now()));
            showPromotionWhenPaid_ = true;
            state.payInfoPending = false;
            requestPayInfo(true);
        } else if (state.payInfoPending) {
            state.payInfoPending = false;
            requestPayInfo(true);
        } else {
            shopSecondsLeft_ = bars::promotionSecondsLeft(loadPromotion(), now());
            refreshPromoteItem();
        }
        return;
    }
    if (!GuideManager::getInstance().isGuideState() &&
        GuideManager::getInstance().getSavedStep() > kRenameAfterGuideStep && !state.userRenamed &&
        ViewController::getInstance().getDialogCount() == 0) {
        routes::showChangeUserName();
        Settings::kRenameOffered.set(true);
    }
    requestPayInfo(false);
}

void CityTopBar::requestPayInfo(bool busy) {
    request(VTProtocol::User::GetPayInfoRequest{},
            [this](const VTProtocol::User::GetPayInfoResponse& reply) { onPayInfo(reply.moneyShopList); },
            {.busy = busy, .timesOut = true, .onFailure = [this] { payRequestPending_ = false; }});
}

void CityTopBar::onPayInfo(const std::vector<CfgMoneyShop>& packs) {
    bars::PromotionState promotion = loadPromotion();
    const bars::PromotionChoice choice =
        bars::choosePromotedPack(CountryUtil::getCountryMoneyItems(packs), now(), promotion, kGameDice);
    savePromotion(promotion);
    if (choice.hasOwnExpiry) data().shopPromotePending = true;
    if (choice.pack) {
        if (showPromotionWhenPaid_) {
            showPromotionWhenPaid_ = false;
            ViewController::getInstance().removeAllDialogs();
            routes::showPromotedPack(*choice.pack, child("pnl_shop_scale_pnl")->convertToWorldSpace({}));
        }
        Settings::kGoldOfferIcon.set(choice.pack->icon);
        Settings::kGoldOfferId.set(choice.pack->id);
    } else {
        data().goldShopExpireTime = 0;
    }
    refreshPromoteItem();
    payRequestPending_ = false;
}

void CityTopBar::refreshPromoteItem() {
    shopSecondsLeft_ = bars::promotionSecondsLeft(loadPromotion(), now());
    if (data().goldShopExpireTime - now() < 1 || shopSecondsLeft_ < 1) shopSecondsLeft_ = 0;
    setShown("pnl_shop_scale_pnl", shopSecondsLeft_ > 0);
    if (shopSecondsLeft_ == 0) return;

    Widget* holder = child("pnl_shop_scale_pnl/pnl_shop");
    if (promotion_) promotion_->removeFromParent();
    setShown("pnl_shop_scale_pnl/pnl_shop/lbl_time", false);
    MemPromoteSpineConfig config =
        PromoteSpineManager::getInstance().getConfigBySpineId(Settings::kGoldOfferIcon.getOr(data().goldShopIcon));
    if (!hasSkeletonFiles(config.name)) {
        const MemPromoteSpineConfig fallback = PromoteSpineManager::getInstance().getConfigBySpineId(1);
        config = {.name = "huodong",
                  .positionX = fallback.positionX,
                  .positionY = fallback.positionY,
                  .width = fallback.width,
                  .height = fallback.height};
    }
    promotion_ = addSpine(*holder, config.name, 1, {config.positionX, config.positionY}, kPromotionZ);
    promotion_->setWidgetsize({config.width, config.height});
    promotion_->setAnchorPoint({0.5f, 0.5f});
    promotion_->setTapListener([this] { onTapPromotion(); });
    loop(promotion_);
    setShown("pnl_shop_scale_pnl/pnl_shop/lbl_time", true);
}

void CityTopBar::updateTime() {
    if (onlineSecondsLeft_ > 0) {
        onlineSecondsLeft_ = std::max<std::int64_t>(data().nextOnlineRewardTime - now(), 0);
        setText("pnl_back_scale_pnl/lbl_time", countdown(onlineSecondsLeft_));
        if (onlineSecondsLeft_ == 0) {
            refreshOnlineBox();
        }
    }
    const bars::PromotionState promotion = loadPromotion();
    shopSecondsLeft_ = bars::promotionSecondsLeft(promotion, now());
    if (shopSecondsLeft_ > kLongCountdown) {
        setText("pnl_shop_scale_pnl/pnl_shop/lbl_time", TimeUtil::getDurationStringSeconds(shopSecondsLeft_));
    } else if (shopSecondsLeft_ < 1) {
        shopSecondsLeft_ = 0;
    } else {
        setText("pnl_shop_scale_pnl/pnl_shop/lbl_time", countdown(shopSecondsLeft_));
    }
    const std::int64_t cycleLeft = bars::promotionCycleSeconds(promotion.topCyclePrice) + promotion.cycleStart - now();
    if (cycleLeft <= 0 && !payRequestPending_ && !isInGuideOrScoreState()) {
        payRequestPending_ = true;
        requestPayInfo(false);
    }
}

void CityTopBar::onTapPromotion() {
    showPromotionWhenPaid_ = true;
    requestPayInfo(true);
}

// ---- The other requests

void CityTopBar::requestLoginShowInfo(bool busy) {
    request(VTProtocol::Event::GetLoginShowInfoRequest{}, [this] { refreshShowLogin(); },
            {.busy = busy, .timesOut = true});
}

void CityTopBar::requestHeroDetail(int heroId, bool busy) {
    request(VTProtocol::Office::GetHeroDetailRequest{.hid = heroId},
            [this](const VTProtocol::Office::GetHeroDetailResponse& reply) { onHeroDetail(reply.hero); },
            {.busy = busy, .timesOut = true, .onFailure = [this] {
                 // Without a reply the reminder takes taps again, or it would stay dead.
                 openHeroWhenReplied_ = false;
                 setUsable("img_hero_back/btn_remind_hero", true);
             }});
}

void CityTopBar::onHeroDetail(const MemHero& hero) {
    constexpr int kBusyHeroState = 2;
    if (hero.state >= kBusyHeroState) {
        setShown("img_hero_back", false);
    } else {
        storedHero_ = hero;
        setShown("img_hero_back", true);
    }
    if (!openHeroWhenReplied_) return;
    openHeroWhenReplied_ = false;
    setUsable("img_hero_back/btn_remind_hero", true);
    routes::showHeroDetail(storedHero_, child("img_hero_back")->convertToWorldSpace({}));
}

void CityTopBar::onTapHeroReminder() {
    setUsable("img_hero_back/btn_remind_hero", false);
    openHeroWhenReplied_ = true;
    requestHeroDetail(storedHero_.hid, true);
}

void CityTopBar::onTapTask() {
    if (data().taskIcon != 0) return routes::showFoodUse();
    guideSignal("touch_top_task_button");
    TaskGuideManager::getInstance().onTouchTaskButton();
    routes::showTasks();
}

void CityTopBar::onTapTaskSummary() {
    GuideManager& guide = GuideManager::getInstance();
    if (guide.isGuideState()) {
        if (std::ranges::find(kSummaryGuideSteps, guide.getCurrentStep()) != kSummaryGuideSteps.end()) {
            guideSignal("touch_task_summary_panel");
        }
        return;
    }
    if (TaskGuideManager::getInstance().needHandleTouchSummary(shownTaskId_)) {
        return TaskGuideManager::getInstance().onTouchTaskSummary(shownTaskId_);
    }
    if (shownTaskId_ >= 1) routes::showTaskDetail(shownTaskId_);
}

bool CityTopBar::isInGuideOrScoreState() const {
    return GuideManager::getInstance().isGuideState() || isAnyScoreLayerExist();
}

// ---- The tutorial

void CityTopBar::gatherGuideEffectButtons() {
    for (const char* name : kGuideButtons) {
        if (Widget* button = findNamed(*this, name)) guideButtons_.push_back(button);
    }
}

void CityTopBar::hideGuideEffectButtons() {
    if (!GuideManager::getInstance().isGuideState()) return;
    guideButtonsShown_ = false;
    for (Widget* button : guideButtons_) button->setScale(0);
}

void CityTopBar::showGuideEffectButtons() {
    constexpr float kDelay = 1.f / 15;
    constexpr float kGrowSeconds = 0.2333f;
    constexpr float kSettleSeconds = 0.1667f;
    constexpr float kOvershoot = 1.1f;
    constexpr float kFlashBrightness = 1.5f;
    guideButtonsShown_ = true;
    updatePerSecond();
    for (Widget* button : guideButtons_) {
        button->stopActionByTag(kPopTag);
        button->setScale(0);
        button->setOpacity(0);
        button->runAction(sequence(delay(kDelay), scaleTo(kGrowSeconds, kOvershoot), scaleTo(kSettleSeconds, 1)),
                          kPopTag);
        button->runAction(sequence(delay(kDelay), fadeIn(kGrowSeconds)));
        button->runAction(sequence(delay(kDelay), create<ChangeBrightnessAction>(kGrowSeconds, 1.f, kFlashBrightness),
                                   create<ChangeBrightnessAction>(kSettleSeconds, kFlashBrightness, 1.f)));
        if (Node* parent = button->parent()) {
            auto* flash = create<GuideScaleEffect>();
            if (!flash) continue;
            flash->setPosition(button->position());
            parent->addChild(flash, button->zOrder() + 1);
            flash->show();
        }
    }
}

void CityTopBar::showArrow(const MemTaskGuideConfig&) {
    arrow_->setVisible(true);
    showRewardArrow();
}

void CityTopBar::hideArrow() {
    arrow_->setVisible(false);
}

void CityTopBar::showRewardArrow() {
    if (!arrow_) return;
    const MemTaskItemInfo task = data().getRecommendTaskItem();
    arrow_->setPosition(task.state == MemTaskItemInfo::kStateFinished ? kArrowAtReward : kArrowAtSummary);
}
