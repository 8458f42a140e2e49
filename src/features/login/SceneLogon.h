#pragma once

#include "ui/scene/BaseSubScene.h"

class LoginFlow;

/// The title screen, where the game starts and to which it returns for another account or server. It opens the dialog
/// that its bundle asks for, and `LoginFlow` takes it from there.
class SceneLogon : public BaseSubScene {
public:
    SceneLogon();

    void onCreated(const BundleData& bundle) override;
    void playBgm() override;
    void stopBgm() override;

protected:
    void bind() override;

private:
    void showConnecting(bool shown);
    /// Tells the player when his account could not be read from the device, and offers back what was left of it,
    /// before the welcome starts the publisher's login.
    void welcomeAfterLostAccount(bool switchAccount);

    LoginFlow* flow_ = nullptr;
    GameWidget* connecting_ = nullptr;
};
