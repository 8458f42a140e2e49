/*
 * Lets the player pick how many of one kind to give up, shows what comes back, and sends the order
 * after a question. Text field, slider and buttons all go through setCount, which keeps the count
 * between 0 and the number owned. A timer then brings the lines of returned goods up to that
 * count. The order leaves by confirm and then dissolve, through the drafting window that belongs
 * to the barracks or the wall.
 */
#include "features/troops/DissolveArmyDialog.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "features/troops/ArmyItem.h"
#include "features/troops/DraftRules.h"
#include "protocol/Army.h"
#include "protocol/Wall.h"
#include "ui/DraftingWindow.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Troops.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Army = VTProtocol::Army;
namespace Wall = VTProtocol::Wall;

namespace {

constexpr float kRefreshSeconds = 0.5f;
/// The share of each cost that comes back.
constexpr float kGivenBack = 0.33f;
constexpr float kFull = 100;

}  // namespace

DissolveArmyDialog::DissolveArmyDialog()
    : BaseDialog(DialogType::DissolveArmyDialog, "KarthaneUI/barrack_dlg_dissolve_dlg.json", DialogMotion::slide()) {}

void DissolveArmyDialog::bind() {
    input_ = addCountInput(*child("img_back/img_count_ipt_back/pnl_count_pos"), [this](const std::string& text) {
        std::string digits;
        // Keeps the digits alone, so "1a2" is read as 12, and text without digits counts as 0.
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        setCount(digits.empty() ? 0 : draftRules::typedCount(digits, maximum_), true);
    });
    slider_ = child<Slider>("img_back/img_bar_back/bar_count");
    slider_->setChangeListener([this](int percent) {
        // The fraction is cut off: with 7 owned, 50 percent gives 3. The slider is not set again
        // here, as it is the source of the change.
        setCount(static_cast<int>(static_cast<float>(maximum_) * static_cast<float>(percent) / kFull), false);
    });
    onTap("img_back/btn_add", [this] { setCount(maximum_, true); });
    onTap("img_back/btn_reduce", [this] { setCount(0, true); });
    closeOn("img_back/img_close_back/btn_close");
    onTap("img_back/btn_dissolve", [this] { confirm(); });
    schedule("amounts", kRefreshSeconds, [this] { updateNeedItems(); });
}

void DissolveArmyDialog::prepareShow(int buildingId, const MemBarrackArmy& army, bool wall) {
    buildingId_ = buildingId;
    army_ = army;
    wall_ = wall;
    setText("img_back/lbl_name", " " + armyName(army, wall));
    // Amounts are per unit and stay fractional, so that rounding down happens once, on the total:
    // a food cost of 10 gives 3.3 each, and 5 units show 16. People or wall space come back whole,
    // without the factor.
    const std::pair<NeedKind, float> amounts[] = {
        {NeedKind::Food, army.foodNeed * kGivenBack},
        {NeedKind::Wood, army.woodNeed * kGivenBack},
        {NeedKind::Stone, army.rockNeed * kGivenBack},
        {NeedKind::Iron, army.ironNeed * kGivenBack},
        {NeedKind::Gold, army.goldNeed * kGivenBack},
        {wall ? NeedKind::WallSpace : NeedKind::FreePeople, static_cast<float>(army.peopleNeed)},
    };
    Widget* back = child("img_back/img_need_back");
    const Widget* place = child("img_back/img_need_back/pnl_need_pos");
    // The dialog can be filled more than once, so the lines of the previous kind leave the layout
    // before their pointers are dropped.
    for (auto& [line, amount] : lines_) line->removeFromParent();
    lines_.clear();
    for (const auto& [kind, amount] : amounts) {
        if (amount <= 0) continue;
        auto* line = engine::create<ArmyDraftNeedItem>();
        if (!line) continue;
        // Without comparison a line shows just its amount, never a shortage, so the unit need can
        // be 0.
        line->prepareShow(false, kind, heldOf(kind), 0);
        // The place follows from the lines already made, not from the kind, so kinds that cost
        // nothing leave no gap.
        line->setPosition({place->position().x + static_cast<float>(lines_.size()) * place->contentSize().width,
                           place->position().y});
        back->addChild(line);
        lines_.emplace_back(line, amount);
    }
    // Has to be set before the setCount call at the end, which clamps to it. A negative count
    // becomes 0, since std::clamp needs its upper bound to be no lower than 0.
    maximum_ = std::max(0, army.count);
    setText("img_back/lbl_max", std::to_string(maximum_));
    setShown("img_back/img_avatar", !wall);
    if (!wall) setImage("img_back/img_avatar", ResourceUtil::getSoldierIconBig(army.sid));
    setText("img_back/lbl_info", tr(wall ? "wall_dissolve_get_resource_info" : "barrack_dissolve_get_resource_info"));
    const std::string title = tr(wall ? "defence_destroy" : "army_destroy");
    setText("img_back/lbl_title", title);
    setText("img_back/btn_dissolve", title);
    setCount(0, true);
}

void DissolveArmyDialog::setCount(int count, bool moveSlider) {
    count_ = std::clamp(count, 0, maximum_);
    input_->setText(std::to_string(count_));
    if (moveSlider) slider_->setPercent(draftRules::percentOf(count_, maximum_));
    // The lines follow at their next half-second refresh.
}

void DissolveArmyDialog::updateNeedItems() {
    for (auto& [line, amount] : lines_) line->refresh(static_cast<int>(static_cast<float>(count_) * amount), 0);
}

void DissolveArmyDialog::confirm() {
    std::string name = armyName(army_, wall_);
    if (!wall_) {
        // For soldiers armyName gives the name in the record; the question prefers the one from
        // the tables when there is one.
        if (const MemSoldierInfo* soldier = kindStore().getSoldierInfo(army_.sid)) name = soldier->name;
    }
    showWarning(*this, {.title = tr(wall_ ? "worning_dissolve_defence_title" : "worning_dissolve_army_title"),
                        .content = tr(wall_ ? "worning_dissolve_defence_content" : "worning_dissolve_army_content",
                                      count_, name),
                        .plainText = true,
                        .onConfirm = [this] { dissolve(); }});
}

void DissolveArmyDialog::dissolve() {
    DraftingWindow* window = draftingWindow(wall_);
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (window && building) {
        const int cityId = cityStore().getCurrentCityId();
        if (wall_) {
            // A defence order names just the city and the kind, while a soldier order also carries
            // the building's coordinates to tell which barracks is meant.
            window->order(Wall::DissolveDefenceRequest{.cityId = cityId, .did = army_.sid, .defenceCount = count_});
        } else {
            window->order(Army::DissolveSoldierRequest{
                .cityId = cityId, .x = building->x, .y = building->y, .sid = army_.sid, .soldierCount = count_});
        }
        GameController::getInstance().resourceGrowth().syncResource();
    }
    // The dialog closes even when the window or the building is gone and no order was sent.
    hideDialog();
}
