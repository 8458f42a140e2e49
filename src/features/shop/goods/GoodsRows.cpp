/*
 * Fills the goods dialog's rows and answers taps on them. A shared bind prepares the icon and
 * hides the optional parts, then each prepareShow keeps a copy of its record and shows the parts
 * that its kind of row needs. The tap handlers are set once in bind and read the stored record
 * when they fire, so a row that is filled again acts on its latest contents. Shop and VIP offers
 * share one row class, in which the stored records tell the two apart. Only VIP offers run a
 * timer, and both fills of that class stop it before they change anything.
 */
#include "features/shop/goods/GoodsRows.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/EquipmentUtil.h"
#include "engine/widgets/ImageView.h"
#include "routes/Events.h"
#include "routes/Goods.h"
#include "routes/Heroes.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using shop::GoodsCatalogTabIndex;
using shop::OfferBadge;

namespace {

constexpr auto kCost = "btn_buy/imageview_cost/text_cost";
constexpr auto kRowSound = "music/click_tab_first.ogg";
constexpr auto kSalePicture = "KarthaneUI/goods_ui/goods_ui_label_onsale.png";
constexpr auto kLimitPicture = "KarthaneUI/goods_ui/goods_ui_label_limit.png";
constexpr auto kVipPicture = "KarthaneUI/goods_ui/goods_ui_label_vip.png";
constexpr Color3 kDiscountCost = kYellow;
// Shorter than the one-second step of the label, so a change of second shows within about half a
// second.
constexpr float kCountdownSeconds = 0.5f;
/// The part of the body that a horse takes.
constexpr int kHorsePart = 6;

void introduce(const GoodsIntroduction& goods, Vec2 origin) {
    playEffect(kRowSound);
    routes::showGoodsIntroduction(goods, origin);
}

}  // namespace

// ---- What every row has

void MainGoodsItem::bind() {
    // The fills use face_ and picture_ without a null check, so bind has to run before any
    // prepareShow. The face takes the size of the icon panel and has its own touch switched off,
    // which leaves taps to the row's listener.
    face_ = require<GoodsFace>();
    Widget* icon = child("pnl_icon");
    icon->addChild(face_);
    face_->setFaceSize(icon->size());
    face_->setTouch(false);
    picture_ = child<ImageView>("pnl_icon/img_reward");
    for (const char* part : {"img_state", "img_sale_count", "btn_buy", "btn_use", "lbl_limit"}) setShown(part, false);
    child("img_state/lbl_state");
    child("img_sale_count/lbl_sale_count");
    child(kCost);
    setTouchEnabled(true);
    setTapListener([this] { onRowTapped(); });
}

// Gives the centre of the icon in world space, or a default Vec2 when the layout has no icon
// panel, so a tap still opens its pop-up.
Vec2 MainGoodsItem::iconCentre() {
    Widget* icon = find<Widget>("pnl_icon");
    return icon ? icon->convertToWorldSpace(icon->localBounds().center()) : Vec2{};
}

void MainGoodsItem::setTexts(const std::string& name, const std::string& description, int count) {
    setText("text_name", name);
    setText("text_description", description);
    setText("imageview_own_count/text_count", std::to_string(count));
}

// ---- An owned good

void MainSelfGoodsItem::bind() {
    MainGoodsItem::bind();
    // The lambda reads use_ and good_ at the time of the tap, not of the binding, so one handler
    // serves every later fill. An empty callback makes the button do nothing.
    onTap("btn_use", [this] {
        if (use_) use_(good_);
    });
}

void MainSelfGoodsItem::prepareShow(const MemGood& good, std::function<void(const MemGood&)> use) {
    good_ = good;
    use_ = std::move(use);
    for (const char* part : {"btn_buy", "img_sale_count", "img_state", "lbl_limit"}) setShown(part, false);
    setShown("imageview_own_count", true);
    // Any value but 0 shows the button; a good with 0 gets none, even if useOf knows a screen for
    // it.
    setShown("btn_use", good.directUse != 0);
    setText("btn_use", tr(shop::useTitleKey(good.gid)));
    setTexts(good.name, good.description, good.count);
    face_->setEnabled(true);
    picture_->setEnabled(false);
    face_->refresh(good.name, good.description, good.special, good.count, good.gid);
}

void MainSelfGoodsItem::onRowTapped() {
    // An artifact has a detail view of its own. This path does not go through introduce, so it has
    // to play the row sound itself.
    if (good_.artifact) {
        playEffect(kRowSound);
        return routes::showArtifactDetail(good_.gid, iconCentre());
    }
    introduce({good_.name, good_.description, good_.special, good_.count, good_.gid}, iconCentre());
}

// ---- A quest item

void MainSelfThingItem::prepareShow(const MemThing& thing) {
    thing_ = thing;
    for (const char* part : {"btn_buy", "btn_use", "img_sale_count", "img_state", "lbl_limit"}) setShown(part, false);
    setShown("imageview_own_count", true);
    setTexts(thing.name, thing.description, thing.count);
    face_->setEnabled(true);
    picture_->setEnabled(false);
    face_->refresh(thing.name, thing.description, {}, thing.count, thing.tid, true);
}

void MainSelfThingItem::onRowTapped() {
    introduce({thing_.name, thing_.description, {}, thing_.count, thing_.tid, GoodsIntroduction::kThing}, iconCentre());
}

// ---- An offer of the shop or of the VIP shop

void MainShopGoodsItem::bind() {
    MainGoodsItem::bind();
    onTap("btn_buy", [this] {
        if (buy_) buy_(*this);
    });
}

void MainShopGoodsItem::prepareShow(const MemShopInfo& offer, GoodsCatalogTabIndex tab, Buy buy) {
    // A reused row may still be counting down for a VIP offer. That timer writes into the sale
    // label, so it must stop before the label can take a discount.
    unschedule("countdown");
    offer_ = offer;
    vipOffer_ = {};
    tab_ = tab;
    buy_ = std::move(buy);
    // Our row keeps the buy button at one height for both kinds of offer, under the right-hand badges, where a VIP
    // offer's countdown leaves it room; it is not moved between two heights.
    setShown("btn_buy", true);
    setShown("imageview_own_count", true);
    setShown("btn_use", false);
    setShown("lbl_limit", false);
    face_->setEnabled(true);
    picture_->setEnabled(false);
    setText(kCost, std::to_string(shop::shownPrice(offer, tab)));
    setText("text_name", offer.name);
    setText("text_description", offer.description);
    showBadge(shop::offerBadge(offer, tab));
    // Comes last because it draws the face from offer_, and does so only once offer_ and vipOffer_
    // no longer describe a VIP row. The count stays at 0 until setOwnCount is called with another.
    setOwnCount(0);
}

// Sale has a part of its own, while Hot and Limit share img_state and differ in picture and text.
// The cost colour is set for every badge, so a reused row does not keep the discount colour.
void MainShopGoodsItem::showBadge(OfferBadge badge) {
    setShown("img_sale_count", badge == OfferBadge::Sale);
    setShown("img_state", badge == OfferBadge::Hot || badge == OfferBadge::Limit);
    setTextColor(kCost, badge == OfferBadge::Sale ? kDiscountCost : kWhite);
    switch (badge) {
        case OfferBadge::Sale:
            // The optional can be read unchecked because offerBadge answers Sale only when
            // percentOff has a value for these same two prices.
            setText("img_sale_count/lbl_sale_count",
                    tr("goods_state_onsale_count", *shop::percentOff(offer_.price, offer_.oriPrice)));
            break;
        case OfferBadge::Hot:
            setImage("img_state", kSalePicture);
            setText("img_state/lbl_state", tr("goods_state_hot"));
            break;
        case OfferBadge::Limit:
            setImage("img_state", kLimitPicture);
            setText("img_state/lbl_state", tr("goods_state_limit", offer_.buycnt));
            break;
        case OfferBadge::None: break;
    }
}

// Keeps the count for the introduction that a tap opens, as well as showing it. A VIP row's face
// is left alone, since it is drawn from the VIP offer and not from offer_.
void MainShopGoodsItem::setOwnCount(int count) {
    ownedCount_ = count;
    setText("imageview_own_count/text_count", std::to_string(count));
    if (!isVip()) face_->refresh(offer_.name, offer_.description, offer_.special, count, offer_.gid);
}

void MainShopGoodsItem::prepareShow(const MemVipShopInfo& offer, Buy buy) {
    unschedule("countdown");
    // The gid of -1 marks the row as a VIP one and the other fields go back to their defaults.
    // isVip also wants a sid above 0 in vipOffer_, so both records have to be set before anything
    // asks it.
    offer_ = {.gid = kVipRow};
    vipOffer_ = offer;
    buy_ = std::move(buy);
    setShown("btn_buy", true);
    setShown("btn_use", false);
    setShown("imageview_own_count", false);
    setText(kCost, std::to_string(offer.price));
    setTextColor(kCost, kWhite);

    // The face draws goods and the plain picture draws armour and materials. Exactly one of them
    // is enabled, so nothing from the row's last use shows through.
    const bool goods = offer.type == MemVipShopInfo::Type::Goods;
    face_->setEnabled(goods);
    picture_->setEnabled(!goods);
    switch (offer.type) {
        case MemVipShopInfo::Type::Goods:
            setText("text_name", offer.extraGoods.name);
            setText("text_description", offer.extraGoods.description);
            face_->refresh(offer.extraGoods.name, offer.extraGoods.description, offer.extraGoods.special,
                           offer.extraGoods.ownCount, offer.extraGoods.gid);
            break;
        case MemVipShopInfo::Type::Armor:
            setText("text_name", offer.extraArmor.name);
            setText("text_description", offer.extraArmor.description);
            picture_->loadTexture(EquipmentUtil::getEquipmentImageByCfgId(offer.extraArmor.cfgId));
            break;
        case MemVipShopInfo::Type::Stuff:
            setText("text_name", offer.extraStuff.name);
            setText("text_description", offer.extraStuff.description);
            picture_->loadTexture(EquipmentUtil::getStuffImageByGroup(offer.extraStuff.group));
            break;
    }
    // On a VIP row the sale label holds the time left instead of a percentage, and img_state holds
    // the VIP level needed.
    setShown("img_sale_count", true);
    setShown("img_state", true);
    setImage("img_state", kVipPicture);
    setText("img_state/lbl_state", fmt::format("Vip {}", offer.needVip));
    // A negative buycnt means that there is no limit to show; 0 still counts as a limit and is
    // shown.
    setShown("lbl_limit", offer.buycnt >= 0);
    if (offer.buycnt >= 0) setText("lbl_limit", tr("goods_state_limit", offer.buycnt));
    showVipCountdown();
}

// Draws the time once at once, so the label is right before the first timer call, and starts the
// timer only if at least a second is left. With an endtime of 1000, a tick at 997 shows 3 seconds;
// the one at 1000 shows 0 and stops the timer. Later values would be negative and are held at 0.
void MainShopGoodsItem::showVipCountdown() {
    const auto tick = [this] {
        const std::int64_t left = vipOffer_.endtime - serverSeconds();
        setText("img_sale_count/lbl_sale_count", TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(left, 0)));
        if (left < 1) unschedule("countdown");
    };
    tick();
    if (vipOffer_.endtime - serverSeconds() >= 1) schedule("countdown", kCountdownSeconds, [tick](float) { tick(); });
}

// A shop offer is introduced with the count last given to setOwnCount, whereas a VIP good brings
// its own count in the offer.
void MainShopGoodsItem::onRowTapped() {
    if (!isVip()) {
        return introduce({offer_.name, offer_.description, offer_.special, ownedCount_, offer_.gid}, iconCentre());
    }
    switch (vipOffer_.type) {
        case MemVipShopInfo::Type::Goods: {
            const MemGood& good = vipOffer_.extraGoods;
            return introduce({good.name, good.description, good.special, good.ownCount, good.gid}, iconCentre());
        }
        // An armour piece or a material opens its own detail, as its reward cell would.
        case MemVipShopInfo::Type::Armor:
            playEffect(kRowSound);
            if (vipOffer_.extraArmor.part == kHorsePart) return routes::showHorseDetail(vipOffer_.extraArmor);
            return routes::showEquipmentDetail(vipOffer_.extraArmor);
        case MemVipShopInfo::Type::Stuff:
            playEffect(kRowSound);
            return routes::showStuffIntroduction(vipOffer_.extraStuff, iconCentre());
    }
}
