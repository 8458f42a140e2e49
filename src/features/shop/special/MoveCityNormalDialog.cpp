/*
 * Lets the player pick a province from a drop-down list, or leave it to the server, and then asks
 * for the move. Two answers arrive independently after prepareShow(): the goods offer decides
 * between the buy and confirm buttons, and the province list fills the rows. A tapped row goes
 * through choose() into chosen_, which confirm() turns into a name for the warning and then into
 * the request. Rows are matched to provinces_ by index, so the two have to be filled together.
 * listOpen_ gives the direction of the slide and listY_ how far it has got.
 */
#include "features/shop/special/MoveCityNormalDialog.h"

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/shop/special/SpecialRules.h"
#include "protocol/Goods.h"
#include "protocol/World.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/goods/OfferBlock.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

// The list slides down into view in steps, and back up out of it: from above its clipping panel to 4 under its top.
constexpr float kListClosedY = 264;
constexpr float kListOpenY = 4;
// The way from 264 to 4 is 260, exactly 5 steps of 52, so a full slide takes 5 ticks of 0.05 s and
// lands on either end without overshooting.
constexpr float kListStep = 52;
constexpr float kListStepSeconds = 0.05f;
constexpr auto kButtonDown = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";
constexpr auto kButtonUp = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";

std::string rowPath(int row) {
    return fmt::format("panel_bg/spinner_pnl/spinner_item_{}", row);
}

std::string rowLabel(int row) {
    return fmt::format("{}/item_lbl_{}", rowPath(row), row);
}

}  // namespace

MoveCityNormalDialog::MoveCityNormalDialog()
    : BaseDialog(DialogType::MoveCityNormalDialog, "KarthaneUI/goods_special_movecity_normal.json",
                 DialogMotion::slide()) {}

void MoveCityNormalDialog::bind() {
    closeOn("panel_header/btn_close");
    child<Label>("lbl_description")->setMarkupEnabled(true);
    GoodsUtil::loadGoodsIcon(child<ImageView>("imageview_content_bg/imageview_goods_icon"),
                             GoodsIds::kProvinceRelocation);
    // Both buttons stay hidden until the offer is known, since only then is it clear which of them
    // applies.
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child(shop::kSingleBlock.cost);
    onTap("btn_buy", [this] { relocation_.buy(); });
    onTap("btn_confirm", [this] { confirm(); });
    onTap("img_back/spinner_btn", [this] { toggleList(); });
    onTap("img_back/spinner_back_img", [this] { toggleList(); });
    for (int row = 0; row < kListRows; ++row) {
        child(rowLabel(row));
        onTap(rowPath(row), [this, row] { choose(row); });
    }
    list_ = child("panel_bg/spinner_pnl");
    listY_ = kListClosedY;
    list_->setPositionY(listY_);
    list_->setEnabled(false);
    setShown("spinner_back", false);
    setText("img_back/spinner_back_img/item_show_lbl", tr("movecity_chance_0"));
}

void MoveCityNormalDialog::prepareShow() {
    relocation_.refresh();
    request(VTProtocol::World::GetProvinceInfoRequest{},
            [this](const VTProtocol::World::GetProvinceInfoResponse& reply) { showProvinces(reply.provinceList); });
}

void MoveCityNormalDialog::show(const GoodsOffer& offer) {
    shop::showOfferBlock(*this, offer, GoodsIds::kProvinceRelocation, shop::kSingleBlock);
}

void MoveCityNormalDialog::showProvinces(std::vector<MemProvinceInfo> provinces) {
    // The layout has rows for 13 provinces after row 0, so a longer answer is cut; with a shorter
    // one the rows left over are blanked below.
    if (provinces.size() > shop::kProvinceRows) provinces.resize(shop::kProvinceRows);
    provinces_ = std::move(provinces);
    for (int row = 1; row < kListRows; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        setText(rowLabel(row), index < provinces_.size() ? provinces_[index].name : std::string());
    }
}

// Row 0 and rows without a province both give 0. For row 0 the index wraps round to a huge number,
// but it is not used to read provinces_ unless the row is at least 1 and the index is in range.
// Row 1 reads entry 0.
void MoveCityNormalDialog::choose(int row) {
    const auto index = static_cast<std::size_t>(row - 1);
    const bool province = row >= 1 && index < provinces_.size();
    chosen_ = province ? provinces_[index].province : 0;
    setText("img_back/spinner_back_img/item_show_lbl",
            province && !provinces_[index].name.empty() ? provinces_[index].name : tr("movecity_chance_0"));
    if (listOpen_) toggleList();
}

void MoveCityNormalDialog::toggleList() {
    listOpen_ = !listOpen_;
    child<Button>("img_back/spinner_btn")->loadTextureNormal(listOpen_ ? kButtonUp : kButtonDown);
    if (listOpen_) list_->setEnabled(true);
    setShown("spinner_back", false);
    // Dropping the running slide first lets a tap in mid-slide turn the list round: listY_ is
    // kept, and the next step moves the other way from there.
    unschedule("list");
    schedule("list", kListStepSeconds, [this](float dt) { slideList(dt); });
}

void MoveCityNormalDialog::slideList(float) {
    listY_ += listOpen_ ? -kListStep : kListStep;
    list_->setPositionY(listY_);
    if (listOpen_ && listY_ <= kListOpenY) {
        unschedule("list");
        setShown("spinner_back", true);
    } else if (!listOpen_ && listY_ >= kListClosedY) {
        unschedule("list");
        // The list is disabled only once it is fully closed, while toggleList() enables it before
        // the first opening step.
        list_->setEnabled(false);
    }
}

void MoveCityNormalDialog::confirm() {
    // No match, as with 0 for the server's choice, gives an empty name, which is replaced by the
    // same text that the closed list shows for row 0.
    std::string name = shop::provinceName(provinces_, chosen_);
    if (name.empty()) name = tr("movecity_chance_0");
    showWarning(
        *this,
        {.title = tr("warning_move_city_title"),
         .content = tr("warning_normal_move_city_content", escapeMarkup(cityStore().city.name), escapeMarkup(name)),
         .onConfirm = [this] {
             request(VTProtocol::Goods::ChangeCityPositionRequest{.province = chosen_}, [this] { hideDialog(); });
         }});
}
