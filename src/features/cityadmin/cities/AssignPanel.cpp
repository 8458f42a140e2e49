/*
 * Runs the tab that sets out a march between two of the player's cities. Opening it clears both
 * slots and requests the city list; picking a row then requests that city's soldiers and resources
 * and draws them as cells. Source and target are chosen in a dialog, which answers through the
 * `AssignCityChosen` event and not by a direct call. Once two different cities are set, the
 * buttons open and hand both ids to `routes::startTroop`.
 */
#include "features/cityadmin/cities/AssignPanel.h"

#include <algorithm>
#include <array>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "data/stores/PlayerStore.h"
#include "features/cityadmin/cities/CityListRules.h"
#include "protocol/City.h"
#include "routes/Troops.h"
#include "ui/CityPlaces.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/guide/GuideManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace City = VTProtocol::City;

namespace {

// Soldier ids run from 1 to this number, and each gets a cell even when the city has none.
constexpr int kSoldierKinds = 12;
constexpr int kCellsARow = 4;
constexpr float kCellWidth = 130;
constexpr float kCellHeight = 80;
constexpr int kHiddenTag = 100;
// These travel with `AssignCityChosen` to tell the listener which slot the city is for.
constexpr int kChoseSource = 1;
constexpr int kChoseTarget = 0;
constexpr float kAmountDecimals = 1;

/// The resources in the order of the cells, each with its amount.
constexpr std::array<std::pair<ResourceType, float MemCityResource::*>, 5> kResources{{
    {ResourceType::Food, &MemCityResource::food},
    {ResourceType::Wood, &MemCityResource::wood},
    {ResourceType::Stone, &MemCityResource::rock},
    {ResourceType::Iron, &MemCityResource::iron},
    {ResourceType::Gold, &MemCityResource::gold},
}};

std::string iconOf(const MemCityShortInfo& city) {
    return cityPlaces::cityIcon(static_cast<int>(city.type), city.govermentLevel, playerStore().user.uid);
}

// A kind missing from the list counts as 0, so its cell still appears.
int soldierCount(const std::vector<MemSoldierOwned>& soldiers, int sid) {
    const auto found =
        std::find_if(soldiers.begin(), soldiers.end(), [&](const MemSoldierOwned& owned) { return owned.sid == sid; });
    return found == soldiers.end() ? 0 : found->count;
}

}  // namespace

// ---- Rows and cells

void CityAssignSelectItem::prepareShow(const MemCityShortInfo& city) {
    setText("lbl_name", city.name);
    setImage("img_icon", iconOf(city));
    // Rows start unmarked; `selectCity` marks one once all of them exist.
    setSelected(false);
}

void CityAssignSelectItem::setSelected(bool selected) {
    setShown("img_back", selected);
    setShown("img_arrow", selected);
}

void CityAssignTargetSelectItem::prepareShow(const MemCityShortInfo& city) {
    setText("text_city_name", city.name);
    setImage("imageview_city_icon", iconOf(city));
}

void CityCarryItem::prepareShow(const std::string& icon, std::int64_t count) {
    setImage("imageview_icon", icon);
    setText("text_count", StringUtil::intToFormatString(count, kAmountDecimals));
}

// ---- Choosing a city

void AssignChooseCityItem::bind() {
    onTap("btn_view", [this] {
        if (onChosen_) onChosen_(city_);
    });
}

void AssignChooseCityItem::prepareShow(const MemCityShortInfo& city,
                                       std::function<void(const MemCityShortInfo&)> onChosen) {
    // The row keeps its own copy of the city, which the tap handler hands on later.
    city_ = city;
    onChosen_ = std::move(onChosen);
    setText("text_name", city.name);
    setText("text_location", cityListRules::positionText(city.cid));
}

AssignChooseCityDialog::AssignChooseCityDialog()
    : BaseDialog(DialogType::AssignChooseCityDialog, "KarthaneUI/switchcity_choose_city_dialog.json",
                 DialogMotion::slide()) {}

void AssignChooseCityDialog::bind() {
    closeOn("btn_close");
    list_ = child<RecyclingListView>("panel_items/list");
}

void AssignChooseCityDialog::prepareShow(bool isSource, const std::vector<MemCityShortInfo>& cities) {
    isSource_ = isSource;
    // Copied because the callback below looks the cities up by index whenever the list fills a
    // row.
    cities_ = cities;
    list_->setRows<AssignChooseCityItem>(cities_.size(), [this](AssignChooseCityItem& row, int index) {
        row.prepareShow(cities_[static_cast<std::size_t>(index)], [this](const MemCityShortInfo& city) {
            // The event goes out before the dialog closes, since `city` refers to the copy inside
            // the tapped row.
            trigger<AssignCityChosen>(isSource_ ? kChoseSource : kChoseTarget, city);
            hideDialog();
        });
    });
}

// ---- The tab

void AssignPanel::bind() {
    list_ = child<ListView>("listview_citys");
    if (Node* hidden = list_->childByTag(kHiddenTag)) hidden->setVisible(false);
    sourceSlot_ = child("panel_target_select/panel_source_city");
    targetSlot_ = child("panel_target_select/panel_target_city");
    soldierPanel_ = child("panel_city_detail/panel_soldier_detail");
    resourcePanel_ = child("panel_city_detail/panel_resource_detail");
    onTap("panel_target_select/btn_reverse", [this] { reverseCities(); });
    // The two buttons differ only in the number that `march` turns into a `StartTroopOrder`.
    onTap("panel_target_select/btn_confirm", [this] { march(0); });
    onTap("panel_target_select/btn_dispatch", [this] { march(1); });
    onTap("panel_target_select/panel_source_city", [this] { choose(true); });
    onTap("panel_target_select/panel_target_city", [this] { choose(false); });
    // The chosen city also becomes the selected row, so its soldiers and resources are shown. If
    // it is no longer in the list, the selection stays as it was, but the slot is still filled.
    listen<AssignCityChosen>([this](int choice, const MemCityShortInfo& city) {
        const auto found = std::find_if(cities_.begin(), cities_.end(),
                                        [&](const MemCityShortInfo& each) { return each.cid == city.cid; });
        if (found != cities_.end()) selectCity(static_cast<int>(found - cities_.begin()));
        if (choice == kChoseSource) {
            setSource(city);
        } else {
            setTarget(city);
        }
    });
}

// Emptying the slots first also disables both march buttons until new cities are chosen. The rows
// are built only when the reply arrives.
void AssignPanel::prepareShow() {
    setSource(std::nullopt);
    setTarget(std::nullopt);
    request(City::GetCityListRequest{}, [this](const City::GetCityListResponse& reply) {
        cities_ = reply.citys;
        list_->removeAllItems();
        // `rows_` holds plain pointers to the list's items, so it has to be emptied along with
        // them.
        rows_.clear();
        // Rows are added in the order of `cities_`, because `selectCity` uses one index for both.
        for (int index = 0; index < std::ssize(cities_); ++index) {
            auto* row = engine::create<CityAssignSelectItem>();
            if (!row) continue;
            row->prepareShow(cities_[static_cast<std::size_t>(index)]);
            row->setTouchEnabled(true);
            row->setTouchListener([this, index](Widget*, TouchEvent event) {
                if (event == TouchEvent::Ended) selectCity(index);
            });
            list_->pushBackItem(row);
            rows_.push_back(row);
        }
        // Shows the first city straight away; with an empty list the range check in `selectCity`
        // makes this do nothing.
        selectCity(0);
        // Signalled only now, when the rows are in place for the guide.
        GuideManager::getInstance().triggerSignal("switch_to_dispatch_tab");
    });
}

// Leaves out both chosen cities whichever slot is being filled: with A as source and B as target
// out of A, B and C, only C is offered.
std::vector<MemCityShortInfo> AssignPanel::selectableCities() const {
    std::vector<MemCityShortInfo> free;
    for (const MemCityShortInfo& city : cities_) {
        const bool chosen = (source_ && source_->cid == city.cid) || (target_ && target_->cid == city.cid);
        if (!chosen) free.push_back(city);
    }
    return free;
}

// Moves the mark at once, while the panels keep their old cells until the reply comes. An index
// outside the rows is ignored, without sound or request.
void AssignPanel::selectCity(int index) {
    if (index < 0 || index >= std::ssize(rows_)) return;
    playEffect("music/click_tab.ogg");
    for (int each = 0; each < std::ssize(rows_); ++each)
        rows_[static_cast<std::size_t>(each)]->setSelected(each == index);
    request(
        City::GetCitySoldierAndResInfoRequest{.cityId = cities_[static_cast<std::size_t>(index)].cid},
        [this](const City::GetCitySoldierAndResInfoResponse& reply) { showDetail(reply.soldierList, reply.cityRes); });
}

void AssignPanel::showDetail(const std::vector<MemSoldierOwned>& soldiers, const MemCityResource& resources) {
    // The panels must be emptied first, because `addCell` works out each position from the number
    // of children already there.
    soldierPanel_->removeAllChildren();
    resourcePanel_->removeAllChildren();
    for (int sid = 1; sid <= kSoldierKinds; ++sid)
        addCell(soldierPanel_, ResourceUtil::getSoldierIconSmall(sid), soldierCount(soldiers, sid));
    // Each entry ties a resource type to its member of `MemCityResource`, so the icon and the
    // amount can't come from different resources.
    for (const auto& [type, amount] : kResources)
        addCell(resourcePanel_, ResourceUtil::getResourceIcon(type), saturatedInt64(resources.*amount));
}

void AssignPanel::addCell(Widget* panel, const std::string& icon, std::int64_t count) {
    auto* cell = engine::create<CityCarryItem>();
    if (!cell) return;
    // Read before the cell is added, so it is the new cell's index from 0. The seventh cell has
    // index 6, which puts it in column 2 at x 260 and in the second row, 80 below the first.
    const auto placed = static_cast<int>(panel->children().size());
    cell->prepareShow(icon, count);
    cell->setPosition(
        {static_cast<float>(placed % kCellsARow) * kCellWidth,
         panel->size().height - static_cast<float>(placed / kCellsARow) * kCellHeight - cell->size().height});
    panel->addChild(cell);
}

// Serves both slots: stores the city and replaces the widget in its place, with the empty item
// when there is no city. The buttons are checked last, since they depend on the stored value.
void AssignPanel::setSlot(std::optional<MemCityShortInfo>& slot, const std::optional<MemCityShortInfo>& city,
                          Widget* place) {
    slot = city;
    place->removeAllChildren();
    if (city) {
        if (auto* filled = engine::create<CityAssignTargetSelectItem>()) {
            filled->prepareShow(*city);
            place->addChild(filled);
        }
    } else if (auto* empty = engine::create<CityAssignTargetEmptyItem>()) {
        place->addChild(empty);
    }
    updateConfirmButtons();
}

void AssignPanel::reverseCities() {
    // Both are copied first, because `setTarget` overwrites the old target that `setSource` still
    // needs. Between the two calls both slots hold the old source, so the buttons go off briefly
    // and the second call brings them back.
    const auto oldSource = source_;
    const auto oldTarget = target_;
    setTarget(oldSource);
    setSource(oldTarget);
}

void AssignPanel::updateConfirmButtons() {
    // Both slots must be filled, and with different cities, compared by id.
    const bool ready = source_ && target_ && source_->cid != target_->cid;
    setUsable("panel_target_select/btn_confirm", ready);
    setUsable("panel_target_select/btn_dispatch", ready);
}

void AssignPanel::choose(bool isSource) {
    // `isSource` comes back with the dialog's event and decides which slot is filled.
    openDialog<AssignChooseCityDialog>(isSource, selectableCities());
}

void AssignPanel::march(int order) const {
    // Repeats the buttons' condition, so a march without two different cities is refused whatever
    // state the buttons are in.
    if (!source_ || !target_ || source_->cid == target_->cid) return;
    routes::startTroop(source_->cid, static_cast<StartTroopOrder>(order), target_->cid);
}
