/*
 * Drives the bar above the world map by joining stored game data, a one-second clock and events to
 * the widgets of a loaded layout. bind builds the parts that the layout lacks, turns the optional
 * entries off and connects taps and events; prepareShow then fills in the current city and state.
 * From there updatePerSecond handles what depends on time, while events drive the troop counters,
 * the enemy panel and the loading spinner. The refresh methods read the stores afresh, and the few
 * remembered codes serve to avoid rebuilding a button or restarting its animation.
 */
#include "features/hud/bars/WorldTopBar.h"

#include <fmt/format.h>

#include "app/events/City.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/NationalWarDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/hud/bars/BarParts.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "handlers/asks/Player.h"
#include "protocol/User.h"
#include "routes/CityAdmin.h"
#include "routes/Events.h"
#include "routes/NationalWar.h"
#include "routes/World.h"
#include "ui/GraphicsUtil.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/SpineButton.h"
#include "ui/widgets/world/GovernRegionButton.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr FrameSeries kSpinnerFrames{"common_ui_icon_loading_{}.png", 10};
// At 0.05 seconds a frame the spinner shows 20 frames a second.
constexpr float kSpinnerFrameSeconds = 0.05f;
constexpr float kSpinnerScale = 0.5f;
/// The spinner's centre, from the loading panel's lower left corner.
constexpr Vec2 kSpinnerPosition{50, 29};
constexpr Vec2 kEntryPosition{55, 56};
constexpr float kEntryScale = 0.9f;
constexpr float kFunctionScale = 0.75f;
constexpr float kEventScale = 0.78f;
constexpr Vec2 kBossPosition{54, 55};
constexpr Vec2 kArtifactPosition = kBossPosition;
constexpr int kEntryZ = 2;
// One above the entry buttons, so that the countdown is drawn over the animation and not under it.
constexpr int kLabelZ = 3;

constexpr const char* kLocationOn = "KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_on.png";
constexpr const char* kLocationOff = "KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_off.png";

bool isFestive() {
    return bars::isFestive("worldtopbar");
}

/// A button drawn by `Animation/<name>`, in the middle of its holder and as large as it.
SpineButton* entryButton(Widget& holder, const std::string& name, float scale, Vec2 position, int z) {
    // The scale goes to the skeleton as it is loaded, while the touch size comes from the holder,
    // so the two can be changed apart.
    auto* button = GameWidget::require<SpineButton>(fmt::format("Animation/{}.json", name),
                                                    fmt::format("Animation/{}.atlas", name), scale);
    button->setWidgetsize(holder.size());
    button->setPosition(position);
    holder.addChild(button, z);
    return button;
}

std::string countdownTo(std::int64_t time) {
    return TimeUtil::formatTimeSecondsToHMS(secondsUntil(time));
}

}  // namespace

// The layout is chosen once, as the bar is made; a bar that already exists keeps its look. bind
// uses the same widget paths for both layouts.
WorldTopBar::WorldTopBar()
    : GameWidget(isFestive() ? "KarthaneUI/game_main_ui_special_world_top.json"
                             : "KarthaneUI/game_main_ui_world_top.json") {}

void WorldTopBar::bind() {
    // This comes before the listeners below, which use the spinner without checking that it
    // exists.
    initLoadingNode();
    enemyPanel_ = child("pnl_enemy");
    enemy_ = require<EnemyInfoEntryPanel>();
    enemy_->prepareShow();
    enemyPanel_->addChild(enemy_);
    // The panel stays off until refreshEnemyPanel finds marches or a war.
    enemyPanel_->setEnabled(false);

    troops_.build(*this, *child("pnl_troop"), *child("pnl_trick"), TroopStatus::CalmTrack::World);
    troops_.setCounters(child<Label>("img_red/lbl_red"), child<Label>("img_green/lbl_green"),
                        child<Label>("img_blue/lbl_blue"));

    Widget* regionHolder = child("pnl_govern_region");
    auto* region = require<GovernRegionButton>();
    // The middle of the holder: one of 120 by 80 gives (60, 40).
    region->setPosition({regionHolder->size().width / 2, regionHolder->size().height / 2});
    region->setName("btn_govern_region");
    // A tap announces that the region is hidden and turns the button off by itself. It comes back
    // with GovernedRegionShown, for which a listener is set below.
    region->setTapListener([region] {
        trigger<GovernedRegionHidden>();
        region->setEnabled(false);
    });
    region->setEnabled(false);
    regionHolder->addChild(region);
    regionButton_ = region;

    national_ = child("imageview_background/pnl_national_enter");
    nationalFunction_ = child("imageview_background/pnl_national_function");
    boss_ = child("imageview_background/pnl_boss_event");
    artifact_ = child("imageview_background/pnl_artifact_event");
    for (Widget* holder : {national_, boss_, artifact_}) child("imageview_background/" + holder->name() + "/lbl_time");
    nationalEntry_ = entryButton(*national_, "national_war/nwar_enter", kEntryScale, kEntryPosition, kEntryZ);
    nationalEntry_->setTapListener(routes::showNationalWarMain);
    auto* boss = entryButton(*boss_, "boss", kEventScale, kBossPosition, kEntryZ);
    boss->skeleton()->setAnimation(0, "animation", true);
    boss->setTapListener(routes::showBossEvent);
    auto* artifact = entryButton(*artifact_, "hammer_rukou", kEventScale, kArtifactPosition, kEntryZ);
    artifact->skeleton()->setAnimation(0, "animation", true);
    artifact->setTapListener(routes::showArtifactEvent);
    // Everything starts turned off, which agrees with functionCode_ starting at 0. The first
    // updatePerSecond turns on what is due.
    for (Widget* holder : {national_, nationalFunction_, boss_, artifact_}) holder->setEnabled(false);
    for (Widget* holder : {national_, boss_, artifact_}) holder->childByName("lbl_time")->setZOrder(kLabelZ);

    refreshLocationToggle(Settings::kShowWorldLocations.get());
    bindButtons();

    listen<WorldBlocksRequested>([this] { spinner_->setVisible(true); });
    listen<WorldBlocksReceived>([this] { spinner_->setVisible(false); });
    // A single change of the queue updates the numbers only. After a full reload the alarm is
    // judged again as well, since the troops it was based on may have gone.
    listenToAll<TroopQueueAdded, TroopQueueRemoved, TroopQueueChanged>([this] { troops_.refreshTroopItem(); });
    listenToAll<QueuesReloaded, TroopQueuesReloaded>([this] {
        troops_.refreshTroopItem();
        troops_.judgeTroopAlarm();
    });
    listen<TrickUsed>([this](int kind, int cityId, int target) { troops_.onTrickUsed(kind, cityId, target); });
    // Opening the buffs counts as having noticed the stratagem, so its glow ends here.
    listen<BufferDialogOpened>([this] { troops_.stopTrickGlow(); });
    listen<UnionTroopCountChanged>([this] { troops_.refreshUnionTroops(); });
    listen<GovernedRegionShown>([this] { regionButton_->setEnabled(true); });
    // These events change what refreshEnemyPanel reads, the number of attacking troops or the
    // state of war, so the panel need not be polled each second.
    listenToAll<EnemyTroopsChanged, EnemyTroopRefreshed, WarDeclared, WarStateChanged, EnemyWarExpired>(
        [this] { refreshEnemyPanel(); });

    setZOrder(0);
    schedule("second", 1, [this](float) { updatePerSecond(); });
}

void WorldTopBar::bindButtons() {
    // The city is looked up at each tap, so the buttons follow a switch of city without being
    // bound again.
    const auto cityTile = [] { return TilePosition::fromTileId(cityStore().getCurrentCityId()); };
    // The search starts from the place last given to setDestLocation, or from (0, 0) before the
    // first call.
    onTap("imageview_background/btn_search", [this] { routes::showWorldSearch(targetX_, targetY_); });
    onTap("imageview_background/btn_goto_original", [] { trigger<WorldMovedToTile>(cityStore().getCurrentCityId()); });
    onTap("imageview_background/btn_toggle_info", [] { trigger<WorldInfoToggled>(); });
    onTap("imageview_background/btn_favorite", routes::showFavorites);
    onTap("imageview_background/btn_switch_city", routes::showSwitchCity);
    onTap("imageview_background/btn_worldmap", [this, cityTile] {
        const TilePosition city = cityTile();
        routes::showWorldMap(city.x, city.y, targetX_, targetY_);
    });
    onTap("panel_loading/btn_toggle_location", [this] {
        // The picture is set from the opposite of the stored setting, read before the event goes
        // out: with locations shown, a tap gives the off picture. The setting itself is not
        // written here.
        refreshLocationToggle(!Settings::kShowWorldLocations.get());
        trigger<WorldLocationsToggled>();
    });
    onTap("imageview_background/btn_monster", routes::showStamina);
    onTap("imageview_background/btn_search_monster", routes::showFindMonster);
}

void WorldTopBar::initLoadingNode() {
    Widget* panel = child("panel_loading");
    child("panel_loading/text_current_location");
    spinner_ = require<ImageView>(kSpinnerFrames.nameAt(0));
    spinner_->setScale(kSpinnerScale);
    spinner_->setName("img_loading");
    panel->addChild(spinner_);
    // From the panel's lower left corner, whatever its anchor: at the left end of the line, level with its text.
    LayoutUtil::layout(*spinner_, LayoutUtil::kCenter, *panel, LayoutUtil::kLeftBottom, kSpinnerPosition);
}

void WorldTopBar::prepareShow() {
    // Only troops in battle start the alarm here, whereas judgeTroopAlarm, used after a reload,
    // also counts those waiting for battle.
    if (queueStore().getTroopQueueCountByState(TroopState::InBattle) >= 1) {
        troops_.startGlowTroopInfo();
    } else {
        troops_.stopGlowTroopInfo();
    }
    setText("imageview_background/btn_switch_city/text_city_name", cityStore().city.name);
    const TilePosition city = TilePosition::fromTileId(cityStore().getCurrentCityId());
    setText("imageview_background/btn_switch_city/text_city_location", bars::tilePositionText(city.x, city.y));
    // The sprite may still run the endless animation of an earlier showing. Stopping it first
    // keeps a second one from running beside it.
    spinner_->sprite()->stopAllActions();
    spinner_->sprite()->runAction(
        repeatForever(animate(GraphicsUtil::createAnimation(kSpinnerFrames, kSpinnerFrameSeconds))));
    // The animation runs on unseen; WorldBlocksRequested and WorldBlocksReceived only switch the
    // visibility.
    spinner_->setVisible(false);
    troops_.refreshTroopItem();
    refreshEnemyPanel();
    // Tells the listeners of this event about attackers that were known before the bar was shown.
    // The bar hears it too and refreshes its enemy panel once more, with the same result.
    if (playerStore().attackTroopCount() > 0) trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
    // The stamina is asked for without the busy display, and its label is written again when the
    // reply comes. Until then the bar shows what the store holds.
    request(VTProtocol::User::getUserPhRequest{}, [this] { refreshStamina(); }, {.busy = false});
    // Run once by hand, so that the entries and countdowns are right at once and not only after
    // the first second.
    updatePerSecond();
}

void WorldTopBar::setDestLocation(int x, int y) {
    // The place is kept as reported, for the search and the world map; only the text below uses
    // the corrected tile.
    targetX_ = x;
    targetY_ = y;
    // The view may report a place off the map: it is shown as the tile id reads it back.
    const TilePosition tile = TilePosition::fromTileId(TilePosition{x, y}.tileId());
    setText("panel_loading/text_current_location", bars::tilePositionText(tile.x, tile.y));
}

void WorldTopBar::refreshLocationToggle(bool shown) {
    // The toggle is looked up in a way that allows for its absence, in which case there is nothing
    // to draw.
    if (auto* toggle = find<Button>("panel_loading/btn_toggle_location")) {
        toggle->loadTextures(shown ? kLocationOn : kLocationOff, "");
    }
}

void WorldTopBar::refreshStamina() {
    const PlayerStore& data = playerStore();
    // With a maximum of 0 there is no sensible text to show, so the label keeps what it has.
    if (data.maxUserPh == 0) return;
    setText("imageview_background/btn_monster/lbl_time", bars::staminaText({data.userPh, data.maxUserPh}));
}

/// What only a clock tells: the stamina comes back by the minute, and the national war's and the events' entries open,
/// close and count down at their times. The enemy's alarm hears of the marches and the war instead.
void WorldTopBar::updatePerSecond() {
    const PlayerStore& data = playerStore();
    // The time is read once and handed to all the steps, so that the stamina, the war and the
    // events are judged at the same second.
    const std::int64_t now = serverSeconds();
    const bars::Stamina stamina = bars::recoverStamina({data.userPh, data.maxUserPh, data.userPhRecoverTime}, now);
    // refreshStamina draws from the player store and not from this result, so the recovered values
    // are handed over before it is called.
    asks::takeStamina(stamina.current, stamina.nextRecovery);
    refreshStamina();
    // The war goes first: the events' entries take their height from whether the national entry is
    // turned on.
    refreshNationalWar(now);
    refreshEventEntries(now);
}

void WorldTopBar::refreshEnemyPanel() {
    enemyPanel_->setEnabled(bars::isEnemyPanelShown(playerStore().attackTroopCount(), playerStore().isWar));
}

void WorldTopBar::refreshNationalWar(std::int64_t now) {
    const nationalWar::War war = nationalWar::currentWar();
    const auto buttons = nationalWar::mainShowButtons(war, now);
    national_->setEnabled(buttons.contains(NationalWarMainButton::Entry));
    const int state = bars::nationalEntryState(war, now);
    // The clip loops, and setting it every second would throw it back to its beginning each time.
    // It is therefore set only as the state changes.
    if (state != entryState_) {
        entryState_ = state;
        nationalEntry_->skeleton()->setAnimation(0, bars::kNationalEntryClips[state], true);
    }
    const int code = bars::nationalFunctionCode(buttons);
    // Each code has a skeleton of its own, so a change replaces the whole button. A change to 0
    // removes it and turns its holder off; an unchanged code leaves the button and its animation
    // alone.
    if (code != functionCode_) {
        functionCode_ = code;
        if (functionButton_) functionButton_->removeFromParent();
        // The removed button may be freed, so the pointer is cleared at once. Otherwise a later
        // change from 0 to another code would use it again.
        functionButton_ = nullptr;
        nationalFunction_->setEnabled(code != 0);
        if (code != 0) {
            functionButton_ =
                entryButton(*nationalFunction_, fmt::format("national_war/{}", bars::kNationalFunctionSkeletons[code]),
                            kFunctionScale, kEntryPosition, bars::kTopZ);
            functionButton_->skeleton()->setAnimation(0, "animation", true);
            functionButton_->setTapListener(routes::showNationalWarFunction);
        }
    }
    setText("imageview_background/pnl_national_enter/lbl_time", bars::nationalWarTimeText(war, now));
}

void WorldTopBar::refreshEventEntries(std::int64_t now) {
    const PlayerStore& data = playerStore();
    const float nationalY = national_->position().y;
    // Only the end is tested, so the entry also shows ahead of the start. An end of 0 keeps it
    // off.
    const bool bossShown = now < data.bossEventEndTime;
    boss_->setEnabled(bossShown);
    boss_->setPositionY(bars::bossEntryY(nationalY, national_->isEnabled()));
    // With a start at 1000 and an end at 4600, the label counts down to the start at 400, with 600
    // seconds to go, and from 1000 on to the end, with 3600 to go. At 4600 the entry is off.
    setText("imageview_background/pnl_boss_event/lbl_time",
            countdownTo(now < data.bossEventStartTime ? data.bossEventStartTime : data.bossEventEndTime));
    artifact_->setEnabled(now < data.artifactEventEndTime);
    // The artifact's height depends on both other entries, so the boss's visibility is settled
    // above first.
    artifact_->setPositionY(bars::artifactEntryY(nationalY, national_->isEnabled(), bossShown));
    // Unlike the boss's label, this one shows a fixed text before the start and counts down only
    // to the end.
    setText("imageview_background/pnl_artifact_event/lbl_time", now < data.artifactEventStartTime
                                                                    ? tr("main_ui_event_time_event_will_start")
                                                                    : countdownTo(data.artifactEventEndTime));
}

void WorldTopBar::onEnter() {
    // The base class enters first, so the bar is already entered when it is handed to OnStage.
    GameWidget::onEnter();
    OnStage<WorldTopBar>::enter(*this);
}

void WorldTopBar::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Leaving out the base call skips the bar together with its children. Only the drawing stops:
    // the clock and the listeners are not touched here, so the bar is up to date when it is drawn
    // again.
    if (!ViewController::getInstance().isHidden(*this)) GameWidget::visit(renderer, parentToWorld);
}
