/*
 * Gives the rest of the game one access point to the running scene, its dialogs and its overlays.
 * Almost nothing is stored here: each call starts from the director's running scene, goes on to
 * the current sub-scene and its dialog stack or to the global mask, and stops quietly where a link
 * is null. The back key and the network's busy signal come in through init, which has to run
 * first.
 */
#include "ui/ViewController.h"

#include <algorithm>

#include "app/GameController.h"
#include "engine/scene/Director.h"
#include "net/NetMessageController.h"
#include "platform/EditTextManager.h"
#include "platform/QuitConfirmAndroid.h"
#include "platform/RenderPlatform.h"
#include "routes/City.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/ScoreLayer.h"
#include "ui/overlay/GlobalMaskLayer.h"

using namespace engine;

namespace {

// Calls a member function on a target that may be null, which spares the overlay methods below
// their own checks.
template <class Target>
void tell(Target* target, void (Target::*operation)()) {
    if (target) (target->*operation)();
}

}  // namespace

void ViewController::init(SubSceneType first) {
    Director::get().runScene(create<GameScene>(first));
    // Both callbacks capture this, so they are bound to lifetime_, which ends with the controller.
    Director::get().backKey().listen(lifetime_, [this] { keyBackClicked(); });
    GameController::getInstance().messages().setBusyCallback(
        lifetime_.guard([this](bool busy) { busy ? showRequesting() : hideRequesting(); }));
}

// The checks run in order and the first that applies ends the handling: a running guide, a rating
// prompt or a text being edited keeps the key from closing a dialog or asking to quit.
void ViewController::keyBackClicked() {
    if (GuideManager::getInstance().isGuideState()) return;
    // The rating prompts, which only the city shows, are answered with their own buttons, and so is what opens over
    // them.
    if (isAnyScoreLayerExist()) return;
    if (EditTextManager::getInstance().isEditState()) return;
    // This also holds for an empty list, so the quit question comes both with no dialog open and
    // with none that can be backed out of.
    if (std::ranges::none_of(dialogsTopFirst(), &BaseDialog::isBackable))
        return QuitConfirmAndroid::showQuitConfirmDialog();
    // At least one dialog is open here. Only the top one may close: if it is still entering,
    // already hiding or not backable, the key is used up and the dialogs below stay.
    BaseDialog* top = getTopDialog();
    if (top->getDialogShowState() == DialogShowState::Shown && top->isBackable()) top->hideDialog();
}

// Null also when the running scene is not a GameScene. The other lookups build on this one and
// pass its null on.
GameScene* ViewController::getRunningScene() const {
    return Director::exists() ? dynamic_cast<GameScene*>(Director::get().runningScene()) : nullptr;
}

BaseSubScene* ViewController::getCurrentSubScene() const {
    const GameScene* scene = getRunningScene();
    return scene ? scene->getCurrentSubScene() : nullptr;
}

bool ViewController::isInScene(SubSceneType type) const {
    const BaseSubScene* scene = getCurrentSubScene();
    return scene && scene->getType() == type;
}

void ViewController::gotoScene(SubSceneType type, const BundleData& bundle, bool force) {
    GameScene* scene = getRunningScene();
    if (scene) force ? scene->forceReplaceScene(type, bundle) : scene->replaceScene(type, bundle);
}

void ViewController::gotoCityScene(CitySceneType ground, bool force) {
    BundleData bundle;
    bundle.addInt(BundleKey::kCitySceneType, static_cast<int>(ground));
    gotoScene(SubSceneType::City, bundle, force);
}

void ViewController::gotoCurrentCityScene() {
    // When no ground is known, the city opens on InCity.
    gotoCityScene(routes::currentGround().value_or(CitySceneType::InCity));
}

DialogStack* ViewController::dialogs() const {
    BaseSubScene* scene = getCurrentSubScene();
    return scene ? &scene->dialogs() : nullptr;
}

std::vector<BaseDialog*> ViewController::dialogsTopFirst() const {
    return dialogs() ? dialogs()->topFirst() : std::vector<BaseDialog*>{};
}

void ViewController::showDialog(BaseDialog* dialog, const BaseDialog* parent) {
    if (dialog && dialogs()) dialogs()->show(dialog, parent);
}

void ViewController::showPopupDialogWithOrigin(BaseDialog* dialog, const Node& origin, const BaseDialog* parent) {
    // The point is taken in world space and set before the dialog is shown, because the entering
    // animation starts from it.
    if (dialog) dialog->setEnterAnimateOriginPosition(origin.convertToWorldSpace(origin.localBounds().origin()));
    showDialog(dialog, parent);
}

void ViewController::hideDialog(DialogKind type) {
    // The loop runs over a copy of the list. A dialog without a hiding animation leaves the stack
    // within hideDialog, which would otherwise change the list during the loop.
    for (BaseDialog* dialog : dialogsTopFirst()) {
        if (dialog->getDialogType() == type) dialog->hideDialog();
    }
}

void ViewController::removeDialog(DialogKind type) {
    for (const BaseDialog* dialog : dialogsTopFirst()) {
        if (dialog->getDialogType() == type) removeDialog(dialog);
    }
}

void ViewController::removeDialog(const BaseDialog* dialog) {
    if (dialogs()) dialogs()->remove(dialog);
}

void ViewController::removeAllDialogs() {
    tell(dialogs(), &DialogStack::removeAll);
}

// The list runs from the top down, so the first match is the topmost.
BaseDialog* ViewController::getDialog(DialogKind type) const {
    const auto open = dialogsTopFirst();
    const auto found = std::ranges::find(open, type, &BaseDialog::getDialogType);
    return found == open.end() ? nullptr : *found;
}

// The mask is asked without the viewer, since it can hide any dialog; the dialog stack needs the
// viewer to tell what lies above it.
bool ViewController::isHidden(const GraphicsUtil::Corners& points, const Node* viewer) const {
    const GlobalMaskLayer* mask = globalMask();
    return (mask && mask->hides(points)) || (dialogs() && dialogs()->hides(points, viewer));
}

GlobalMaskLayer* ViewController::globalMask() const {
    const GameScene* scene = getRunningScene();
    return scene ? scene->globalMask() : nullptr;
}

void ViewController::showRequesting() {
    tell(globalMask(), &GlobalMaskLayer::showRequesting);
}

void ViewController::hideRequesting() {
    tell(globalMask(), &GlobalMaskLayer::hideRequesting);
}

void ViewController::showConnecting() {
    tell(globalMask(), &GlobalMaskLayer::showConnecting);
}

void ViewController::hideConnecting() {
    tell(globalMask(), &GlobalMaskLayer::hideConnecting);
}

void ViewController::showNetworkDialog() {
    tell(globalMask(), &GlobalMaskLayer::showNetworkDialog);
}

void ViewController::hideNetworkDialog() {
    tell(globalMask(), &GlobalMaskLayer::hideNetworkDialog);
}

void ViewController::showBlankMask() {
    tell(getRunningScene(), &GameScene::showBlank);
}

void ViewController::hideBlankMask() {
    tell(getRunningScene(), &GameScene::hideBlank);
}

void ViewController::showBottomMask() {
    tell(getCurrentSubScene(), &BaseSubScene::showBottomMask);
}

void ViewController::hideBottomMask() {
    tell(getCurrentSubScene(), &BaseSubScene::hideBottomMask);
}

void ViewController::setScreenType(ScreenType type) {
    screenType_ = type;
    // Every type but Battle turns landscape off again, so leaving the battle screen needs a call
    // with Normal.
    RenderPlatform::setLandscape(type == ScreenType::Battle);
}

void ViewController::setToExactFitResolution() {
    Director::get().setDesignResolution(Director::kDefaultDesignSize, ResolutionPolicy::ExactFit);
}

void ViewController::setToShowAllResolution() {
    Director::get().setDesignResolution(Director::kDefaultDesignSize, ResolutionPolicy::ShowAll);
}
