#pragma once

#include <cstdint>

#include "app/Subscriber.h"
#include "ui/dialog/BaseDialog.h"

/// The stamina that hunting monsters costs: how much is left, when the next point comes back, and a refill for gold.
class ManageUserPhDialog : public BaseDialog {
public:
    ManageUserPhDialog();

    void prepareShow();
    /// Regains at most one point when its time has come, and redraws.
    void refresh();

protected:
    void bind() override;

private:
    void updatePerSecond();
    bool quickNow() const;

    int current_ = 0;
    int maximum_ = 100;
    int bought_ = 0;
    std::int64_t nextPoint_ = 0;
    std::int64_t windowStart_ = 0;
    std::int64_t windowEnd_ = 0;
    SpendHold buying_;
};
