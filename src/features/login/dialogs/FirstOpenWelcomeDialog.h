#pragma once

#include "ui/dialog/BaseDialog.h"

/// Greets a newcomer and starts a new game after a few seconds, unless the player has an account already.
class FirstOpenWelcomeDialog : public BaseDialog {
public:
    FirstOpenWelcomeDialog();

protected:
    void bind() override;

private:
    void countDown(float dt);

    float secondsLeft_ = 4.9f;
};
