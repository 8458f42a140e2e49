#pragma once

#include <functional>
#include <string>

#include "engine/widgets/ImageView.h"
#include "ui/GameWidget.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// A row of a list of goods: the good's name, description, count and icon, a button to use it while some are owned,
/// and one to buy it while none are, which shows only with the shop's offer for that very good. Its layout has
/// "text_name", "text_description", "imageview_own_count/text_count", "imageview_icon", "btn_use", and "btn_buy" with
/// "imageview_cost/text_cost". Each fill starts afresh, so a row that the list uses again keeps nothing of before.
class GoodsOfferRow : public GameWidget {
public:
    struct Actions {
        std::function<void(const MemGood&)> use;
        std::function<void(const MemShopInfo&)> buy;
    };

    using GameWidget::GameWidget;

    /// `offer` may be null, or for another good, which is then not offered.
    void show(const MemGood& good, const MemShopInfo* offer, Actions actions);
    const GoodsOffer& goods() const { return goods_; }

protected:
    void bind() override;
    /// For the rows that write the count and the price as bare integers.
    void writeBareNumbers() { bareNumbers_ = true; }

private:
    void use() const;
    std::string number(int value) const;
    void buy() const;

    GoodsOffer goods_{0, [](const GoodsOffer&) {}};
    Actions actions_;
    engine::ImageView* icon_ = nullptr;
    bool bareNumbers_ = false;
};
