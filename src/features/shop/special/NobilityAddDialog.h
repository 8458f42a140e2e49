#pragma once

#include "data/GoodsIds.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// The first honour medal alone: used when owned, or else bought and used at once.
class NobilityAddDialog : public BaseDialog {
public:
    NobilityAddDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void show(const GoodsOffer& offer);
    void use();
    void buyAndUse();

    GoodsOffer medal_{GoodsIds::kFirstMedal, [this](const GoodsOffer& offer) { show(offer); }};
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
