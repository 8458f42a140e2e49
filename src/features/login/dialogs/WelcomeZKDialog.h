#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

/// The first thing on the title screen. It starts the publisher's login by itself, and its button tries that again.
class WelcomeZKDialog : public BaseDialog {
public:
    WelcomeZKDialog();

    /// With `switchAccount` the publisher shows its page of accounts, and does not take the last one.
    void prepareShow(bool switchAccount) { switchAccount_ = switchAccount; }

    void onEnter() override;

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void onLoginSuccess(const std::string& account);

    bool switchAccount_ = false;
};
