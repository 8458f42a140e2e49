/*
 * Sets up the logon stage and picks what it opens with from the keys in the bundle. The login
 * itself runs in the LoginFlow child, which reports back only through showConnecting. When no key
 * asks for something else, the player is welcomed, after a question about lost account data if
 * there is any.
 */
#include "features/login/SceneLogon.h"

#include <spdlog/spdlog.h>

#include "app/audio/AudioManager.h"
#include "app/settings/LocalStoreManager.h"
#include "engine/actions/Actions.h"
#include "features/login/LoginFlow.h"
#include "features/login/TitlePanel.h"
#include "features/login/dialogs/LoginDialog.h"
#include "features/login/dialogs/LoginVacationDialog.h"
#include "features/login/dialogs/ServerInMaintenanceDialog.h"
#include "features/login/dialogs/WelcomeZKDialog.h"
#include "platform/Preferences.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"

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

    // The callback uses connecting_, so the panel is created first.
    flow_ = create<LoginFlow>([this](bool shown) { showConnecting(shown); });
    addChild(flow_);
}

void SceneLogon::onCreated(const BundleData& bundle) {
    ViewController::getInstance().getRunningScene()->startShowBgAnimation(true, BgAnimType::FestivalIfOn);
    playBgm();

    using namespace BundleKey;
    // The first key that matches wins, so a bundle with several opens only one thing. A change of
    // server skips the dialogs and goes straight to the flow.
    if (bundle.isMember(kRelogin)) {
        openDialog<LoginDialog>();
    } else if (bundle.isMember(kChangeServer)) {
        flow_->changeToServer({bundle.getString(kIp), bundle.getInt(kPort), bundle.getString(kServerId)});
    } else if (bundle.isMember(kMaintenance)) {
        openDialog<ServerInMaintenanceDialog>(AccountManager::getInstance().getLoginInfo().serverId);
    } else if (bundle.isMember(kVacation)) {
        openDialog<LoginVacationDialog>(bundle.getInt(kStartTime), bundle.getInt(kEndTime), bundle.getInt(kServerTime));
    } else {
        welcomeAfterLostAccount(bundle.isMember(kZKSwitchAccount));
    }
}

void SceneLogon::welcomeAfterLostAccount(bool switchAccount) {
    const auto welcome = [switchAccount] { openDialog<WelcomeZKDialog>(switchAccount); };
    Preferences* preferences = LocalStoreManager::getInstance().preferences();
    // There are three cases: no value means nothing to report, or no preferences; an empty list
    // means a loss with nothing to restore; a filled list means that strings were found and can be
    // offered.
    const auto lost = preferences ? preferences->lostSecureStrings() : std::nullopt;
    if (!lost) return welcome();
    spdlog::error("The account's secure strings could not be read; {} of them were made out", lost->size());
    // The offer stands until it is answered, however many times the game is closed first.
    const auto answer = [preferences, welcome](bool restore) {
        // The inner function runs when the dialog is answered, after this method has returned, so
        // it holds copies of what it needs. The answer is recorded before the welcome opens.
        return [preferences, welcome, restore] {
            preferences->answerLostSecureStrings(restore);
            welcome();
        };
    };
    // There is nothing to choose here, so confirming and cancelling both answer false and lead on
    // to the welcome.
    if (lost->empty()) {
        showWarning(*this, {.title = tr("login_explain_title"),
                            .content = tr("login_account_lost"),
                            .plainText = true,
                            .showCancel = false,
                            .plainQuestion = true,
                            .onConfirm = answer(false),
                            .onCancel = answer(false)});
        return;
    }
    showWarning(*this, {.title = tr("login_explain_title"),
                        .content = tr("login_account_found"),
                        .plainText = true,
                        .plainQuestion = true,
                        .onConfirm = answer(true),
                        .onCancel = answer(false)});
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
    // An earlier fade leaves the panel opaque, so it is reset to start from nothing. Hiding takes
    // effect at once, without a fade.
    connecting_->setOpacity(0);
    connecting_->runAction(fadeIn(kFadeInSeconds));
}
