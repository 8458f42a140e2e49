/*
 * Drives the left column of entry buttons in the city's top bar and the separate events entry:
 * which show, where they stand and what their labels count down to. Events and the login
 * information copy facts from the stores into told_; shownAt turns those facts and a time into one
 * flag per row of kLeftEntries, and layOut applies the flags and restacks the column. build must
 * run first, as it finds the widgets and registers the listeners. Until applyShowLogin sets
 * applied_, events update told_ without laying out the column. tick then follows the clock, since
 * some entries open or close with no event to announce it.
 */
#include "features/hud/bars/CityTopEntries.h"

#include <array>

#include "app/events/Alliance.h"
#include "app/events/City.h"
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/EventUtil.h"
#include "data/OneYearEventDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/PromoteSpineManager.h"
#include "features/hud/bars/TopBarDialogs.h"
#include "handlers/asks/Player.h"
#include "protocol/Shop.h"
#include "routes/Alliance.h"
#include "routes/Events.h"
#include "routes/NationalWar.h"
#include "routes/Player.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"
#include "ui/widgets/Tweens.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// Where the column's own layout counts its y from. Our top bar spans the whole screen from its foot, so the column's
/// heights (40 at its lowest, 606 at its top) are lifted by this much: it stands clear of the events' banner below it,
/// and its top of the news strip above.
constexpr float kColumnBase = 440;
constexpr int kHiddenChildTag = 100;
constexpr float kSnapSeconds = 0.3f;
// In seconds, one day. updateEvent counts down a remainder up to and including this value, and
// switches to the duration text from 86401 on.
constexpr std::int64_t kLongCountdown = 86'400;
constexpr float kGoalPulseSeconds = 0.8f;
constexpr float kGoalBrightness = 2;
// Marks the goal's pulse among the node's actions, so that it can be stopped or replaced by tag
// alone.
constexpr int kGoalPulseTag = 3;

constexpr float kFunctionScale = 0.75f;
constexpr float kWarEntryScale = 0.9f;
constexpr Vec2 kWarPosition{55, 56};
constexpr float kHeroSaleScale = 0.85f;

constexpr const char* kLotteryHolder = "pnl_spin_scale_pnl/pnl_spin";
constexpr float kLotteryScale = 0.51f;
constexpr Vec2 kLotteryPosition{55, 33};
constexpr Size kLotterySize{130, 90};
constexpr Size kCardTouchSize{94, 60};

// One slot of the column: the rule that decides whether it shows, its widget's name inside the
// column, and the vertical room it takes when shown.
struct LeftEntryRow {
    bars::LeftEntry entry;
    const char* name;
    float height;
};

// The row index ties three arrays together: entries_[i], shown_[i] and kLeftEntries[i] must mean
// the same entry. A new entry needs both a larger kLeftEntryCount and a row here; a missing row
// would still compile, but leave a null name that build turns into a path.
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

/// The entries drawn by skeletons, each in its holder.
struct EntrySpine {
    // Path from the bar's root, not from the column, because the events entry lies outside the
    // column.
    std::string holder;
    const char* skeleton;
    float scale;
    Vec2 position;
    void (*open)();
    // False for the two sign-in entries, whose loops applyShowLogin starts once it knows that
    // there is something to sign for.
    bool loops = true;
    // Takes the holder's size as the button's size. It is applied after touchSize, so it would win
    // if a row set both.
    bool sizedToHolder = false;
    // A width of 0 means that no size of its own was given, and the button is not resized by this
    // field.
    Size touchSize{};
    // The member that keeps the button for later clip changes, or null when nothing needs to reach
    // it after binding.
    SpineButton* CityTopEntries::*kept = nullptr;
};

// Builds a path through the column: "btn_goal" becomes "pnl_left_btns/btn_goal".
std::string left(std::string_view entry) {
    return "pnl_left_btns/" + std::string(entry);
}

}  // namespace

// Runs once per object, before any other method: entries_ is appended to and never cleared, so a
// second run would break its match with kLeftEntries. bar_ is set first because bindSpines and
// listenToEvents work through it.
void CityTopEntries::build(GameWidget& bar) {
    bar_ = &bar;
    column_ = bar.child<ScrollView>("pnl_left_btns");
    if (Node* hidden = column_->childByTag(kHiddenChildTag)) hidden->setVisible(false);
    for (const LeftEntryRow& row : kLeftEntries) {
        entries_.push_back(bar.child(left(row.name)));
        // Enabled doubles as the "takes part in the layout" flag that layoutLeftButtons reads, so
        // everything starts out of the layout until layOut decides.
        entries_.back()->setEnabled(false);
    }
    goal_ = bar.child(left("btn_goal"));
    heroHolder_ = bar.child(left("pnl_hero_scale_pnl/pnl_hero"));
    anniversaryHolder_ = bar.child(left("pnl_oneyear_event_scale_pnl/pnl_event"));
    nationalEntryHolder_ = bar.child(left("pnl_scale_national_enter/pnl_national_enter"));
    nationalFunctionHolder_ = bar.child(left("pnl_scale_national_function/pnl_national_function"));
    bar.child("pnl_event_scale_pnl/lbl_time");
    bindSpines();
    bar.onTap(left("btn_union"), routes::showUnionBenefit);
    bar.onTap(left("btn_goal"), routes::showTargets);
    bar.onTap(left("btn_bind_benefit"), routes::showBindBenefit);
    bar.onTap(left("btn_help"), [] { openDialog<MainCityTopHelpDialog>(); });
    listenToEvents();
}

// Creates the skeletons whose look is known at build time. The hero sale, the anniversary and the
// national war depend on data told later, so refreshHeroSale, applyShowLogin and
// refreshNationalState create theirs.
void CityTopEntries::bindSpines() {
    const EntrySpine entrySpines[] = {
        {left("pnl_sign_scale_pnl/pnl_sign"),
         "qiandao",
         0.85f,
         {55, 55},
         routes::showSign,
         false,
         true,
         {},
         &CityTopEntries::sign_},
        {left("pnl_newcommer_sign_scale_pnl/pnl_newcommer_sign"),
         "7days",
         0.5f,
         {55, 55},
         routes::showNewcomerSign,
         false,
         false,
         {},
         &CityTopEntries::newcomerSign_},
        {"pnl_event_scale_pnl/pnl_event",
         "huodongrukou",
         1,
         {64, 49},
         routes::showEvents,
         true,
         true,
         {},
         &CityTopEntries::events_},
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
         &CityTopEntries::monthCard_},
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
        Widget* holder = bar_->child(entry.holder);
        SpineButton* button = bars::addSpine(*holder, entry.skeleton, entry.scale, entry.position);
        if (entry.touchSize.width > 0) button->setWidgetsize(entry.touchSize);
        if (entry.sizedToHolder) button->setWidgetsize(holder->size());
        if (entry.loops) bars::loop(button);
        button->setTapListener(entry.open);
        if (entry.kept) this->*entry.kept = button;
    }
    // takeMonthCard compares the wanted clip with this name and restarts the loop only when they
    // differ.
    monthCardClip_ = "animation";
    refreshEventsAnimation();

    // The skeleton is picked once, here, by the table's type; refreshLottery later changes just
    // its visibility and clip. It starts hidden because told_ has no lottery facts yet.
    lottery_ = bars::addSpine(*bar_->child(left(kLotteryHolder)),
                              playerStore().turnTableType != 0 ? "tongyong_chouma" : "chouma", kLotteryScale,
                              kLotteryPosition);
    lottery_->skeleton()->setSkin("default");
    lottery_->setAnchorPoint({0.5f, 0.5f});
    lottery_->setWidgetsize(kLotterySize);
    lottery_->setVisible(false);
    lottery_->setTapListener(routes::showLottery);
    bar_->child<Label>(left(std::string(kLotteryHolder) + "/lbl_free"))->setFontStyle(FontStyle::Outline);
}

// Binds an event to one of the take methods, then lays the column out with the new facts. Before
// applyShowLogin the layout is skipped: the fact is stored all the same, and applyShowLogin reads
// everything again before its own first layout.
template <class Event>
void CityTopEntries::follow(void (CityTopEntries::*take)()) {
    bar_->listen<Event>([this, take] {
        (this->*take)();
        if (applied_) layOut(serverSeconds());
    });
}

void CityTopEntries::listenToEvents() {
    follow<SignInsChanged>(&CityTopEntries::takeSignIns);
    follow<TargetStepChanged>(&CityTopEntries::takeTargetStep);
    follow<HeroSalesChanged>(&CityTopEntries::takeHeroSales);
    // Finishing a building and changing its kind can both alter whether the city has an Office,
    // which the two hero sales depend on.
    follow<BuildingWorkFinished>(&CityTopEntries::takeRecruitHall);
    follow<BuildingKindChanged>(&CityTopEntries::takeRecruitHall);
    follow<EventTimesChanged>(&CityTopEntries::takeEventTimes);
    follow<MonthCardChanged>(&CityTopEntries::takeMonthCard);
    follow<LotteryChanged>(&CityTopEntries::takeLottery);
    follow<HasUnionOnceChanged>(&CityTopEntries::takeHasUnionOnce);
    follow<FirstTopupChanged>(&CityTopEntries::takeFirstTopup);
    follow<TopBarHelpHidden>(&CityTopEntries::takeHelp);
    follow<NationalWarChanged>(&CityTopEntries::takeNationalWar);
    // The union position shares the war's handler, so the war is read again after either change.
    follow<UnionPositionChanged>(&CityTopEntries::takeNationalWar);
    // Hides the entry at once. This handler leaves told_ and the spacing of the other entries
    // alone; those follow with SignInsChanged.
    bar_->listen<SignedIn>([this] {
        asks::noteSignedIn();
        bar_->setShown(left("pnl_sign_scale_pnl"), false);
    });
    bar_->listen<NewcomerSignedIn>([this] {
        asks::noteNewcomerSignedIn();
        bar_->setShown(left("pnl_newcommer_sign_scale_pnl"), false);
    });
    // Reads the table's type from the store rather than from told_, so it does not depend on
    // LotteryChanged having arrived first. The free label goes and the skeleton stands still, as
    // the turn has been used.
    bar_->listen<LotteryPlayed>([this] {
        const bool shown = playerStore().turnTableType != 0;
        bar_->setShown(left("pnl_spin_scale_pnl"), shown);
        lottery_->setVisible(shown);
        bar_->setShown(left("pnl_spin_scale_pnl/pnl_spin/lbl_free"), false);
        bars::stand(lottery_);
    });
    bar_->listen<TargetReached>([this] { pulseGoal(); });
    bar_->listen<TargetRewardCollected>([this] {
        // Stopping the action leaves the brightness wherever the pulse had brought it, anywhere
        // from 1 to 2, so it has to be set back by hand.
        goal_->stopActionByTag(kGoalPulseTag);
        goal_->setBrightness(1);
    });
    bar_->listen<EventListOpened>([this] { refreshEventsAnimation(); });
}

void CityTopEntries::pulseGoal() {
    // Drops a running pulse first, because both TargetReached and applyShowLogin may start one,
    // and two at once would fight over the brightness. One cycle lasts 1.6 seconds: 0.8 up from 1
    // to 2, and 0.8 back.
    goal_->stopActionByTag(kGoalPulseTag);
    auto* brighten = create<ChangeBrightnessAction>(kGoalPulseSeconds, 1.f, kGoalBrightness);
    goal_->runAction(repeatForever(sequence(brighten, brighten->reverse())), kGoalPulseTag);
}

// ---- The login's show information

void CityTopEntries::applyShowLogin() {
    const PlayerStore& state = playerStore();
    // Must come first: the national war's refresh and the layout below read told_, not the stores.
    takeAll();
    refreshHeroSale();
    // May run more than once, so the anniversary's skeleton is created only the first time, with
    // the look of the event type known then.
    if (!anniversary_) {
        const MemOneYearEventConfig look =
            OneYearEventDataManager::getInstance().getConfigByType(state.oneYearEventType);
        anniversary_ = bars::addSpine(*anniversaryHolder_, look.name, look.scale, {look.positionX, look.positionY});
        anniversary_->setTapListener(routes::showAnniversary);
        bars::loop(anniversary_);
    }
    if (!state.isSignToday) bars::loop(sign_);
    if (bars::isNewcomerSignOpen(state.newComerSignInfo.signCount, state.newComerSignInfo.maxSignCount,
                                 state.newComerSignInfo.todayIsSign)) {
        bars::loop(newcomerSign_);
    }
    if (state.isAllTargetFinish) pulseGoal();
    refreshMonthCardState();
    refreshNationalState();
    // From here on events lay out the column themselves. During a first run takeLottery and
    // takeNationalWar still saw false and skipped their visuals, which is why the national war is
    // refreshed explicitly above and the lottery below.
    applied_ = true;
    refreshLottery();
    layOut(serverSeconds());
}

// ---- What the column was told

void CityTopEntries::takeAll() {
    takeSignIns();
    takeTargetStep();
    takeHeroSales();
    takeRecruitHall();
    takeEventTimes();
    takeMonthCard();
    takeLottery();
    takeHasUnionOnce();
    takeFirstTopup();
    takeHelp();
    takeNationalWar();
}

void CityTopEntries::takeSignIns() {
    const PlayerStore& state = playerStore();
    told_.signedToday = state.isSignToday;
    told_.newcomerSignOpen = bars::isNewcomerSignOpen(
        state.newComerSignInfo.signCount, state.newComerSignInfo.maxSignCount, state.newComerSignInfo.todayIsSign);
}

void CityTopEntries::takeTargetStep() {
    told_.targetStep = playerStore().targetStep;
}

void CityTopEntries::takeHeroSales() {
    const PlayerStore& state = playerStore();
    // Looks for the sale's picture on disk only when the hero changes or the last look failed. A
    // picture found once is not checked again, while a missing one is retried with each call. The
    // comparison needs the old id, so it has to precede the assignment below.
    if (state.heroSaleId != told_.heroSaleId || !told_.heroSaleAdFound) {
        told_.heroSaleAdFound = Director::get().files().exists(
            fmt::format("KarthaneUI/salehero_ui/sale_super_hero_ad_{}.jpg", state.heroSaleId));
    }
    told_.heroSaleId = state.heroSaleId;
    told_.heroSaleEnd = state.heroSaleEndTime;
    told_.heroSaleBought = state.heroSaleBought;
    told_.oldHeroSale = state.hasOldHeroSale != 0;
    told_.oldHeroSaleEnd = state.oldHeroSaleEndTime;
}

void CityTopEntries::takeRecruitHall() {
    told_.recruitHall = cityStore().getFirstBuildingInCity(BuildingKind::Office) != nullptr;
}

void CityTopEntries::takeEventTimes() {
    const PlayerStore& state = playerStore();
    told_.anniversary = state.oneYearEventIsShow;
    told_.bossStart = state.bossEventStartTime;
    told_.bossEnd = state.bossEventEndTime;
    told_.artifactStart = state.artifactEventStartTime;
    told_.artifactEnd = state.artifactEventEndTime;
    told_.eventTimes = state.eventTimeList;
}

void CityTopEntries::takeMonthCard() {
    // The entry stays for a player who already owns the card, even when it is no longer on sale,
    // so that its state can still be seen.
    told_.monthCard = playerStore().monthCardOnSale || playerStore().isBuyMonthCard;
    if (monthCard_ &&
        bars::monthCardClip(playerStore().isBuyMonthCard, playerStore().isGetMonthReward) != monthCardClip_) {
        refreshMonthCardState();
    }
}

void CityTopEntries::takeLottery() {
    told_.freeLottery = playerStore().turnPlayFree;
    told_.lotteryType = playerStore().turnTableType;
    if (applied_) refreshLottery();
}

void CityTopEntries::takeHasUnionOnce() {
    told_.hasUnionOnce = playerStore().hasUnionOnce;
}

void CityTopEntries::takeFirstTopup() {
    told_.firstTopup = EventUtil::showFirstTopup();
}

void CityTopEntries::takeHelp() {
    told_.help = Settings::kShowTopBarHelp.get();
}

void CityTopEntries::takeNationalWar() {
    // Keeps the war itself rather than its buttons, because the buttons depend on the time and are
    // worked out anew from it each second.
    told_.war = nationalWar::currentWar();
    if (applied_) refreshNationalFunction(serverSeconds());
}

void CityTopEntries::refreshHeroSale() {
    // The new sale may have another hero with another skeleton, so the old one is removed rather
    // than reused.
    if (heroSale_) heroSale_->removeFromParent();
    const MemHeroSpineConfig hero = PromoteSpineManager::getInstance().getConfigByHeroId(playerStore().heroSaleId);
    heroSale_ = bars::addSpine(*heroHolder_, hero.name, kHeroSaleScale, {hero.positionX, hero.positionY});
    heroSale_->setWidgetsize(heroHolder_->size());
    // Falls back to "animation" when the skeleton has no clip of the configured name.
    bars::loop(heroSale_,
               heroSale_->skeleton()->hasAnimation(hero.animation) ? std::string_view(hero.animation) : "animation");
    // The sale's details are fetched on each tap, for the city current at that moment, and the
    // dialog opens from the reply.
    heroSale_->setTapListener([this] {
        bar_->request(
            VTProtocol::Shop::GetSaleHeroInfoRequest{.cityId = cityStore().getCurrentCityId()},
            [](const VTProtocol::Shop::GetSaleHeroInfoResponse& reply) { routes::showSaleHero(reply.saleHero); });
    });
    // Each colour part is narrowed to one byte, so the configured values have to lie between 0 and
    // 255.
    bar_->setTextColor(left("pnl_hero_scale_pnl/lbl_time"),
                       {static_cast<std::uint8_t>(hero.colorR), static_cast<std::uint8_t>(hero.colorG),
                        static_cast<std::uint8_t>(hero.colorB)});
}

void CityTopEntries::refreshMonthCardState() {
    monthCardClip_ = bars::monthCardClip(playerStore().isBuyMonthCard, playerStore().isGetMonthReward);
    bars::loop(monthCard_, monthCardClip_);
}

// Rebuilds both national war skeletons from told_.war and the present time. The function's
// skeleton is replaced only when there is a function to show; with code 0 the old one stays in its
// holder, and the layout's flags decide whether that holder takes part.
void CityTopEntries::refreshNationalState() {
    const auto buttons = nationalWar::mainShowButtons(told_.war, serverSeconds());
    const int function = bars::nationalFunctionCode(buttons);
    if (function != 0) {
        if (nationalFunction_) nationalFunction_->removeFromParent();
        nationalFunction_ = bars::addSpine(*nationalFunctionHolder_,
                                           fmt::format("national_war/{}", bars::kNationalFunctionSkeletons[function]),
                                           kFunctionScale, kWarPosition);
        nationalFunction_->setWidgetsize(nationalFunctionHolder_->size());
        nationalFunction_->setTapListener(routes::showNationalWarFunction);
        bars::loop(nationalFunction_);
    }
    nationalFunctionShown_ = function;
    if (nationalEntry_) nationalEntry_->removeFromParent();
    nationalEntry_ = bars::addSpine(*nationalEntryHolder_, "national_war/nwar_enter", kWarEntryScale, kWarPosition);
    nationalEntry_->setWidgetsize(nationalEntryHolder_->size());
    nationalEntry_->setTapListener(routes::showNationalWarMain);
    // A new skeleton has no clip from us yet. Going back to 0 makes the comparison in
    // refreshNationalEnterShowState fail for any other state, so the clip starts even if the war's
    // state is the same as before the rebuild.
    nationalEntryState_ = 0;
    refreshNationalEnterShowState();
}

void CityTopEntries::refreshNationalEnterShowState() {
    const int state = bars::nationalEntryState(told_.war, serverSeconds());
    if (state == nationalEntryState_) return;
    nationalEntryState_ = state;
    bars::loop(nationalEntry_, bars::kNationalEntryClips[state]);
}

// ---- Every second

void CityTopEntries::tick(std::int64_t now) {
    refreshLabels(now);
    refreshNationalFunction(now);
    // Compares flags first, so the column is restacked only in the second when an entry appears or
    // disappears, not on each tick.
    if (shownAt(now) != shown_) layOut(now);
}

// Joins the stored facts with the time. The ends differ by one second: with an end of 1000, the
// hero sale is closed at 1000, while the old hero sale is still open then and closes at 1001.
bars::LeftColumnFacts CityTopEntries::factsAt(std::int64_t now) const {
    return {
        .targetStep = told_.targetStep,
        .nationalWar = nationalWar::mainShowButtons(told_.war, now),
        .newcomerSignOpen = told_.newcomerSignOpen,
        .signedToday = told_.signedToday,
        .heroSaleOpen = told_.heroSaleEnd > now && !told_.heroSaleBought && told_.recruitHall && told_.heroSaleAdFound,
        .anniversary = told_.anniversary,
        .bossRunning = now < told_.bossEnd,
        .artifactAnnounced = told_.artifactStart >= 1,
        .oldHeroSaleOpen = told_.oldHeroSale && told_.oldHeroSaleEnd >= now && told_.recruitHall,
        .monthCard = told_.monthCard,
        .freeLottery = told_.freeLottery,
        .hasUnionOnce = told_.hasUnionOnce,
        .firstTopup = told_.firstTopup,
        .help = told_.help,
    };
}

// Changes nothing, which lets tick compare its result with shown_ before deciding on a layout.
CityTopEntries::Shown CityTopEntries::shownAt(std::int64_t now) const {
    const bars::LeftColumnFacts facts = factsAt(now);
    Shown shown{};
    for (std::size_t i = 0; i < kLeftEntries.size(); ++i)
        shown[i] = bars::isLeftEntryShown(kLeftEntries[i].entry, facts);
    return shown;
}

// The order matters: layoutLeftButtons stacks whatever is enabled, so the flags must be set before
// it runs.
void CityTopEntries::layOut(std::int64_t now) {
    shown_ = shownAt(now);
    for (std::size_t i = 0; i < kLeftEntries.size(); ++i) entries_[i]->setEnabled(shown_[i]);
    refreshLabels(now);
    layoutLeftButtons();
}

/// The national war's function changes with its stage and time, and the entry's clip when the battle starts or ends.
void CityTopEntries::refreshNationalFunction(std::int64_t now) {
    const auto warButtons = nationalWar::mainShowButtons(told_.war, now);
    const int function = bars::nationalFunctionCode(warButtons);
    const bool battling = warButtons.contains(NationalWarMainButton::Battling);
    // Code 0 alone does not trigger a rebuild, since there is no skeleton to change to. The start
    // or end of a battle does, even with the same function, because the entry's clip depends on
    // it.
    if ((function != 0 && function != nationalFunctionShown_) || battling != nationalBattlingSeen_) {
        nationalBattlingSeen_ = battling;
        refreshNationalState();
    }
}

void CityTopEntries::refreshLabels(std::int64_t now) {
    bar_->setText(left("pnl_hero_old_scale_pnl/lbl_time"), bars::countdown(told_.oldHeroSaleEnd - now));
    bar_->setText(left("pnl_hero_scale_pnl/lbl_time"), bars::countdown(told_.heroSaleEnd - now));
    // With a start of 100 and an end of 200, the label counts 50 at time 50, up to the start, and
    // 50 again at time 150, up to the end.
    bar_->setText(left("pnl_boss_event_scale_pnl/lbl_time"),
                  bars::countdown(now < told_.bossStart ? told_.bossStart - now : told_.bossEnd - now));
    // The ended text is the default, and is replaced while the event is still to come or running.
    std::string artifact = tr("crossserver_ui_lbl_ended_title");
    if (now < told_.artifactStart) {
        artifact = tr("main_ui_event_time_event_will_start");
    } else if (now < told_.artifactEnd) {
        artifact = bars::countdown(told_.artifactEnd - now);
    }
    bar_->setText(left("pnl_artifact_event_scale_pnl/lbl_time"), artifact);
    bar_->setText(left("pnl_scale_national_enter/lbl_time"), bars::nationalWarTimeText(told_.war, now));
}

void CityTopEntries::refreshLottery() {
    // A free turn takes precedence over the table's type. Without one, a non-zero type leaves the
    // skeleton visible but still and without its free label, and type 0 hides it.
    if (told_.freeLottery) {
        lottery_->setVisible(true);
    } else if (told_.lotteryType != 0) {
        lottery_->setVisible(true);
        bars::stand(lottery_);
        bar_->setShown(left("pnl_spin_scale_pnl/pnl_spin/lbl_free"), false);
    } else {
        lottery_->setVisible(false);
    }
}

// Stacks the enabled entries without gaps for the others. heights and shown are filled in step, so
// layout.centres[i] belongs to shown[i], which is not the same index as in kLeftEntries once an
// entry is skipped.
void CityTopEntries::layoutLeftButtons() {
    std::vector<float> heights;
    std::vector<Widget*> shown;
    for (std::size_t i = 0; i < kLeftEntries.size(); ++i) {
        if (!entries_[i]->isEnabled()) continue;
        heights.push_back(kLeftEntries[i].height);
        shown.push_back(entries_[i]);
    }
    const bars::LeftColumnLayout layout = bars::layoutLeftColumn(heights, column_->size().height);
    column_->setSize({column_->size().width, layout.viewHeight});
    column_->setInnerSize({column_->size().width, layout.innerHeight});
    column_->setPositionY(kColumnBase + layout.y);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setPositionY(layout.centres[i]);
    // Kept for snap, which must work with the boundaries of the layout now on screen.
    snapBoundaries_ = layout.boundaries;
}

// Brings a column that came to rest between two entries to a boundary. It leaves the column alone
// while a finger holds it or it is still scrolling, so it does not pull against the player or its
// own earlier scroll.
void CityTopEntries::snap() {
    if (column_->isPressed() || column_->isAutoScrolling()) return;
    const float view = column_->size().height;
    const float inner = column_->innerSize().height;
    const float offset = column_->innerOffset().y;
    // The offset runs from view - inner up to 0. With a view of 400 and an inner height of 700
    // that is -300 to 0; at either end, or when everything fits, there is nothing to snap.
    if (inner <= view || offset <= view - inner || offset >= 0) return;
    // Turns the offset into a distance from the view - inner end: with the same sizes, an offset
    // of -180 gives 120.
    const float scrolled = offset - (view - inner);
    if (const auto percent = bars::leftColumnSnapPercent(snapBoundaries_, scrolled, inner, view)) {
        column_->scrollToPercentVertical(*percent, kSnapSeconds);
    }
}

void CityTopEntries::updateEvent() {
    // Before the login information is applied, told_.eventTimes may still be unfilled, and the
    // label would claim that there is no event.
    if (!applied_) return;
    const std::int64_t now = serverSeconds();
    const MainEventShow show = EventUtil::getMainEventShow(told_.eventTimes, now);
    std::string text;
    switch (show.state) {
        case MainEventShow::State::Running: {
            const std::int64_t timeLeft = show.time - now;
            text = timeLeft > kLongCountdown ? TimeUtil::getDurationStringSeconds(timeLeft) : bars::countdown(timeLeft);
            break;
        }
        case MainEventShow::State::Coming: text = tr("main_ui_event_time_event_will_start"); break;
        case MainEventShow::State::Over: text = tr("main_ui_event_time_event_ended"); break;
        case MainEventShow::State::None: text = tr("main_ui_event_time_no_event"); break;
    }
    bar_->setText("pnl_event_scale_pnl/lbl_time", text);
}

// Stops the entry's loop once the player has seen the anniversary's dialog or the event list. It
// never starts the loop again; bindSpines does that once.
void CityTopEntries::refreshEventsAnimation() {
    if (playerStore().oneYearEventDialogShown || playerStore().eventListOpened) bars::stand(events_);
}
