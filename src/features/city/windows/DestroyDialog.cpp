/*
 * Offers two ways to take a building down: one level through a queue, or all of it with a barrel
 * from the player's goods. prepareShow stores the building's id and fills the texts, and barrel_
 * reports its state through show, which enables either the raze button or the buy button. Razing
 * closes all dialogs once the server replies, while the order for one level closes its windows as
 * soon as it is sent.
 */
#include "features/city/windows/DestroyDialog.h"

#include "data/stores/CityStore.h"
#include "features/city/windows/WindowSupport.h"
#include "protocol/Building.h"
#include "protocol/Goods.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/layout/UISoundButton.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Building = VTProtocol::Building;
namespace Goods = VTProtocol::Goods;

namespace {

/// Where the count stands, from the middle of its card, left of the middle: above the raze button, or a little lower
/// above the buy button.
constexpr Vec2 kCountBesideRaze{-63, -48};
constexpr Vec2 kCountBesideBuy{-63, -40};

}  // namespace

DestroyDialog::DestroyDialog()
    : BaseDialog(DialogType::DestroyDialog, "KarthaneUI/city_common_destroy_dlg.json", DialogMotion::slide()) {}

void DestroyDialog::bind() {
    number_ = child<Label>("img_back/img_right/lbl_number");
    destroy_ = child<Button>("img_back/img_right/btn_destroy");
    buy_ = child<Button>("btn_buy");
    if (auto* sound = dynamic_cast<UISoundButton*>(destroy_)) sound->setClickSound("music/building_destroy.ogg");
    // Both stay disabled until show knows whether a barrel is owned.
    for (Button* button : {destroy_, buy_}) button->setEnabled(false);

    closeOn("img_back/btn_close");
    onTap("img_back/img_left/btn_decrease", [this] { decrease(); });
    onTap("img_back/img_right/btn_destroy", [this] {
        request(Goods::UseFireBarrelRequest{.buildingId = buildingId_},
                [](const Goods::UseFireBarrelResponse&) { ViewController::getInstance().removeAllDialogs(); });
    });
    onTap("btn_buy", [this] { barrel_.buy(); });
}

void DestroyDialog::prepareShow(const MemBuilding& building, const std::string&, double seconds) {
    buildingId_ = building.id;
    setText("img_back/img_left/lbl_time",
            TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(seconds + 0.5)));
    // A building of level 5 reads as going from 5 to 4 here, and from 5 to 0 on the raze side.
    setText("img_back/img_left/lbl_decrease", tr("common_destroy_lbl_level", building.level, building.level - 1));
    setText("img_back/img_right/lbl_destroy", tr("common_destroy_lbl_level", building.level, 0));
    setText("img_back/img_left/btn_decrease", tr("common_destroy_btn_decrease"));
    setText("img_back/img_right/btn_destroy", tr("common_destroy_btn_use"));
    barrel_.refresh();
}

// Runs for each report of barrel_, so it sets both buttons every time: owning a barrel enables one
// and disables the other.
void DestroyDialog::show(const GoodsOffer& barrel) {
    number_->setText(tr("common_destroy_lbl_number", barrel.good().count));
    number_->setPosition(barrel.isOwned() ? kCountBesideRaze : kCountBesideBuy);
    destroy_->setEnabled(barrel.isOwned());
    buy_->setEnabled(!barrel.isOwned());
    // Without an offer the price label keeps the text it had.
    if (barrel.offer()) setText("btn_buy/imageview_cost/lbl_cost", std::to_string(barrel.offer()->oriPrice));
}

void DestroyDialog::decrease() {
    if (windows::offerQueueSpeedUp()) return;
    // The building is looked up again by its id, as it may have changed since the dialog opened.
    // If it is gone or no longer idle, nothing is sent and the dialog stays open.
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building || building->state != BuildingState::Idle) return;
    sendRequest(windows::requestFor<Building::DestroyRequest>(*building));
    hideDialog();
    // The building's own window closes along with this one.
    ViewController::getInstance().hideDialog(DialogType::BuildingFunctionDialog);
}
