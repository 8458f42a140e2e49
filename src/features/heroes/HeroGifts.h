#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "engine/widgets/Label.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/GoodsOfferRow.h"

/// A dialog of goods given to one hero: the player's gems and the way to the gem shop over a list of rows, each used
/// when owned or bought and used at once when not. The shop is asked only for the goods that want an offer.
class HeroGoodsDialog : public BaseDialog {
public:
    const std::vector<MemShopInfo>& offers() const { return offers_; }

protected:
    HeroGoodsDialog(DialogKind kind, std::string layout);

    void bind() override;
    /// Asks the shop for its offers of these goods, unless there are none; the rows are filled again with them.
    void askOffers(const std::set<int>& gids);
    virtual void fillList() = 0;
    DynamicVListView* list() const { return list_; }

    int cityId_ = 0;
    std::int64_t hid_ = 0;

private:
    std::vector<MemShopInfo> offers_;
    DynamicVListView* list_ = nullptr;
    engine::Label* gold_ = nullptr;
};

/// A good that gives a hero experience.
class AddExpGoodsItem : public GoodsOfferRow {
public:
    AddExpGoodsItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json") {}
};

/// A hero's level and experience, and the experience books: one owned is used on the hero, one not owned is bought
/// with gems and used at once.
class HeroAddExpDialog : public HeroGoodsDialog {
public:
    HeroAddExpDialog();

    void prepareShow(int cityId, std::int64_t hid, const MemHero& hero);
    /// Shows the hero's level and its experience within it.
    void freshExp(const MemHero& hero);
    const std::vector<MemGood>& goods() const { return goods_; }

protected:
    void bind() override;
    void fillList() override;

private:
    void requestGoods();

    MemHero hero_;
    std::vector<MemGood> goods_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};

/// A gift that raises a hero's loyalty: gems, or goods. It is given only while some are owned, and never bought.
class LargessGoodsItem : public GoodsOfferRow {
public:
    LargessGoodsItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json") {}

    void show(const MemLargessInfo& gift, std::function<void()> give);
};

/// A good that gives a hero a buff.
class HeroBufferGoodItem : public GoodsOfferRow {
public:
    HeroBufferGoodItem() : GoodsOfferRow("KarthaneUI/game_cityinfo_ui_resource_boost_dlg_boost_item.json") {}
};

/// Gifts to a hero: in largess mode the hero's loyalty out of 100 and the gifts that raise it; in buff mode the buff
/// goods of one kind. It closes once the server has taken the gift.
class RewardHeroDialog : public HeroGoodsDialog {
public:
    static constexpr int kMostLoyalty = 100;

    RewardHeroDialog();

    /// `gid` is the kind of buff goods listed in buff mode. The mode stays as the first call set it.
    void prepareShow(int cityId, std::int64_t hid, bool buffMode, int loyalty, int gid);
    const std::vector<MemLargessInfo>& gifts() const { return gifts_; }
    bool buffMode() const { return buffMode_; }

protected:
    void bind() override;
    void fillList() override;

private:
    void requestGifts();

    bool buffMode_ = false;
    bool modeSet_ = false;
    int loyalty_ = 0;
    int gid_ = 0;
    std::vector<MemLargessInfo> gifts_;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
