/*
 * Makes and runs the pack cards. createPackCard picks the class by the pack's kind, hands it the
 * expiry callback and lets prepareShow fill it with price, amount and reward rows. A timer set up
 * in bind drives the countdown of the cards that start one; what happens at zero is up to the
 * subclass. Every purchase goes through startPackPurchase, which records the expected goods first.
 * The promotion is also loaded and saved here, from the settings and the player store.
 */
#include "features/shop/gems/PackCards.h"

#include <algorithm>

#include "app/settings/Settings.h"
#include "data/EquipmentUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "features/shop/gems/CardStyles.h"
#include "features/shop/gems/LongGetGoodsDialog.h"
#include "handlers/asks/Player.h"
#include "platform/PurchasePlatform.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr auto kRewards = "img_reward/pnl_reward";
/// A large card has room for six rows of rewards above the row that stands for the rest.
constexpr float kHighCardTopRow = 6;
constexpr int kHighCardMiddles = 7;

}  // namespace

// ---- Reward rows

void MoneyRewardGoodsItem::bind() {
    // Every part starts hidden, so each kind of row shows just what it needs: showMore reveals a
    // single label, describe the name, count and icon.
    for (const char* part : {"lbl_name", "lbl_count", "lbl_more", "img_icon", "img_sep", "img_color"}) {
        setShown(part, false);
    }
}

// The common end of the reward overloads. It leaves img_color alone, so materials and equipment
// show their coloured border themselves and plain goods have none.
void MoneyRewardGoodsItem::describe(std::string_view name, int count, bool withSeparator) {
    setText("lbl_name", name);
    setText("lbl_count", "x" + StringUtil::formatIntWithComma(count));
    for (const char* part : {"lbl_name", "lbl_count", "img_icon"}) setShown(part, true);
    setShown("img_sep", withSeparator);
}

void MoneyRewardGoodsItem::prepareShow(const MemGood& goods, bool withSeparator) {
    GoodsUtil::loadGoodsIcon(child<ImageView>("img_icon"), goods.gid, true);
    describe(goods.name, goods.count, withSeparator);
}

void MoneyRewardGoodsItem::prepareShow(const MemStuff& material, bool withSeparator) {
    setImage("img_icon", EquipmentUtil::getStuffImageByGroup(material.group));
    setImage("img_color", EquipmentUtil::getBorderSmallImageByColor(material.type));
    setShown("img_color", true);
    describe(material.name, material.count, withSeparator);
}

void MoneyRewardGoodsItem::prepareShow(const MemArmorInfo& equipment, bool withSeparator) {
    setImage("img_icon", EquipmentUtil::getEquipmentImageByCfgId(equipment.cfgId));
    setImage("img_color", EquipmentUtil::getBorderSmallImageByColor(equipment.type));
    setShown("img_color", true);
    // A piece of equipment is listed singly, so its count is fixed at 1.
    describe(equipment.name, 1, withSeparator);
}

void MoneyRewardGoodsItem::showGold(int giftKind) {
    setImage("img_icon", GoodsUtil::getUnionGiftIcon(giftKind));
    // No separator, because the cards put the gift below their other rewards.
    describe(trAtOrUnknown("union_ui_union_gift_list", giftKind, 1), 1, false);
}

void MoneyRewardGoodsItem::showMore() {
    setShown("lbl_more", true);
}

// ---- Cards

void MoneyPurchaseItem::bind() {
    rewards_ = child(kRewards);
    onTap("btn_buy", [this] { buy(); });
    // The timer starts before the card has a pack. Until startCountdown is called each tick
    // returns at once, and for a low card that stays so.
    schedule("second", 1, [this](float) { updatePerSecond(); });
}

// Takes any widget with the large layout's parts, not just a purchase card. The paths differ from
// those of the smaller cards, so the two sets of texts cannot be merged.
void showLargePackFace(GameWidget& face, const CfgMoneyShop& pack) {
    face.setText("btn_buy",
                 PurchasePlatform::getInstance().getProductPriceByProductKeyAndUSDPrice(pack.googleKey, pack.price));
    face.setText("lbl_count", StringUtil::formatIntWithComma(pack.count));
    face.setImage("img_gold_type", GoodsUtil::getShopImgByCount(pack.count));
    face.setText("img_top_redbar/lbl_name", pack.rewardsPackname);
    face.setText("img_gold_type/lbl_description", pack.description);
}

void startPackPurchase(const CfgMoneyShop& pack) {
    // What an earlier, unfinished purchase would have brought is not what this one brings.
    asks::expectPurchase(gems::expectedGoods(pack));
    // Started last, so that a quick confirmation already finds the goods of this pack.
    PurchasePlatform::getInstance().startPurchaseByShopInfo(pack);
}

void MoneyPurchaseItem::fillCommon(bool named) {
    // A high card always gets its name and description; the argument matters for the smaller cards
    // alone.
    if (gems::cardKindOf(pack_) == gems::CardKind::High) return showLargePackFace(*this, pack_);
    setText("btn_buy",
            PurchasePlatform::getInstance().getProductPriceByProductKeyAndUSDPrice(pack_.googleKey, pack_.price));
    setText("lbl_count", StringUtil::formatIntWithComma(pack_.count));
    setImage("img_goldtype", GoodsUtil::getShopImgByCount(pack_.count));
    if (!named) return;
    setText("lbl_name", pack_.rewardsPackname);
    setText("img_goldtype/lbl_description", pack_.description);
}

// Rows are counted up from the bottom of the well: 0 is the lowest, 6 stands six row heights above
// it.
MoneyRewardGoodsItem* MoneyPurchaseItem::addRow(float rowsUp) {
    auto* row = require<MoneyRewardGoodsItem>();
    row->setPosition({0, rowsUp * MoneyRewardGoodsItem::kRowHeight});
    rewards_->addChild(row);
    return row;
}

void MoneyPurchaseItem::startCountdown(std::int64_t seconds) {
    // The label is written by the second's tick, not here.
    remainingSeconds_ = seconds;
    countdownActive_ = true;
}

// Writes the time first and counts down afterwards. From 2 the ticks show 2 and 1, and the third
// calls onCountdownEnd. The decrement also follows that call, so whatever the handler sets is one
// less by the next tick.
void MoneyPurchaseItem::updatePerSecond() {
    if (!countdownActive_) return;
    const std::string time = gems::cardKindOf(pack_) == gems::CardKind::High ? "img_top_redbar/pnl_time_back/lbl_time"
                                                                             : "pnl_time_back/lbl_time";
    if (remainingSeconds_ > 0) {
        setText(time, gems::cardCountdown(remainingSeconds_));
    } else {
        onCountdownEnd();
    }
    --remainingSeconds_;
}

void MoneyPurchaseItem::buy() {
    startPackPurchase(pack_);
}

void MoneyHighPurchaseItem::prepareShow(const CfgMoneyShop& pack) {
    // Stored first, since the shared helpers below read pack_ rather than the argument.
    pack_ = pack;
    startCountdown(gems::highCardSeconds(pack_, loadShopPromotion(), serverSeconds()));
    applyCardLook(*this, cardLookOf(pack_.uiType), kHighCardMiddles);
    applyBarPlaces(*this, cardPlacesOf(pack_.uiType));
    fillCommon(true);

    const gems::RewardRows rows = gems::highCardRows(pack_);
    float rowsUp = kHighCardTopRow;
    int placed = 0;
    // Counts every reward but adds a row for the first rows.shown of them, and rowsUp falls just
    // when a row is added. With three shown, they stand at 6, 5 and 4, and rowsUp is left at 3.
    const auto place = [&](const auto& reward) {
        if (placed++ < rows.shown) addRow(rowsUp--)->prepareShow(reward, true);
    };
    // The order decides what is cut when there are too many rewards: equipment is placed first,
    // then materials, then goods.
    for (const MemArmorInfo& armor : pack_.armorList) place(armor);
    for (const MemStuff& stuff : pack_.armorStuffList) place(stuff);
    for (const MemGood& goods : pack_.extraGoodsList) place(goods);
    if (rows.more) {
        addRow(0)->showMore();
        // The reward panel takes taps only when some rewards are left out, and the tap then lists
        // them all.
        rewards_->setTouchEnabled(true);
        onTap(kRewards, [this] { showAllRewards(); });
    }
    // The gift takes the next free place below the last reward, at 3 in the case of three rows.
    if (rows.gift) addRow(rowsUp)->showGold(pack_.unionGiftType);
}

// Passes the full lists, not the rows that fitted on the card, and the alliance gift with them.
void MoneyHighPurchaseItem::showAllRewards() {
    auto* dialog = openDialog<LongGetGoodsDialog>(Rewards{.equipment = {pack_.armorList.begin(), pack_.armorList.end()},
                                                          .materials = pack_.armorStuffList,
                                                          .goods = pack_.extraGoodsList,
                                                          .giftLevel = pack_.unionGiftType});
    if (dialog) dialog->setTitle(tr("shop_ui_extra_reward"));
}

// Runs again every second once the time is up: the count is set to 0, the tick takes it to -1, and
// the next tick ends here again. The callback therefore has to bear repeated calls; the shop's
// refresh does so by its time limit.
void MoneyHighPurchaseItem::onCountdownEnd() {
    setText(kLargePackTime, gems::cardCountdown(0));
    remainingSeconds_ = 0;
    if (expired_) expired_();
}

void MoneyNormalPurchaseItem::prepareShow(const CfgMoneyShop& pack) {
    pack_ = pack;
    // The sightings go from the setting into a map, may gain an entry for this pack, and are
    // written back. Without the write the pack would count as new each time and its cycle would
    // start over.
    gems::FirstSights sights = StringUtil::splitStringToHashmap<int, int>(Settings::kShopCooldowns.get());
    const std::int64_t seconds = gems::normalCardSeconds(pack_, sights, serverSeconds());
    Settings::kShopCooldowns.set(StringUtil::getConcatString(sights));
    startCountdown(seconds);
    fillCommon(true);

    // The goods from the top, the alliance gift under the last of them, and the well as tall as the rows it holds.
    const int goods = std::min(goodsRows(), static_cast<int>(pack_.extraGoodsList.size()));
    // One more row than the goods, for the gift. With three goods they stand at 3, 2 and 1, and
    // the gift at 0.
    fitRewardsTo(goods + 1);
    for (int i = 0; i < goods; ++i) {
        addRow(static_cast<float>(goods - i))->prepareShow(pack_.extraGoodsList[static_cast<std::size_t>(i)], true);
    }
    addRow(0)->showGold(pack_.unionGiftType);
}

// Resizes the well and keeps its top edge in place. With anchor 0.5, y = 200 and height 100 the
// top is 250; at a new height of 160 the well moves to y = 170, and its top is still 250.
void MoneyNormalPurchaseItem::fitRewardsTo(int rows) {
    auto* well = child("img_reward");
    const float height = static_cast<float>(rows) * MoneyRewardGoodsItem::kRowHeight;
    // Margin and top must be read before the first setSize, as both derive from the old sizes.
    const float margin = well->size().height - rewards_->size().height;
    const float top = well->position().y + (1 - well->anchorPoint().y) * well->size().height;
    well->setSize({well->size().width, height + margin});
    well->setPositionY(top - (1 - well->anchorPoint().y) * (height + margin));
    rewards_->setSize({rewards_->size().width, height});
    // The panel lies inside the well, so its place is reckoned from the well's own lower bound,
    // with half the margin below and half above.
    rewards_->setPositionY(well->localBounds().origin().y + margin / 2 + rewards_->anchorPoint().y * height);
}

// Does not call the expiry callback, so a normal card never makes the shop ask for its packs. The
// tick still takes one off: a cycle of 3600 is first shown as 3599.
void MoneyNormalPurchaseItem::onCountdownEnd() {
    // A new cycle begins; the label shows it from the next second.
    remainingSeconds_ = pack_.countdownTime;
}

void MoneyLowPurchaseItem::prepareShow(const CfgMoneyShop& pack) {
    pack_ = pack;
    // The card shows no name or description and starts no countdown; its one row is the gift.
    fillCommon(false);
    addRow(0)->showGold(pack_.unionGiftType);
}

MoneyPurchaseItem* createPackCard(const CfgMoneyShop& pack, std::function<void()> expired) {
    MoneyPurchaseItem* card = nullptr;
    switch (gems::cardKindOf(pack)) {
        case gems::CardKind::High: card = engine::create<MoneyHighPurchaseItem>(); break;
        case gems::CardKind::ThreeNormal: card = engine::create<MoneyThreeNormalPurchaseItem>(); break;
        case gems::CardKind::TwoNormal: card = engine::create<MoneyTwoNormalPurchaseItem>(); break;
        case gems::CardKind::Low: card = engine::create<MoneyLowPurchaseItem>(); break;
        case gems::CardKind::None: break;
    }
    // A pack of kind None gets no card, and the caller has to skip the null.
    if (!card) return nullptr;
    // Set before prepareShow, so the callback is in place by the time a countdown starts.
    card->setOnExpired(std::move(expired));
    card->prepareShow(pack);
    return card;
}

// Three values come from the device's settings, while the wish for a new draw lives in the player
// store.
gems::ShopPromotion loadShopPromotion() {
    return {.periodStart = Settings::kShopPromoteTime.get(),
            .topPrice = Settings::kShopPromotePrice.get(),
            .promotedIds = Settings::kShopPromoteIds.get(),
            .repick = playerStore().shopPromotePending};
}

void saveShopPromotion(const gems::ShopPromotion& promotion) {
    // The setting takes an int, so the 64-bit start is narrowed here.
    Settings::kShopPromoteTime.set(static_cast<int>(promotion.periodStart));
    Settings::kShopPromotePrice.set(promotion.topPrice);
    Settings::kShopPromoteIds.set(promotion.promotedIds);
    // The flag goes back through a request helper rather than the settings, matching where
    // loadShopPromotion reads it.
    asks::noteShopPromotePending(promotion.repick);
}
