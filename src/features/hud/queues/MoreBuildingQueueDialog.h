#pragma once

#include <optional>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/dialog/SlideDialog.h"

/// Offers the good that opens one more building queue for a while: used when owned, else bought from the shop.
class MoreBuildingQueueDialog : public SlideDialog {
public:
    static constexpr int kExtraQueueGoods = 56;

    MoreBuildingQueueDialog();

    /// Asks for the good and its offer.
    void prepareShow();

protected:
    void bind() override;

private:
    void requestGoods();
    void showGoods(const MemGood& good);
    void showOffer(const std::vector<MemShopInfo>& offers);
    void buy();

    MemGood good_;
    std::optional<MemShopInfo> offer_;
};
