#pragma once

#include <cstdint>

#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

/// The pack that the city's top bar promotes, after a login or on a tap: a large card with every reward in a scrolling
/// column, its countdown and its price. A confirmed purchase closes it.
class CityTopBarPromoteDialog : public BaseDialog {
public:
    CityTopBarPromoteDialog();

    void prepareShow(const CfgMoneyShop& pack);

protected:
    void bind() override;
    void onEnter() override;

private:
    void updatePerSecond();
    void onPurchaseConfirmed();
    void applyLook();
    void listRewards();

    CfgMoneyShop pack_;
    std::int64_t remainingSeconds_ = -1;
    bool countdownActive_ = false;
};
