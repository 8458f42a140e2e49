#pragma once

#include <string>

#include "data/records/Shop.h"
#include "ui/dialog/BaseDialog.h"

/// The month card: gold at once and gold each day for a month. It shows the terms and the days left, starts the
/// purchase through the store, and collects the day's gold.
class MonthCardDialog : public BaseDialog {
public:
    MonthCardDialog();

    void prepareShow();
    int leftDays() const { return leftDays_; }

protected:
    void bind() override;
    void onEnter() override;

private:
    void requestInfo();
    void showCard(const MemCardInfo& card);
    void refreshLeftDays();
    void buy();
    void onPayment(bool confirmed);
    void onMonthCardBought();

    int leftDays_ = 0;
    bool collectable_ = false;
    std::string productId_;
    int price_ = 0;
    /// Set from the purchase that this dialog started until its outcome is known; other purchases change nothing here.
    bool buying_ = false;
};
