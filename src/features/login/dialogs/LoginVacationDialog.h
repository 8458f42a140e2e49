#pragma once

#include "ui/dialog/BaseDialog.h"

/// Stands in the way of a player who is on vacation, until that runs out or, after its first day, the player ends it.
class LoginVacationDialog : public BaseDialog {
public:
    LoginVacationDialog();

    /// All three are seconds of the server's clock.
    void prepareShow(int64_t start, int64_t end, int64_t serverTime);

protected:
    void bind() override;

private:
    /// Every half second: leaves once the vacation is over, and until then says how long it is to run.
    void step();
    void showWhenItCanBeEnded();

    int64_t localStart_ = 0;
    int64_t localEnd_ = 0;
};
