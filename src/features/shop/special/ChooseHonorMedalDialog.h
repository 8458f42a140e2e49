#pragma once

#include "data/GoodsIds.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/goods/GoodsOffer.h"

/// The two honour medals side by side, each used when owned or else bought and used at once. The second medal is
/// only bought while the first one is not running.
class ChooseHonorMedalDialog : public BaseDialog {
public:
    ChooseHonorMedalDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void show(const GoodsOffer& offer);
    void use(int gid);
    void buyAndUse(int gid);
    void buySecondUnlessFirstRuns();

    GoodsOffer medals_{GoodsIds::kFirstMedal, GoodsIds::kSecondMedal, [this](const GoodsOffer& offer) { show(offer); }};
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
