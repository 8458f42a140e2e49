/*
 * Runs the dialogs around a donation: handing it in, dealing new ones for gold or for goods, and
 * getting a jewel that is lacking. The first three send through DonationTaskPanel::sendFor with
 * the panel set on them, so setPanel has to come before a tap that sends. When goods run short,
 * the confirmation opens the jewel dialog and passes itself along. That dialog asks for the count
 * again after a box is opened and writes it back, so the next tap on the confirmation compares the
 * new number.
 */
#include "features/events/donation/DonationDialogs.h"

#include "app/events/Shop.h"
#include "data/GoodsIds.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/events/donation/DonationRules.h"
#include "features/events/donation/DonationTaskPanel.h"
#include "protocol/Donation.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/goods/GoodsCountDialog.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Donation = VTProtocol::Donation;

namespace {

constexpr int kAdvancedRefresh = 1;
constexpr int kBuyWithMoney = 1;
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kEnough{0, 128, 0};

// Shared by the confirmation and the jewel dialog, so both ask about the same city in the same
// way. The typeId is a goods id for goods, and 0 for resources, which needOf gives no id.
Donation::GetDonationOwnerRequest ownerRequest(int typeId, MemDonation::Type kind) {
    return {.cityId = cityStore().getCurrentCityId(), .typeId = typeId, .donationType = static_cast<int>(kind)};
}

/// Use while one is owned, buy otherwise.
void offerUseOrBuy(BaseDialog& dialog, const char* use, const char* buy, const GoodsOffer& offer) {
    dialog.setUsable(use, offer.isOwned());
    dialog.setUsable(buy, !offer.isOwned());
}

}  // namespace

// ---- Confirmation

DonationConfirmDialog::DonationConfirmDialog()
    : BaseDialog(DialogType::DonationConfirmDialog, "KarthaneUI/donation_ui_confirm_donation_dialog.json",
                 DialogMotion::slide()) {}

void DonationConfirmDialog::bind() {
    closeOn("btn_close");
    onTap("btn_buy", [this] { donate(); });
    child("pnl_need");
    child("pnl_reward");
}

// The amount required is known at once, but the amount owned comes with the reply. Until then
// owned_ keeps its earlier value, 0 in a new dialog, and donate() judges by that.
void DonationConfirmDialog::prepareShow(const MemDonation& donation) {
    donation_ = donation;
    const donation::Need need = donation::needOf(donation);
    required_ = need.count;
    if (auto* panel = find<Widget>("pnl_need")) {
        // Emptied first, so that a second call does not stack another cell on the old one.
        panel->removeAllChildren();
        if (DonationRewardItem* cell = donation::askedCell(donation)) panel->addChild(cell);
    }
    const MemDonation::Type kind = donation.donationType;
    // Taken out here and captured by value, as the reply may come after the `donation` reference
    // has ended. With no resource listed it is 0, for which cityStock gives nothing, and the
    // server's count stands.
    const int resource = donation.resList.empty() ? 0 : static_cast<int>(donation.resList.front().type);
    request(ownerRequest(need.typeId, kind), [this, kind, resource](const Donation::GetDonationOwnerResponse& reply) {
        owned_ = reply.count;
        if (kind != MemDonation::Type::Resources) return;
        // What the city holds now counts, not what the server last saw.
        if (const auto stock = donation::cityStock(resource)) owned_ = *stock;
    });
    if (auto* rewards = find<Widget>("pnl_reward")) donation::showRewards(*rewards, donation, 0);
}

// Owning exactly the amount is enough: 5 of 5 is sent, 4 of 5 is not. A shortage of goods leads to
// the jewel dialog, any other shortage only to a message.
void DonationConfirmDialog::donate() {
    if (owned_ < required_) {
        // The cast drops what openDialog gives back, so that the call can end a void method.
        if (donation_.donationType == MemDonation::Type::Goods)
            return static_cast<void>(openDialog<DonationNoJeweDialog>(donation_, owned_, this));
        return showToast(ToastType::Fail, tr("toast_donation_not_enough"));
    }
    DonationTaskPanel::sendFor(
        panel_, Donation::DoDonationRequest{.cityId = cityStore().getCurrentCityId(), .donationId = donation_.id});
}

// ---- Refresh for gold

DonationHighRefreshDialog::DonationHighRefreshDialog()
    : BaseDialog(DialogType::DonationHighRefreshDialog, "KarthaneUI/donation_ui_high_refresh_dialog.json",
                 DialogMotion::slide()) {}

void DonationHighRefreshDialog::bind() {
    closeOn("panel/btn_close");
    onTap("panel/btn_refresh", [this] {
        DonationTaskPanel::sendFor(panel_, Donation::RefreshDonationRequest{.refreshType = kAdvancedRefresh});
    });
}

// The price is for display only; the request sent on a tap carries the refresh type and no amount.
void DonationHighRefreshDialog::prepareShow(int price) {
    setText("panel/btn_refresh/imageview_cost/text_cost", StringUtil::formatIntWithComma(price));
}

// ---- Refresh for goods

DonationLowRefreshDialog::DonationLowRefreshDialog()
    : BaseDialog(DialogType::DonationLowRefreshDialog, "KarthaneUI/doantion_ui_refresh_dialog.json",
                 DialogMotion::slide()),
      writ_(GoodsIds::kDonationRefresh, [this](const GoodsOffer& writ) { show(writ); }) {}

void DonationLowRefreshDialog::bind() {
    closeOn("panel/panel_header/btn_close");
    GoodsUtil::loadGoodsIcon(child<ImageView>("panel/imageview_content_bg/imageview_goods_icon"),
                             GoodsIds::kDonationRefresh, true);
    onTap("panel/btn_confirm", [this] {
        if (anyLeft()) DonationTaskPanel::sendFor(panel_, useOne(GoodsIds::kDonationRefresh));
    });
    onTap("panel/btn_buy", [this] {
        // anyLeft() is asked first, so a player with no donation left gets the message even when
        // there is no offer. Without an offer nothing is sent.
        if (anyLeft() && writ_.offer()) DonationTaskPanel::sendFor(panel_, buyOneAndUse(*writ_.offer()), &buying_);
    });
    // Usable once the count owned is known.
    for (const char* button : {"panel/btn_confirm", "panel/btn_buy"}) setUsable(button, false);
}

void DonationLowRefreshDialog::prepareShow(int remaining) {
    remaining_ = remaining;
    writ_.refresh();
}

// Shows a message as a side effect, so call it on a tap and not while drawing. A remaining count
// of 1 passes, 0 does not.
bool DonationLowRefreshDialog::anyLeft() const {
    if (remaining_ > 0) return true;
    showToast(ToastType::Fail, tr("toast_donation_no_remain_task"));
    return false;
}

void DonationLowRefreshDialog::show(const GoodsOffer& writ) {
    const MemGood& good = writ.good();
    setText("panel/imageview_content_bg/imageview_own_bg/text_own_count", StringUtil::formatIntWithComma(good.count));
    setText("panel/imageview_content_bg/text_requirement", tr("goods_special_txt_use") + " " + good.name + " x 1");
    // Buy becomes usable whenever none is owned, even with no offer at hand, which is why its tap
    // handler checks the offer again. The price label then keeps its earlier text.
    offerUseOrBuy(*this, "panel/btn_confirm", "panel/btn_buy", writ);
    if (writ.offer())
        setText("panel/btn_buy/imageview_cost/lbl_cost", StringUtil::formatIntWithComma(writ.offer()->oriPrice));
}

// ---- Lacking a jewel

DonationNoJeweDialog::DonationNoJeweDialog()
    : BaseDialog(DialogType::DonationNoJeweDialog, "KarthaneUI/doantion_ui_no_jewellery_dialog.json",
                 DialogMotion::slide()) {}

void DonationNoJeweDialog::bind() {
    closeOn("panel_back/btn_close");
    onTap("panel_back/panel/btn_use", [this] {
        // box_ stays empty until prepareShow finds a box for the jewel, so both handlers check it
        // before use.
        if (!box_) return;
        request(useOne(box_->gid()), [this] { hideDialog(); });
    });
    onTap("panel_back/panel/btn_buy", [this] {
        if (!box_ || !box_->offer()) return;
        openDialog<BuySpinDialog>(*box_->offer(), kBuyWithMoney);
    });
    for (const char* button : {"panel_back/panel/btn_use", "panel_back/panel/btn_buy"}) setUsable(button, false);
    // Boxes may be opened by way of other dialogs too, such as after buying, so the count follows
    // the event and not this dialog's own Use button.
    listen<LogicTriggerEvent::GoodsUsed>([this](const MemGood* goods) { onGoodsUsed(goods); });
}

void DonationNoJeweDialog::prepareShow(const MemDonation& donation, int owned,
                                       const Owner<DonationConfirmDialog>& confirm) {
    donation_ = donation;
    confirm_ = confirm;
    owned_ = owned;
    // needed_ and owned_ have to be set before refreshNeedItem(), which draws from both.
    if (!donation.goodsList.empty()) needed_ = donation.goodsList.front();
    refreshNeedItem();
    // Goods that no box holds are offered none, and both buttons stay dimmed.
    const std::optional<int> box = donation::boxForJewel(needed_.gid);
    if (!box) return;
    GoodsUtil::loadGoodsIcon(child<ImageView>("panel_back/panel/imageview_icon"), *box, true);
    // Built only now because the box's id depends on the jewel. emplace destroys any earlier offer
    // first, so a second call does not leave two of them reporting to show().
    box_.emplace(*box, [this](const GoodsOffer& offer) { show(offer); });
    box_->refresh();
}

void DonationNoJeweDialog::show(const GoodsOffer& box) {
    const MemGood& good = box.good();
    setText("panel_back/panel/imageview_own_count/text_count", StringUtil::formatIntWithComma(good.count));
    setText("panel_back/panel/text_name", good.name);
    setText("panel_back/panel/text_description", good.description);
    offerUseOrBuy(*this, "panel_back/panel/btn_use", "panel_back/panel/btn_buy", box);
    if (box.offer())
        setText("panel_back/panel/btn_buy/imageview_cost/text_cost",
                StringUtil::formatIntWithComma(box.offer()->oriPrice));
}

void DonationNoJeweDialog::onGoodsUsed(const MemGood* goods) {
    // Every gem box counts, not just the one offered here; other goods and a null are passed over.
    if (!goods || !GoodsIds::kGemBoxes.contains(goods->gid)) return;
    request(ownerRequest(needed_.gid, MemDonation::Type::Goods),
            [this](const Donation::GetDonationOwnerResponse& reply) {
                owned_ = reply.count;
                // The confirmation may have closed before the reply comes, hence the check.
                // Without this write donate() would go on comparing the old count.
                if (DonationConfirmDialog* confirm = confirm_.get()) confirm->setOwnCount(owned_);
                refreshNeedItem();
            });
}

void DonationNoJeweDialog::refreshNeedItem() {
    if (needed_.gid != 0) GoodsUtil::loadGoodsIcon(find<ImageView>("panel_back/img_need_item"), needed_.gid, true);
    auto* need = find<Label>("panel_back/lbl_need_item");
    auto* left = find<Label>("panel_back/lbl_left_brac");
    auto* have = find<Label>("panel_back/lbl_have_count");
    auto* right = find<Label>("panel_back/lbl_right_brac");
    // The four labels form one line, so it is left alone unless all of them are found.
    if (!need || !left || !have || !right) return;
    need->setText(needed_.name + ": " + StringUtil::formatIntWithComma(needed_.count));
    left->setText(" (" + tr("goods_btn_have") + "  ");
    have->setText(StringUtil::formatIntWithComma(owned_));
    // Holding 2 of 3 shows red, 3 of 3 green, the same comparison that donate() makes.
    have->setColor(owned_ < needed_.count ? kShort : kEnough);
    right->setText(" )");
    Label* previous = need;
    // Sets each label where the text before it ends, so the texts must be set first. With the name
    // at 100 and 80 wide, the bracket goes to 180; if that is 20 wide, the count goes to 200.
    for (Label* label : {left, have, right}) {
        label->setPositionX(previous->position().x + previous->textSize().width);
        previous = label;
    }
}
