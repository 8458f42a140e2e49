/*
 * Lists the fields that the current city holds and keeps their gathering bars moving. The panel
 * owns the list from the server, changes it on events about discarded fields and gathering, and
 * calls refresh after each change to hand the rows their fields again. Each row keeps its own
 * copy, which its timer and taps use between refreshes.
 */
#include "features/cityadmin/government/WildInfoPanel.h"

#include <algorithm>

#include "app/events/World.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "features/cityadmin/government/GovernmentRules.h"
#include "protocol/City.h"
#include "routes/World.h"
#include "ui/CityPlaces.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace governmentRules;
using namespace LogicTriggerEvent;
namespace City = VTProtocol::City;

namespace {

constexpr float kTickSeconds = 0.3f;

// The seconds since gathering began by the server's clock; it means something only when
// gatherStarttime is above 0, which the callers check first.
std::int64_t gatheredFor(const MemCityField& field) {
    return serverSeconds() - field.gatherStarttime;
}

/// The tile dialog's view of a field that the current city holds.
MemWorldGridInfo gridOf(const MemCityField& field) {
    return {.wid = field.wid,
            .type = field.type,
            .ownercid = field.ownercid,
            .state = field.state,
            .level = field.level,
            .updatetime = field.updatetime,
            .province = cityStore().city.province};
}

// Describes the current player and city as the holder, since the listed fields belong to that
// city. The tile dialog gets it along with the field.
MemWorldCityInfo holderOf() {
    const MemUser& user = playerStore().user;
    // The alliance store is read only for a player in an alliance; otherwise name and tag stay
    // empty.
    const bool allied = user.unionId > 0;
    MemWorldCityInfo city;
    city.cid = cityStore().getCurrentCityId();
    city.cityName = cityStore().city.name;
    city.flagchar = user.flagchar;
    city.prestige = user.prestige;
    city.uid = user.uid;
    city.userName = user.name;
    city.unionId = user.unionId;
    city.unionName = allied ? allianceStore().unionInfo.name : "";
    city.unionTag = allied ? allianceStore().unionInfo.tag : "";
    return city;
}

}  // namespace

// ---- A field

void WildInfoItem::bind() {
    for (const char* path : {"txt_wild_item_name", "txt_wild_item_level", "txt_wild_item_state",
                             "pnl_gather/img_gather_back/lblGatherTime"})
        child(path);
    bar_ = child<LoadingBar>("pnl_gather/img_gather_back/barGather");
    setTouchEnabled(true);
    setTouchListener([this](Widget*, TouchEvent event) {
        // Reacts to the end of a touch only, so pressing or dragging across a row opens nothing.
        if (event == TouchEvent::Ended) openTile();
    });
    onTap("btn_wild_item_check", [this] { openTile(); });
    onTap("lbl_position", [this] { jumpToField(); });
    // The elapsed time is taken from the clock at each tick, so the interval affects how smoothly
    // the text moves, not its accuracy.
    schedule("gathering", kTickSeconds, [this](float) { tick(); });
}

void WildInfoItem::prepareShow(const MemCityField& field) {
    // The copy lets tick, openTile and jumpToField work later without going back to the panel's
    // list.
    field_ = field;
    const TilePosition place = TilePosition::fromGridId(field.wid);
    setText("txt_wild_item_name", StringUtil::getTileTypeString(field.type));
    setText("lbl_position",
            "<font color='#4762a7'>(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")</font>");
    setText("txt_wild_item_level", std::to_string(field.level));
    setText("txt_wild_item_state", trAtOrUnknown("wild_tile_state", field.state));
    // The state text and the gathering bar exclude each other; a start time of 0 means that nobody
    // is gathering.
    const bool gathering = field.gatherStarttime >= 1;
    setShown("txt_wild_item_state", !gathering);
    setShown("pnl_gather", gathering);
    if (!gathering) return;
    const std::int64_t elapsed = gatheredFor(field);
    setText("pnl_gather/img_gather_back/lblGatherTime", TimeUtil::getDurationStringSeconds(elapsed));
    // A new bar starts at 5 at least, while tick shows the true part: after 1728 seconds, 2% of a
    // day, this sets 5 and the next tick 2.
    bar_->setPercent(gatherPercentOnFill(elapsed));
}

void WildInfoItem::tick() {
    // Returns without hiding the bar; going back to the state text is left to prepareShow, which
    // refresh calls when gathering ends.
    if (field_.gatherStarttime <= 0) return;
    setShown("txt_wild_item_state", false);
    setShown("pnl_gather", true);
    const std::int64_t elapsed = gatheredFor(field_);
    setText("pnl_gather/img_gather_back/lblGatherTime", TimeUtil::getDurationStringSeconds(elapsed));
    // Beyond a day the result is negative and the bar stays where it was, while the time text goes
    // on counting.
    if (const float percent = gatherPercentOnTick(elapsed); percent >= 0) bar_->setPercent(percent);
}

void WildInfoItem::openTile() const {
    const MemWorldCityInfo holder = holderOf();
    // The last argument is the middle of this row in world coordinates: a row of 400 by 80 passes
    // its point (200, 40), converted.
    routes::showTileInfo(gridOf(field_), &holder, convertToWorldSpace({size().width / 2, size().height / 2}));
}

void WildInfoItem::jumpToField() const {
    cityPlaces::jumpToTile(widToTileId(field_.wid));
}

// ---- The tab

void WildInfoPanel::bind() {
    list_ = child<DynamicVListView>("list_wild");
    for (const char* path : {"img_wild_info_back/txt_wild_info_ctrlinfo", "img_wild_info_back/txt_wild_control_num",
                             "img_wild_info_back/txt_wild_info_detail"})
        child(path);
    auto* empty = child<EmptyListViewPanel>("pnl_list_empty/empty");
    empty->setTitleContent(tr("goverment_wild_list_empty_title"), tr("goverment_wild_list_empty_content"));
    setShown("pnl_list_empty", false);
    listen<FieldDiscarded>([this](const MemCityField& given) {
        const auto found = std::find_if(fields_.begin(), fields_.end(),
                                        [&](const MemCityField& field) { return field.wid == given.wid; });
        // The field may not be in the list, for instance before the reply has come, and erasing
        // end() would be undefined.
        if (found != fields_.end()) fields_.erase(found);
        refresh();
    });
    listen<GatherStarted>([this](const MemGatherInfo& gathering) { onGathering(gathering.wid, gathering.starttime); });
    // An end is passed as a start time of 0, which turns the row back to its state text.
    listen<GatherEnded>([this](int gridId) { onGathering(gridId, 0); });
}

void WildInfoPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    // The texts are blanked so that figures from an earlier showing don't stand there while the
    // request is under way.
    for (const char* path : {"img_wild_info_back/txt_wild_info_ctrlinfo", "img_wild_info_back/txt_wild_control_num",
                             "img_wild_info_back/txt_wild_info_detail"})
        setText(path, " ");
    request(City::GetCityFieldRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const City::GetCityFieldResponse& reply) {
                fields_ = reply.fields;
                refresh();
            });
}

void WildInfoPanel::onGathering(int gridId, std::int64_t start) {
    for (MemCityField& field : fields_) {
        // The event carries a 64-bit time, which saturatedInt holds within the range of an int
        // instead of letting it wrap.
        if (field.wid == gridId) field.gatherStarttime = saturatedInt(static_cast<double>(start));
    }
    refresh();
}

// Must follow each change of fields_, as the row count, the control number and the empty notice
// are all taken from it here.
void WildInfoPanel::refresh() {
    const MemBuilding* government = cityStore().getBuilding(buildingId_);
    // The government's level is the number of fields allowed: three fields at level 5 read "3 /
    // 5". Without the building the limit is 0.
    const int limit = government ? government->level : 0;
    list_->setRows<WildInfoItem>(fields_.size(), [this](WildInfoItem& row, int index) {
        row.prepareShow(fields_[static_cast<std::size_t>(index)]);
    });
    setText("img_wild_info_back/txt_wild_info_ctrlinfo", tr("gov_dlg_wild_own"));
    setText("img_wild_info_back/txt_wild_control_num", std::to_string(fields_.size()) + " / " + std::to_string(limit));
    setText("img_wild_info_back/txt_wild_info_detail", tr("gov_dlg_wild_intro", limit, limit));
    setShown("pnl_list_empty", fields_.empty());
}
