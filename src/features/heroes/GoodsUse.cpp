/*
 * Dialogs that spend a good on a hero or on the hotel share one flow here. A subclass stores its
 * subject and calls refresh, the offer reports back to show, and show picks the confirm or the buy
 * button by comparing the count owned with cost. Subclasses supply confirm, and override cost and
 * buy where one piece or a plain purchase is not enough.
 */
#include "features/heroes/GoodsUse.h"

#include "app/events/Heroes.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Hotel.h"
#include "protocol/Hotel.h"
#include "protocol/Office.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/Owner.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Hotel = VTProtocol::Hotel;
namespace Office = VTProtocol::Office;

namespace {

constexpr int kRenameGoods = 74;
constexpr int kLongestName = 20;
constexpr float kNameCheckSeconds = 0.5f;

}  // namespace

GoodsUseDialog::GoodsUseDialog(DialogKind kind, std::string layout, int gid, std::string requirement)
    : BaseDialog(kind, std::move(layout), DialogMotion::slide()),
      offer_(gid, [this](const GoodsOffer& offer) { show(offer); }),
      requirement_(std::move(requirement)) {}

void GoodsUseDialog::bind() {
    closeOn("panel_header/btn_close");
    if (auto* icon = find<ImageView>("imageview_content_bg/imageview_goods_icon"))
        GoodsUtil::loadGoodsIcon(icon, offer_.gid(), true);
    // Both buttons stay hidden until show knows the count, so neither can be tapped on a guess.
    setShown("btn_confirm", false);
    setShown("btn_buy", false);
    // The lambdas call virtual methods, so the subclass's own confirm and buy run.
    onTap("btn_confirm", [this] { confirm(); });
    onTap("btn_buy", [this] { buy(); });
}

// Runs whenever the offer reports, so it must cope with a missing shop offer. With a cost of 4 and
// 3 owned, confirm is hidden and buy appears if there is an offer; with 4 owned, only confirm
// shows.
void GoodsUseDialog::show(const GoodsOffer& offer) {
    const MemGood& good = offer.good();
    setText("imageview_content_bg/imageview_own_bg/text_own_count", std::to_string(good.count));
    setText(requirement_, tr("goods_special_txt_use") + " " + good.name + " x " + std::to_string(cost()));
    const bool enough = good.count >= cost();
    setShown("btn_confirm", enough);
    // Without the shop's offer there is nothing to buy: the button waits for one.
    setShown("btn_buy", !enough && offer.offer().has_value());
    if (offer.offer()) setText("btn_buy/imageview_cost/lbl_cost", std::to_string(offer.offer()->oriPrice));
}

// ---- Resetting a hero's points

ResetHeroAttributeDialog::ResetHeroAttributeDialog()
    : GoodsUseDialog(DialogType::ResetHeroAttributeDialog,
                     "KarthaneUI/city_recruithall_dlg_manage_pnl_reset_hero_attributes_dlg.json",
                     heroRules::kResetGoods, "imageview_content_bg/lbl_requirement") {}

void ResetHeroAttributeDialog::prepareShow(const MemHero& hero) {
    // Must be set before refresh, because cost reads this hero's level when show runs.
    hero_ = hero;
    setText("lbl_des", tr("recruithall_reset_txt_description", hero.name));
    refresh();
}

void ResetHeroAttributeDialog::bind() {
    GoodsUseDialog::bind();
    // The purchase is made in another dialog, so the count is taken again when its news arrives.
    listen<LogicTriggerEvent::GoodsBought>([this] { offer().recount(); });
}

void ResetHeroAttributeDialog::buy() {
    // The number starts at the pieces missing: a cost of 4 with 1 owned suggests 3. The buy button
    // shows only while too few are owned, so the difference is at least 1 there.
    const std::optional<MemShopInfo>& offered = offer().offer();
    if (!offered) return;
    if (auto* purchase = openDialog<BuyMultiGoodsDialog>(*offered))
        purchase->setDefaultNumber(cost() - offer().good().count);
}

int ResetHeroAttributeDialog::cost() const {
    return heroRules::resetCost(hero_.level);
}

// The dialog closes in the reply handler, not at the tap.
void ResetHeroAttributeDialog::confirm() {
    // The hero's page shows it anew with the news that its points changed.
    request(Office::ClearHeroPointRequest{.cityId = hero_.cid, .hid = hero_.hid}, [this] { hideDialog(); });
}

// ---- Renaming a hero

ChangeHeroNameDialog::ChangeHeroNameDialog()
    : GoodsUseDialog(DialogType::ChangeHeroNameDialog, "KarthaneUI/game_main_ui_info_dlg_user_change_name_dialog.json",
                     kRenameGoods, "imageview_content_bg/text_requirement") {}

void ChangeHeroNameDialog::bind() {
    // The base connects the buttons and hides them, so it has to run as well.
    GoodsUseDialog::bind();
    name_ = child<EditText>("panel_input/panel_content/txt_name");
    name_->setMaxLength(kLongestName);
    onTap("panel_input/btn_clear", [this] { name_->setText(""); });
    setShown("text_notification", false);
    // The field is polled twice a second, so the button can lag behind typing by up to half a
    // second. This sets only whether confirm is usable; show decides whether it is visible.
    schedule("name", kNameCheckSeconds, [this](float) { checkName(); });
}

void ChangeHeroNameDialog::prepareShow(const MemHero& hero) {
    hero_ = hero;
    setText("label_change_username", tr("change_hero_name_title"));
    setText("label_message", tr("change_hero_name_introduction"));
    name_->setText(hero.name);
    refresh();
}

void ChangeHeroNameDialog::checkName() {
    // An empty name cannot be sent, whatever is owned.
    if (StringUtil::countUTF8(name_->getStringValue()) == 0)
        setUsable("btn_confirm", false);
    else
        setUsable("btn_confirm", true);
}

void ChangeHeroNameDialog::confirm() {
    request(
        Office::ChangeHeroNameRequest{
            .cityId = cityStore().getCurrentCityId(), .hid = hero_.hid, .heroName = name_->getStringValue()},
        [this](const Office::ChangeHeroNameResponse& reply) {
            // The news carries the hero from the reply, not the copy kept here, which still has
            // the old name.
            trigger<LogicTriggerEvent::HeroRenamed>(reply.hero);
            showToast(ToastType::Success, tr("toast_message_hero_name_changed"));
            hideDialog();
        });
}

// ---- Calling new heroes to the hotel

HotelUseRefreshGoodDialog::HotelUseRefreshGoodDialog()
    : GoodsUseDialog(DialogType::HotelUseRefreshGoodDialog, "KarthaneUI/goods_special_ui_refresh_hero.json",
                     hotelRefresh::kOfferGoods, "imageview_content_bg/text_requirement") {}

// Replaces the base's plain purchase: the hotel is passed along so that buying and calling the
// heroes happen in one step. buying_ holds off a second tap.
void HotelUseRefreshGoodDialog::buy() {
    if (offer().offer()) buyHotelRefresh(*this, buying_, *offer().offer(), hotel_);
}

void HotelUseRefreshGoodDialog::confirm() {
    sendRequest(Hotel::ResetRecruitHeroRequest{.cityId = cityStore().getCurrentCityId()});
    // The hotel takes the new offer and closes this; without a hotel the dialog stays, and the handler says the rest.
    if (HotelDialog* hotel = hotel_.get()) {
        // The hotel, not this dialog, waits for the reply. The dialog may be gone by then, so it
        // is held through an Owner and checked before hiding, while the hotel still takes its
        // heroes.
        hotel->await<Hotel::ResetRecruitHeroResponse>(
            [hotel, self = Owner<HotelUseRefreshGoodDialog>{this}](const Hotel::ResetRecruitHeroResponse& reply) {
                hotel->takeOffer({.freshLastTime = reply.freshLastTime,
                                  .freshUnitTime = reply.freshUnitTime,
                                  .heroes = reply.recruitHeros});
                if (HotelUseRefreshGoodDialog* dialog = self.get()) dialog->hideDialog();
            });
    }
}
