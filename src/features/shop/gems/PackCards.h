#pragma once

/// The cards of the gem shop, one for each pack: a large card, a normal card of two or three rewards, or a plain one.
/// Each shows the pack's gems, price and rewards, and its buy button starts the purchase.

#include <cstdint>
#include <functional>

#include "data/records/Shop.h"
#include "features/shop/gems/GemsRules.h"
#include "ui/GameWidget.h"

namespace engine {
class Widget;
}

/// One reward of a card.
class MoneyRewardGoodsItem : public GameWidget {
public:
    /// Rows stand this far apart.
    static constexpr float kRowHeight = 88;

    MoneyRewardGoodsItem() : GameWidget("KarthaneUI/game_main_ui_reward_good_item.json") {}

    void prepareShow(const MemGood& goods, bool withSeparator);
    void prepareShow(const MemStuff& material, bool withSeparator);
    void prepareShow(const MemArmorInfo& equipment, bool withSeparator);
    /// The alliance gift that comes with every pack.
    void showGold(int giftKind);
    /// Stands for the rewards that the card has no room for.
    void showMore();

protected:
    void bind() override;

private:
    void describe(std::string_view name, int count, bool withSeparator);
};

class MoneyPurchaseItem : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual void prepareShow(const CfgMoneyShop& pack) = 0;
    const CfgMoneyShop& pack() const { return pack_; }
    /// What the card does when its pack's time runs out.
    void setOnExpired(std::function<void()> expired) { expired_ = std::move(expired); }

protected:
    void bind() override;
    /// Price, gems and their picture; and the name and description where the card has them.
    void fillCommon(bool named);
    /// A reward row on the reward panel, `rowsUp` rows above its foot.
    MoneyRewardGoodsItem* addRow(float rowsUp);
    void startCountdown(std::int64_t seconds);
    virtual void onCountdownEnd() {}
    void buy();

    CfgMoneyShop pack_;
    engine::Widget* rewards_ = nullptr;
    std::int64_t remainingSeconds_ = -1;
    bool countdownActive_ = false;
    std::function<void()> expired_;

private:
    void updatePerSecond();
};

class MoneyHighPurchaseItem : public MoneyPurchaseItem {
public:
    MoneyHighPurchaseItem() : MoneyPurchaseItem("KarthaneUI/game_main_ui_high_purchase_item.json") {}
    void prepareShow(const CfgMoneyShop& pack) override;

private:
    void onCountdownEnd() override;
    void showAllRewards();
};

class MoneyNormalPurchaseItem : public MoneyPurchaseItem {
public:
    using MoneyPurchaseItem::MoneyPurchaseItem;
    void prepareShow(const CfgMoneyShop& pack) override;

protected:
    /// The goods rows that the card has room for.
    virtual int goodsRows() const = 0;

private:
    void onCountdownEnd() override;
    /// Makes the rewards' well as tall as `rows` rows, its top where the layout puts it.
    void fitRewardsTo(int rows);
};

class MoneyThreeNormalPurchaseItem : public MoneyNormalPurchaseItem {
public:
    MoneyThreeNormalPurchaseItem()
        : MoneyNormalPurchaseItem("KarthaneUI/game_main_ui_normal_three_purchase_item.json") {}

private:
    int goodsRows() const override { return 3; }
};

class MoneyTwoNormalPurchaseItem : public MoneyNormalPurchaseItem {
public:
    MoneyTwoNormalPurchaseItem() : MoneyNormalPurchaseItem("KarthaneUI/game_main_ui_normal_two_purchase_item.json") {}

private:
    int goodsRows() const override { return 1; }
};

class MoneyLowPurchaseItem : public MoneyPurchaseItem {
public:
    MoneyLowPurchaseItem() : MoneyPurchaseItem("KarthaneUI/game_main_ui_low_purchase_item.json") {}
    void prepareShow(const CfgMoneyShop& pack) override;
};

/// The face that a large card and the promoted pack's pop-up share: price, gems, their picture, name and description.
void showLargePackFace(GameWidget& face, const CfgMoneyShop& pack);
/// Notes what the pack will bring, for the toast once the purchase is confirmed, and starts it in the store.
void startPackPurchase(const CfgMoneyShop& pack);
/// The countdown of a large pack's face; its time label.
inline constexpr const char* kLargePackTime = "img_top_redbar/pnl_time_back/lbl_time";

/// The card of a pack's kind, filled; null for a kind that has none. `expired` runs when the pack's time runs out.
MoneyPurchaseItem* createPackCard(const CfgMoneyShop& pack, std::function<void()> expired = {});

/// The shop's promotion as the device keeps it.
gems::ShopPromotion loadShopPromotion();
void saveShopPromotion(const gems::ShopPromotion& promotion);
