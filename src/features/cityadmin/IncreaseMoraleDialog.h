#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// Raises the city's morale with its goods: used when owned, else bought and used at once, which waits for the goods'
/// cool-down in this city.
class IncreaseMoraleDialog : public BaseDialog {
public:
    static constexpr int kMoraleGoods = 58;

    IncreaseMoraleDialog();

    void prepareShow();
    const GoodsOffer& goods() const { return morale_; }

protected:
    void bind() override;

private:
    void show(const GoodsOffer& morale);
    void buyAfterCooldown();

    GoodsOffer morale_{kMoraleGoods, [this](const GoodsOffer& morale) { show(morale); }};
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
