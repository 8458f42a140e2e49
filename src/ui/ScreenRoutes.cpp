/*
 * Implements routes as thin calls to the singletons that own the scenes, the guide and the
 * connection. The message box and the text mask need a scene and do nothing without one.
 */
#include "net/NetSocketManager.h"
#include "routes/Screen.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/guide/GuideManager.h"

void routes::showMessageBox(const std::string& title, const std::string& text) {
    const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    if (scene) showWarning(*scene, {.title = title, .content = text});
}

engine::Node* routes::showEditTextMask() {
    GameScene* scene = ViewController::getInstance().getRunningScene();
    return scene ? scene->showEditTextMask() : nullptr;
}

namespace {

// Closes the socket before asking for the logon scene. The socket closes even when no scene is
// running to make the switch.
void closeAndLogOn(const BundleData& bundle) {
    NetSocketManager::getInstance().close();
    ViewController::getInstance().gotoScene(SubSceneType::Logon, bundle);
}

}  // namespace

void routes::logOnWithOtherAccount() {
    BundleData bundle;
    bundle.addBool(BundleKey::kZKSwitchAccount, true);
    closeAndLogOn(bundle);
}

void routes::logOnAgain() {
    closeAndLogOn({});
}

void routes::showBattleTutorial() {
    GuideManager::getInstance().showGuideType(GuideType::Battle);
}
