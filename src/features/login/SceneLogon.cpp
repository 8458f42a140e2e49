#include "features/login/SceneLogon.h"

#include "app/audio/AudioManager.h"
#include "engine/actions/Actions.h"
#include "features/login/LoginFlow.h"
#include "features/login/TitlePanel.h"
#include "features/login/dialogs/LoginDialog.h"
#include "features/login/dialogs/LoginVacationDialog.h"
#include "features/login/dialogs/ServerInMaintenanceDialog.h"
#include "features/login/dialogs/WelcomeZKDialog.h"
#include "routes/Login.h"
#include "routes/Scenes.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

constexpr float kMusicVolume = 0.6f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kSpinSeconds = 1.2f;

}  // namespace

SceneLogon::SceneLogon() : BaseSubScene(SubSceneType::Logon) {}

void SceneLogon::bind() {
    getUILayer()->addChild(GameWidget::require<TitlePanel>());

    connecting_ = addLayout("KarthaneUI/game_login_pnl_fake_progress.json");
    connecting_->setEnabled(false);
    connecting_->child("img_back/img_spinner")->runAction(repeatForever(rotateBy(kSpinSeconds, 360)));

    flow_ = create<LoginFlow>([this](bool shown) { showConnecting(shown); });
    addChild(flow_);
}

void SceneLogon::onCreated(const BundleData& bundle) {
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    playBgm();

    using namespace BundleKey;
    if (bundle.isMember(kRelogin)) {
        openDialog<LoginDialog>();
    } else if (bundle.isMember(kChangeServer)) {
        flow_->changeToServer({bundle.getString(kIp), bundle.getInt(kPort), bundle.getString(kServerId)});
    } else if (bundle.isMember(kMaintenance)) {
        openDialog<ServerInMaintenanceDialog>(AccountManager::getInstance().getLoginInfo().serverId);
    } else if (bundle.isMember(kVacation)) {
        openDialog<LoginVacationDialog>(bundle.getInt(kStartTime), bundle.getInt(kEndTime), bundle.getInt(kServerTime));
    } else {
        openDialog<WelcomeZKDialog>(bundle.isMember(kZKSwitchAccount));
    }
}

void SceneLogon::playBgm() {
    AudioManager::getInstance().playBackgroundMusic("music/loading_bgm.ogg", {.volume = kMusicVolume});
}

void SceneLogon::stopBgm() {
    AudioManager::getInstance().stopAllBackgroundMusic();
}

void SceneLogon::showConnecting(bool shown) {
    connecting_->setEnabled(shown);
    if (!shown) return;
    connecting_->setOpacity(0);
    connecting_->runAction(fadeIn(kFadeInSeconds));
}

BaseSubScene* routes::createLogonScene() {
    return create<SceneLogon>();
}

ResourceSetting routes::logonSceneResources() {
    return {PlistImageRes("Images/common_misc.plist")};
}
