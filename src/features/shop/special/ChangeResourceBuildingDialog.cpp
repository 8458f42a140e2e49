/*
 * Lets the player pick the kind a resource field is to become and pays for it with goods that
 * depend on the field's level. prepareShow() must run first: it sets the building, its present
 * kind, a first target and the offer, whose callback paints the goods block. The drop-down holds
 * the two kinds that are neither the present one nor the target, and each choice works them out
 * anew. Confirming sends the building and the target, and the reply closes the dialog.
 */
#include "features/shop/special/ChangeResourceBuildingDialog.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/shop/special/SpecialRules.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/goods/OfferBlock.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr auto kList = "pnl_item/spinner_back";
/// Above the clipping panel, as high as the list, where none of it shows.
constexpr float kListClosedY = 112;
constexpr float kListSeconds = 0.5f;
constexpr auto kButtonDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";
constexpr auto kButtonUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
// These labels, the items below and others_ go by the same index, so all three must keep the same
// order.
constexpr const char* kItemLabels[] = {"pnl_item/spinner_back/img_item_1/lbl_itemname_1",
                                       "pnl_item/spinner_back/img_item_2/lbl_itemname_2"};
constexpr const char* kItems[] = {"pnl_item/spinner_back/img_item_1", "pnl_item/spinner_back/img_item_2"};

}  // namespace

ChangeResourceBuildingDialog::ChangeResourceBuildingDialog()
    : BaseDialog(DialogType::ChangeResourceBuildingDialog,
                 "KarthaneUI/goods_special_change_resource_building_dialog.json", DialogMotion::slide()) {}

void ChangeResourceBuildingDialog::bind() {
    closeOn("panel_header/btn_close");
    child<Label>("lbl_description")->setMarkupEnabled(true);
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child(shop::kSingleBlock.cost);
    onTap("btn_buy", [this] {
        // There is no offer until prepareShow() has made one.
        if (offer_) offer_->buy();
    });
    onTap("btn_confirm", [this] { confirm(); });
    onTap("btn_spinner", [this] { toggleList(); });
    onTap("spinner_back_img", [this] { toggleList(); });
    for (int item = 0; item < 2; ++item) {
        child(kItemLabels[item]);
        onTap(kItems[item], [this, item] { choose(item); });
    }
    child("spinner_back_img/item_show_lbl");
    // Puts the list where listOpen_ says it is, without a slide on opening.
    placeList(false, false);
}

void ChangeResourceBuildingDialog::prepareShow(int buildingId, BuildingKind kind, int level) {
    buildingId_ = buildingId;
    // Must be set before setItemName(), which leaves the present kind out of the list.
    current_ = kind;
    setItemName(shop::firstTargetKind(kind));
    const int gid = shop::fieldChangeGoods(level);
    GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_content_bg/imageview_goods_icon"), gid);
    // emplace() drops the offer of an earlier showing, so a field of another level gets its own
    // goods.
    offer_.emplace(gid, [this](const GoodsOffer& offer) { show(offer); });
    offer_->refresh();
}

void ChangeResourceBuildingDialog::setItemName(BuildingKind target) {
    target_ = target;
    // Of the four kinds, the present one and the target drop out and two remain. If A is to become
    // B, the list holds C and D; after choosing C it holds B and D.
    others_ = shop::otherFieldKinds(target, current_);
    setText("spinner_back_img/item_show_lbl", StringUtil::getBuildingNameString(target));
    for (int item = 0; item < 2; ++item) setText(kItemLabels[item], StringUtil::getBuildingNameString(others_[item]));
}

void ChangeResourceBuildingDialog::toggleList() {
    placeList(!listOpen_, true);
}

void ChangeResourceBuildingDialog::placeList(bool open, bool animated) {
    // Changes at once and not when the slide ends, so a tap in mid-slide turns the list back.
    listOpen_ = open;
    child<Button>("btn_spinner")->loadTextureNormal(open ? kButtonUp : kButtonDown);
    Widget* list = child(kList);
    // A slide still running from the last tap would go on moving the list against the new one.
    list->stopAllActions();
    const Vec2 place{0, open ? 0 : kListClosedY};
    if (animated) {
        list->runAction(easeExponentialOut(moveTo(kListSeconds, place)));
    } else {
        list->setPosition(place);
    }
}

void ChangeResourceBuildingDialog::choose(int item) {
    // setItemName() takes the kind by value, which matters because it overwrites others_ while the
    // target is still in use.
    setItemName(others_[item]);
    placeList(false, false);
}

void ChangeResourceBuildingDialog::show(const GoodsOffer& offer) {
    shop::showOfferBlock(*this, offer, offer.gid(), shop::kSingleBlock);
    setText("lbl_description", offer.good().description);
}

void ChangeResourceBuildingDialog::confirm() {
    // Both fields are at their initial values until prepareShow() has run, and nothing is sent
    // then.
    if (buildingId_ == 0 || target_ == BuildingKind{}) return;
    request(VTProtocol::Goods::ChangeResourceBuildingRequest{.buildingId = buildingId_,
                                                             .targetType = static_cast<int>(target_)},
            [this] {
                // Both dialogs close on the reply and not on the tap.
                hideDialog();
                ViewController::getInstance().hideDialog(DialogType::BuildingFunctionDialog);
            });
}
