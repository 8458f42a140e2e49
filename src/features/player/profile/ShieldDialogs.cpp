/*
 * Runs two peace-shield dialogs, one for a single shield and one that sets both side by side.
 * UseNoWarDialog keeps the chosen gid_ and an offer for it, asks the server for a running
 * cool-down, and lets the reply pick between showCooldown and showUsable; a tick each second
 * counts down and switches back at the end. Its buy path puts a second cool-down question before
 * buyAndUse. ChooseNoWarItemDialog keeps no cool-down and drives both panels from one GoodsOffer.
 */
#include "features/player/profile/ShieldDialogs.h"

#include "app/events/Shop.h"
#include "data/GoodsIds.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/player/profile/ProfileRules.h"
#include "protocol/Buffer.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/goods/OfferBlock.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr auto kConfirm = "btn_confirm";
constexpr auto kConfirmTitle = "btn_confirm/lbl_confirm";
constexpr auto kCooldownTitle = "btn_confirm/lbl_cd";
constexpr auto kCooldownTime = "btn_confirm/lbl_cd_time";

// Pairs a goods id with its panel, so that binding the taps and drawing the offer walk one table.
struct ShieldPanel {
    int gid;
    const char* panel;
};
constexpr ShieldPanel kPanels[] = {{GoodsIds::kTruce, "panel_movecity_two"},
                                   {GoodsIds::kLongTruce, "panel_movecity_three"}};

// Signed seconds of the server's clock, to be compared with the end times the server sends.
std::int64_t now() {
    return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

}  // namespace

// ---- One shield

UseNoWarDialog::UseNoWarDialog()
    : BaseDialog(DialogType::UseNoWarDialog, "KarthaneUI/game_main_ui_info_dlg_user_nowar_dialog.json",
                 DialogMotion::slide()) {}

void UseNoWarDialog::bind() {
    closeOn("panel_header/btn_close");
    child<Label>("lbl_des")->setMarkupEnabled(true);
    for (const char* path : {kConfirmTitle, kCooldownTitle, kCooldownTime}) child<Label>(path);
    child(shop::kSingleBlock.cost);
    setShown("btn_buy", false);
    setShown(kConfirm, false);
    onTap("btn_buy", [this] { buy(); });
    onTap(kConfirm, [this] { use(); });
    // A purchase anywhere may change the count owned; the offer stays as it is.
    listen<LogicTriggerEvent::GoodsBought>([this] {
        // offer_ is empty until prepareShow has run, so an earlier purchase is passed over.
        if (offer_) offer_->recount();
    });
    schedule("second", 1, [this](float) { updatePerSecond(); });
}

void UseNoWarDialog::prepareShow(int gid) {
    gid_ = gid;
    GoodsUtil::loadGoodsIcon(find<ImageView>("imageview_content_bg/imageview_goods_icon"), gid, true);
    setText("lbl_des", tr(gid == GoodsIds::kTruce ? "goods_special_nowar_txt_description"
                                                  : "goods_special_super_nowar_txt_description"));
    // The callback reads gid_ when it draws, so gid_ must be set before this point; emplace also
    // drops the offer of an earlier call.
    offer_.emplace(gid,
                   [this](const GoodsOffer& offer) { shop::showOfferBlock(*this, offer, gid_, shop::kSingleBlock); });
    offer_->refresh();
    request(Buffer::GetMianzhanpaiBufferRequest{}, [this](const Buffer::GetMianzhanpaiBufferResponse& reply) {
        if (reply.cdBuffer) return showCooldown(reply.cdBuffer->endtime);
        showUsable();
    });
}

void UseNoWarDialog::showCooldown(std::int64_t endsAt) {
    cooldownEnd_ = endsAt;
    setUsable(kConfirm, false);
    setShown(kConfirmTitle, false);
    setShown(kCooldownTitle, true);
    setShown(kCooldownTime, true);
    // Draws the time now instead of up to a second later; an end already past leads straight to
    // showUsable.
    updatePerSecond();
}

void UseNoWarDialog::showUsable() {
    // Zero stands for no cool-down and makes the tick return at once.
    cooldownEnd_ = 0;
    setUsable(kConfirm, true);
    setShown(kConfirmTitle, true);
    setShown(kCooldownTitle, false);
    setShown(kCooldownTime, false);
}

// With an end at 1000, the label shows 60 seconds at 940 and 1 second at 999; at 1000 the
// remainder is 0 and the button opens again.
void UseNoWarDialog::updatePerSecond() {
    if (cooldownEnd_ == 0) return;
    const std::int64_t left = cooldownEnd_ - now();
    if (left >= 1) return setText(kCooldownTime, TimeUtil::formatTimeSecondsToHMS(left));
    showUsable();
}

// The shield's own id goes out, so that an owned one is used even when the shop does not sell it.
void UseNoWarDialog::use() {
    request(useOne(gid_), [this] { hideDialog(); });
}

void UseNoWarDialog::buy() {
    if (!offer_ || !offer_->offer()) return;
    // A shield that holds is renewed at once; without one, the cool-down of the last decides.
    request(Goods::GetGoodsCdTimeRequest{.cityId = cityStore().getCurrentCityId(), .gid = gid_},
            [this](const Goods::GetGoodsCdTimeResponse& reply) {
                // Both must hold to refuse: with 300 seconds left and no shield a toast is shown,
                // while a shield still in force lets the same 300 pass. cdTime is a remaining
                // span, unlike endtime in prepareShow, so now() is not subtracted.
                if (!underShield(playerStore().user.state) && reply.cdTime > 0) {
                    return showToast(ToastType::Fail,
                                     tr("toast_item_cd_time") + TimeUtil::getDurationStringSeconds(reply.cdTime));
                }
                buyAndUse();
            });
}

void UseNoWarDialog::buyAndUse() {
    // Checked again because the reply arrives later than the tap, and the offer is dereferenced
    // below.
    if (!offer_ || !offer_->offer()) return;
    request(buyOneAndUse(*offer_->offer()), [this] { hideDialog(); }, {.hold = &buying_});
}

// ---- The choice of two

ChooseNoWarItemDialog::ChooseNoWarItemDialog()
    : BaseDialog(DialogType::ChooseNoWarItemDialog, "KarthaneUI/goods_special_use_nowar_item_dialog.json",
                 DialogMotion::slide()),
      shields_(GoodsIds::kTruce, GoodsIds::kLongTruce, [this](const GoodsOffer& offer) {
          for (const ShieldPanel& shield : kPanels) {
              shop::showPanelBlock(*this, offer, shield.gid, shield.panel);
              setText(shop::inPanel(shield.panel, "text_description"), offer.good(shield.gid).description);
          }
      }) {}

void ChooseNoWarItemDialog::bind() {
    closeOn("panel_header/btn_close");
    child<Label>("lbl_description")->setMarkupEnabled(true);
    for (const ShieldPanel& shield : kPanels) {
        // Copied so that each tap handler holds its own id by value.
        const int gid = shield.gid;
        shop::bindPanelBlock(
            *this, shield.panel, gid, [this, gid] { shields_.buy(gid); }, [this, gid] { use(gid); });
    }
}

void ChooseNoWarItemDialog::prepareShow() {
    shields_.refresh();
}

void ChooseNoWarItemDialog::use(int gid) {
    request(useOne(gid), [this] { hideDialog(); });
}
