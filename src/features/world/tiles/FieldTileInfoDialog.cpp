/*
 * Shows a world field on two pages set side by side: one with its data, gathering and stationed
 * troops, the other with a single troop in full. The first page is filled at once from the grid
 * and holder records, then a detail request brings the troops and a running gathering. Rows pass
 * their taps to the dialog, which sends a request or slides to the troop. Requests that move
 * troops or start and end gathering ignore their replies; the listeners set up in the dialog's
 * bind change the pages instead. Comparing the holder's user id with the player's decides which
 * actions are open.
 */
#include "features/world/tiles/FieldTileInfoDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/Kinds.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/world/WorldPictures.h"
#include "features/world/tiles/TileRules.h"
#include "protocol/City.h"
#include "protocol/World.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/World.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace City = VTProtocol::City;

namespace {

// The time and the bar lie beneath the gathering panel in the layout, so hiding that panel hides
// both of them too.
constexpr const char* kGathering = "panel_gathering_info";
constexpr const char* kGatherTime = "panel_gathering_info/imageview_gather_progress_bg/text_gather_time";
constexpr const char* kGatherBar = "panel_gathering_info/imageview_gather_progress_bg/loadingbar_progress";
// Passed to the rows while nothing is gathered; it relies on no listed troop having this id, so
// that no row is marked as gathering.
constexpr int kNoTroop = -1;

int playerUid() {
    return playerStore().user.uid;
}

// Reads the troop's city id as a tile id and writes its coordinates, so a city at x 12 and y 34
// gives "(12,34)".
std::string homeOf(const MemReportTroop& troop) {
    const TilePosition home = TilePosition::fromTileId(troop.cid);
    return fmt::format("({},{})", home.x, home.y);
}

/// Seconds since the gathering began, never below 0, and its share of a day in whole percent.
struct GatherProgress {
    std::int64_t elapsed;
    int percent;
};
// A start later than now counts as 0 seconds. The percent is cut to whole numbers and stops at
// 100, while the elapsed time keeps growing: 43,200 seconds give 50 percent, and 100,000 seconds
// would give 115 but yield 100.
GatherProgress gatherProgress(std::int64_t start, std::int64_t now) {
    constexpr std::int64_t kDay = 86'400;
    const std::int64_t elapsed = std::max<std::int64_t>(now - start, 0);
    return {elapsed, static_cast<int>(std::min<std::int64_t>(elapsed * 100 / kDay, 100))};
}

}  // namespace

// ---- A stationed troop

FieldTroopItem::FieldTroopItem() : GameWidget("KarthaneUI/world_field_dlg_troop_item.json") {}

void FieldTroopItem::bind() {
    // Both buttons share one handler because the dialog's kickBackTroop picks the request from the
    // troop's owner. A null dialog makes the tap do nothing.
    const auto kickBack = [this] {
        if (FieldTileInfoDialog* dialog = dialog_.get()) dialog->kickBackTroop(troop_);
    };
    onTap("btn_kickback", kickBack);
    onTap("btn_callback", kickBack);
    onTap("btn_view", [this] {
        if (FieldTileInfoDialog* dialog = dialog_.get()) dialog->viewTroop(troop_.id == gatheringTroopId_, troop_);
    });
}

// Keeps copies of the troop and the gathering id, since the button handlers read them at tap time.
// The troop that gathers shows the gather mark and neither return button. On a field the player
// holds, the other troops show exactly one: callback for the player's own, kickback for someone
// else's.
void FieldTroopItem::prepareShow(int, int gatheringTroopId, bool playerHoldsField, const MemReportTroop& troop,
                                 const Owner<FieldTileInfoDialog>& dialog) {
    dialog_ = dialog;
    troop_ = troop;
    gatheringTroopId_ = gatheringTroopId;
    setText("text_hero_name", troop.heroname.empty() ? "--" : troop.heroname);
    setText("text_user_name", troop.username);
    setText("text_source_location", homeOf(troop));
    const bool gathering = troop.id == gatheringTroopId;
    const bool own = troop.uid == playerUid();
    setShown("pnl_gather", gathering);
    setShown("btn_callback", !gathering && playerHoldsField && own);
    setShown("btn_kickback", !gathering && playerHoldsField && !own);
    setShown("imageview_alliance", playerHoldsField && !own);
}

// ---- The field

FieldOverallInfoPanel::FieldOverallInfoPanel() : GameWidget("KarthaneUI/world_field_dlg_overall_info_pnl.json") {}

void FieldOverallInfoPanel::bind() {
    list_ = child<DynamicAnimateVListView>("panel_troops/list_troops");
    for (const char* path : {"text_tile_type", "text_tile_location", "text_tile_level", "btn_giveup", "btn_func",
                             "btn_dispatch", kGatherTime, kGatherBar}) {
        child(path);
    }
    // The bar stays hidden until updatePerSecond has a start time to measure from.
    setShown(kGatherBar, false);
    onTap("btn_func", [this] { onFunction(); });
    schedule("gathering", 1.0f, [this](float) { updatePerSecond(); });
}

bool FieldOverallInfoPanel::isGround() const {
    return grid_.type == TileKind::Ground;
}

bool FieldOverallInfoPanel::playerHoldsField() const {
    return holder_.uid == playerUid();
}

// Fills in what the two records already tell, then asks for the troops and the gathering. The
// holder is copied, so the pointer need not outlive the call, and null leaves a default record.
void FieldOverallInfoPanel::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* holder) {
    grid_ = grid;
    holder_ = holder ? *holder : MemWorldCityInfo{};
    const TilePosition tile = TilePosition::fromGridId(grid.wid);
    setText("text_tile_type", StringUtil::getTileTypeString(grid.type));
    setText("text_tile_location", fmt::format("({}, {})", tile.x, tile.y));
    setText("text_tile_level", fmt::format("Lv.{}", grid.level));
    if (isGround()) setShown(kGathering, false);
    setShown("btn_giveup", holder_.uid == cityStore().city.uid);
    // The id must be above 0, otherwise a player without an alliance would match a holder without
    // one, both having id 0.
    const bool allied = allianceStore().unionInfo.id > 0 && holder_.unionId == allianceStore().unionInfo.id;
    setShown("btn_dispatch", allied || playerHoldsField());
    // The button stays unusable until the reply settles which of its three actions applies.
    setUsable("btn_func", false);
    request(City::GetFieldDetailRequest{.wid = grid.wid}, [this](const City::GetFieldDetailResponse& reply) {
        troops_.insert(troops_.end(), reply.troopInfos.begin(), reply.troopInfos.end());
        // Draws the troops before the gathering is known; gatherStart and gatherEnd draw them
        // again, so the gathering troop's row gets its mark.
        refreshRows();
        // The cases are tried in this order: a running gathering offers to collect, a field other
        // than ground offers to gather, and idle ground offers to found a city. Usability depends
        // on holding the field in each case.
        if (reply.gatherInfo) return gatherStart(*reply.gatherInfo);
        if (!isGround()) return gatherEnd();
        setShown(kGathering, false);
        setUsable("btn_func", playerHoldsField());
        if (playerHoldsField()) setText("btn_func", tr("world_field_btn_create"));
    });
}

// Rebuilds the rows from troops_ and the current gathering. Each change to either must end here,
// or the rows keep showing old buttons and marks.
void FieldOverallInfoPanel::refreshRows() {
    const int gatheringId = gathering_ ? gathering_->troopid : kNoTroop;
    const bool holds = playerHoldsField();
    list_->setRows<FieldTroopItem>(troops_.size(), [this, gatheringId, holds](FieldTroopItem& row, int index) {
        row.prepareShow(index, gatheringId, holds, troops_[static_cast<std::size_t>(index)], dialog_);
    });
}

// An unknown id changes nothing and returns false, which lets the dialog ignore events about
// troops elsewhere.
bool FieldOverallInfoPanel::refreshTroopView(const MemReportTroop& troop) {
    const auto found = std::ranges::find(troops_, troop.id, &MemReportTroop::id);
    if (found == troops_.end()) return false;
    *found = troop;
    refreshRows();
    return true;
}

bool FieldOverallInfoPanel::removeTroopFromView(int troopId) {
    if (std::erase_if(troops_, [troopId](const MemReportTroop& troop) { return troop.id == troopId; }) == 0) {
        return false;
    }
    refreshRows();
    return true;
}

// Stores the gathering first, because refreshRows and updatePerSecond both read it. The direct
// update at the end shows the time now instead of up to a second later.
void FieldOverallInfoPanel::gatherStart(const MemGatherInfo& info) {
    gathering_ = info;
    setText("btn_func", tr("world_field_btn_collect"));
    setShown(kGathering, true);
    setUsable("btn_func", playerHoldsField());
    refreshRows();
    updatePerSecond();
}

// Clears the gathering before drawing the rows, so that none still counts as the gathering troop.
// From then on the timer returns early and onFunction no longer sends the end request.
void FieldOverallInfoPanel::gatherEnd() {
    gathering_.reset();
    setShown(kGathering, false);
    setText("btn_func", tr("world_field_btn_gather"));
    setUsable("btn_func", playerHoldsField());
    refreshRows();
}

// Runs each second even when nothing is gathered. A start time of 0 counts as not started, as it
// would otherwise show the whole server time as the duration.
void FieldOverallInfoPanel::updatePerSecond() {
    if (!gathering_ || gathering_->starttime == 0) return;
    const GatherProgress progress = gatherProgress(gathering_->starttime, serverSeconds());
    setShown(kGatherBar, true);
    setText(kGatherTime, TimeUtil::getDurationFullStringSeconds(progress.elapsed));
    if (auto* bar = find<LoadingBar>(kGatherBar)) bar->setPercent(static_cast<float>(progress.percent));
}

// Tests in the same order as the detail reply, so the request matches the button's label. The
// gathering must come first, since ground with a gathering also offers to collect.
void FieldOverallInfoPanel::onFunction() {
    if (gathering_) return request(City::GatherFieldEndRequest{.wid = grid_.wid}, [] {});
    if (isGround()) return request(VTProtocol::World::CreateCityFromLandRequest{.wid = grid_.wid}, [] {});
    request(City::GatherFieldStartRequest{.wid = grid_.wid, .troopId = 0}, [] {});
}

// ---- One troop in full

FieldTroopDetailPanel::FieldTroopDetailPanel() : GameWidget("KarthaneUI/world_field_dlg_troop_detail_pnl.json") {}

// Remembers the troop before anything can return early, as the dialog compares its id with
// incoming changes. Old content is removed first so that details don't pile up.
void FieldTroopDetailPanel::prepareShow(bool playerHoldsField, const MemReportTroop& troop) {
    troop_ = troop;
    auto* holder = find<ScrollView>("panel_content");
    if (!holder) return;
    holder->removeAllChildren();
    GameWidget* panel = routes::createTroopDetailPanel(troop, playerHoldsField);
    if (!panel) return;
    // The march's own detail, narrowed to the page; what does not fit scrolls.
    const float scale = holder->size().width / panel->size().width;
    // The content is at least as tall as the view. With a view of 600 by 800 and a panel of 750 by
    // 500, the scale is 0.8, the panel 400 tall and the content 800; the panel then sits at y 400,
    // against the top.
    const float height = std::max(panel->size().height * scale, holder->size().height);
    holder->setInnerSize({holder->size().width, height});

    panel->setScale(scale);
    panel->setPosition({0, height - panel->size().height * scale});
    holder->addChild(panel);
}

// ---- The dialog

FieldTileInfoDialog::FieldTileInfoDialog() : TileInfoDialog("KarthaneUI/world_field_dlg.json") {}

void FieldTileInfoDialog::bind() {
    auto* pages = child("pageview_border/panel_content");
    overall_ = require<FieldOverallInfoPanel>();
    // The rows get their dialog from this panel, so it must be set before the first rows are made.
    overall_->setDialog(this);
    detail_ = require<FieldTroopDetailPanel>();
    pages->addChild(overall_);
    pages->addChild(detail_);
    scrollToOverallInfo(0);
    closeOn("btn_close");
    overall_->onTap("btn_giveup", [this] { giveUp(); });
    overall_->onTap("btn_dispatch", [this] { startTroop(static_cast<int>(StartTroopOrder::Dispatch)); });
    detail_->onTap("btn_back", [this] { scrollToOverallInfo(kToOverallSeconds); });

    using namespace LogicTriggerEvent;
    listen<CityFounded>([this] { hideDialog(); });
    listen<TroopQueueRemoved>([this](int troopId) { troopLeft(troopId); });
    listen<TroopKickedBack>([this](const MemReportTroop& troop) { troopLeft(troop.id); });
    listen<TroopQueueChanged>([this](const MemReportTroop& troop) {
        // The detail page is refreshed before the list is checked, so it follows its troop even if
        // the list has no such row.
        if (detail_->getReportTroop().id == troop.id) detail_->prepareShow(overall_->playerHoldsField(), troop);
        if (!overall_->refreshTroopView(troop)) return;
        // A troop whose state is Back or lower no longer counts as stationed: the view returns to
        // the first page and the row goes.
        if (troop.state <= TroopState::Back) {
            scrollToOverallInfo(0);
            overall_->removeTroopFromView(troop.id);
        }
    });
    listen<GatherStarted>([this](const MemGatherInfo& info) {
        if (info.wid == grid_.wid) overall_->gatherStart(info);
    });
    listen<GatherEnded>([this](int gridId) {
        if (gridId == grid_.wid) overall_->gatherEnd();
    });
    // Closes the dialog only if the war concerns the player and the holder; without a city there
    // is no holder to compare.
    listen<WarDeclared>([this](int declarer, int target, int) {
        if (city_ && tile_rules::warConcerns(declarer, target, playerUid(), city_->uid)) hideDialog();
    });
}

void FieldTileInfoDialog::prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    TileInfoDialog::prepareShow(grid, city);
    overall_->prepareShow(grid, city);
    scrollToOverallInfo(kToOverallSeconds);
}

// Two events can report the same departure. The second finds no row, so it does nothing.
void FieldTileInfoDialog::troopLeft(int troopId) {
    if (overall_->removeTroopFromView(troopId)) scrollToOverallInfo(0);
}

void FieldTileInfoDialog::viewTroop(bool, const MemReportTroop& troop) {
    detail_->prepareShow(overall_->playerHoldsField(), troop);
    scrollToDetailInfo(kToOverallSeconds);
}

void FieldTileInfoDialog::kickBackTroop(const MemReportTroop& troop) {
    if (troop.uid == playerUid()) return request(City::CallBackFieldTroopRequest{.troopId = troop.id}, [] {});
    request(City::KickBackFieldTroopRequest{.troopId = troop.id}, [] {});
}

void FieldTileInfoDialog::scrollToOverallInfo(float seconds) {
    scrollTo(0, seconds);
}

// The seconds passed in only choose between a jump and a slide: viewTroop passes 0.25, yet the
// slide takes 0.5.
void FieldTileInfoDialog::scrollToDetailInfo(float seconds) {
    // Going to the troop always takes its own time.
    scrollTo(-overall_->contentSize().width, seconds <= 0 ? 0 : kToDetailSeconds);
}

// The troop's page always lies one width to the right. With a width of 600, an offset of 0 shows
// the field, and -600 brings the troop's page to 0.
void FieldTileInfoDialog::scrollTo(float overallX, float seconds) {
    const float width = overall_->contentSize().width;
    const Vec2 overallAt{overallX, 0};
    const Vec2 detailAt{overallX + width, 0};
    overall_->stopAllActions();
    detail_->stopAllActions();
    if (seconds <= 0) {
        overall_->setPosition(overallAt);
        detail_->setPosition(detailAt);
        return;
    }
    overall_->setTouchEnabled(false);
    detail_->setTouchEnabled(false);
    overall_->runAction(sequence(easeExponentialOut(moveTo(seconds, overallAt)), call([this] {
                                     overall_->setTouchEnabled(true);
                                     detail_->setTouchEnabled(true);
                                 })));
    // Uses the same duration and easing as the other page, which keeps the two edge to edge while
    // they move.
    detail_->runAction(easeExponentialOut(moveTo(seconds, detailAt)));
}

// Nothing is sent until the player confirms, and the dialog closes only when the reply arrives.
void FieldTileInfoDialog::giveUp() {
    showWarning(*this, {.content = tr("worning_giveup_wild_content"), .plainText = true, .onConfirm = [this] {
                            request(City::DiscardFieldRequest{.cityId = grid_.ownercid, .wid = grid_.wid},
                                    [this] { hideDialog(); });
                        }});
}
