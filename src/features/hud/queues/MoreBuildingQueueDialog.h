#pragma once

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// Offers the good that opens one more building queue for a while: used when owned, else bought from the shop.
class MoreBuildingQueueDialog : public BaseDialog {
public:
    static constexpr int kExtraQueueGoods = 56;

    MoreBuildingQueueDialog();

    /// Asks for the good and its offer.
    void prepareShow();

protected:
    void bind() override;

private:
    void show(const GoodsOffer& extraQueue);

    GoodsOffer extraQueue_{kExtraQueueGoods, [this](const GoodsOffer& extraQueue) { show(extraQueue); }};
};
