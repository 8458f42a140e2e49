/*
 * Lists the kinds that can be built on one place and opens the detail page for the row that is
 * tapped. The request goes out when the dialog has finished showing, and its reply fills the list
 * in the order given by buildingRules. During the tutorial, one table of signals ties the rows to
 * the guide: it decides which rows open, which signal a tap sends and where the arrow points.
 */
#include "features/city/windows/ConstructDialog.h"

#include <algorithm>
#include <utility>

#include "app/events/City.h"
#include "data/stores/CityStore.h"
#include "features/city/windows/BuildingRules.h"
#include "features/city/windows/ConstructDetailDialog.h"
#include "features/city/windows/WindowSupport.h"
#include "protocol/Building.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/faces/BuildingFace.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Building = VTProtocol::Building;

namespace {

constexpr float kScrollUpSeconds = 0.3f;

// The numbers matter: prepareShow casts a record's canUpgrade straight to this type, so they must
// match what the server sends.
enum class Standing { Buildable = 0, ConditionsNotMet = 1, Unavailable = 2 };

// The texts must equal the end triggers of the tutorial's steps, which are compared with them.
// Kinds that are not in this table send no signal when tapped and get no arrow.
constexpr std::pair<BuildingKind, const char*> kTouchSignals[] = {
    {BuildingKind::Farmland, "touch_build_item_farm"}, {BuildingKind::LumberMill, "touch_build_item_lumber"},
    {BuildingKind::Quarry, "touch_build_item_quarry"}, {BuildingKind::IronMine, "touch_build_item_mine"},
    {BuildingKind::House, "touch_build_item_house"},   {BuildingKind::Hotel, "touch_build_item_hotel"},
    {BuildingKind::Office, "touch_build_item_office"},
};

/// While a step of the tutorial leads the player to one kind of this list, the rows of the other kinds stay shut:
/// another kind built on the step's place would leave the tutorial, then and on every later launch, nothing to lead to.
bool isShutByTheTutorial(BuildingKind kind) {
    // Stays false when no sub-step ends on a row of this list, and then every row opens. If the
    // only such sub-step ends on "touch_build_item_farm", Farmland returns false at once, while
    // House runs through the loops and returns true. With several such sub-steps, each of their
    // kinds stays open.
    bool leadsToARow = false;
    for (const MemGuideSubStep& subStep : GuideManager::getInstance().getCurrentStepConfig().optionList) {
        for (const auto& [rowKind, signal] : kTouchSignals) {
            if (subStep.endTrigger != signal) continue;
            if (rowKind == kind) return false;
            leadsToARow = true;
        }
    }
    return leadsToARow;
}

}  // namespace

void BuildItem::bind() {
    setTouchEnabled(true);
    setTapListener([this] { open(); });
}

void BuildItem::prepareShow(const BuildingInfo& info, const MemBuildingPos& place) {
    info_ = info;
    place_ = place;
    setText("text_building_name", info.name);
    setText("text_description", info.summary);
    // Level 0, as the building does not stand yet.
    find<BuildingFace>("pnl_face")->refresh(info.bid, 0);
    setShown("lbl_notmet", static_cast<Standing>(info.canUpgrade) == Standing::ConditionsNotMet);
    setShown("pnl_gray", static_cast<Standing>(info.canUpgrade) == Standing::Unavailable);
}

// A row shut by the tutorial ignores the tap completely: it sends no signal and opens no page.
void BuildItem::open() const {
    if (isShutByTheTutorial(info_.bid)) return;
    for (const auto& [kind, signal] : kTouchSignals) {
        if (kind == info_.bid) guideSignal(signal);
    }
    openDialog<ConstructDetailDialog>(info_, place_);
}

ConstructDialog::ConstructDialog()
    : BaseDialog(DialogType::ConstructDialog, "KarthaneUI/city_construct_dlg.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void ConstructDialog::bind() {
    setPositionY(windows::kWindowY);
    list_ = child<ListView>("listview_buildings");
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("city_construct_txt_valid_list"));
    title->toggleInAppPurchaseBtn(false);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    // A list that takes no touches cannot be dragged, so the rect handed to the guide after
    // filling keeps matching its row.
    if (GuideManager::getInstance().isGuideState()) list_->setTouchEnabled(false);
    listen<LogicTriggerEvent::PanelsRefreshed>([this] { list_->scrollToTop(kScrollUpSeconds); });
}

void ConstructDialog::prepareShow(const MemBuildingPos& place) {
    place_ = place;
}

// Asking only now means that the rows are filled and measured with the dialog at rest, not while
// it slides in.
void ConstructDialog::onShowDidEnd() {
    request(Building::AllValidRequest{.inner = place_.inner, .cityId = cityStore().getCurrentCityId()},
            [this](const Building::AllValidResponse& reply) { fill(reply.buildings); });
}

// The old rows go first, so filling again never doubles them.
void ConstructDialog::fill(const std::vector<BuildingInfo>& kinds) {
    list_->removeAllItems();
    guideSignal("load_construction_list_complete");
    for (const BuildingInfo& kind : buildingRules::constructOrder(kinds)) {
        auto* row = engine::create<BuildItem>();
        if (!row) continue;
        row->prepareShow(kind, place_);
        list_->pushBackItem(row);
    }
    // The layout and the jump to the top must come before the guide is pointed, because that step
    // reads where the rows stand.
    list_->refreshView();
    list_->jumpToTop();
    pointTheGuideAtItsRow();
}

/// The tutorial's arrow points at the row of the kind that its step asks for, wherever the list puts it.
void ConstructDialog::pointTheGuideAtItsRow() {
    auto& guide = GuideManager::getInstance();
    if (!guide.isGuideState()) return;
    // Rows and list are compared in world coordinates, so both boxes are converted before they are
    // cut to each other.
    const Rect view = list_->toWorld().bounds(list_->localBounds());
    for (const Widget* item : list_->items()) {
        const auto* row = dynamic_cast<const BuildItem*>(item);
        const auto signal =
            row ? std::ranges::find(kTouchSignals, row->info().bid, &std::pair<BuildingKind, const char*>::first)
                : std::end(kTouchSignals);
        if (signal == std::end(kTouchSignals)) continue;
        const Rect box = row->toWorld().bounds(row->localBounds());
        // Only the visible part of a row is given to the guide. A row from 100 to 250 in a view
        // from 180 to 900 gives 180 to 250, a height of 70. For a row wholly outside the view, top
        // is not above bottom and it is skipped.
        const float bottom = std::max(box.y, view.y);
        const float top = std::min(box.maxY(), view.maxY());
        if (top > bottom) guide.fitTouchRectToRow(signal->second, {box.x, bottom, box.width, top - bottom});
    }
}
