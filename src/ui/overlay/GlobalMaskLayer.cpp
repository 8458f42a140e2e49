/*
 * Three flags, for a request, a connection attempt and a lost connection, decide what the sheet
 * shows: the show and hide methods change a flag, and `refresh` derives blocking, spinner, text,
 * web view and draw order from them. The black veil is shared, half dimmed during a wait and
 * opaque after a loss. A loss leads through a scheduled step either to a silent reconnect or to a
 * panel whose button tries again, and both ways go through `reconnect`.
 */
#include "ui/overlay/GlobalMaskLayer.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "net/NetSocketManager.h"
#include "platform/EditTextManager.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "routes/Toast.h"
#include "ui/GraphicsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr FrameSeries kSpinnerFrames{"common_ui_icon_loading_{}.png", 10};
constexpr float kSpinnerFrameSeconds = 0.05f;
constexpr float kGraceSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr int kDimmedOpacity = 128;
constexpr int64_t kSilentRetrySeconds = 100;

// A wait that ends within the first 0.5 s leaves nothing seen; a longer one reaches the target
// opacity 1 s after its start.
Action* fadeInLate(int opacity) {
    return sequence(delay(kGraceSeconds), fadeTo(kFadeSeconds, opacity));
}

class ConnectAbortPanel : public GameWidget {
public:
    explicit ConnectAbortPanel(std::function<void()> onRetry = {})
        : GameWidget("KarthaneUI/game_connect_abort_dlg.json"), onRetry_(std::move(onRetry)) {}

private:
    void bind() override {
        onTap("btn_retry", onRetry_);
        setScale(0);
        runAction(scaleTo(kPopSeconds, 1));
    }

    std::function<void()> onRetry_;
};

}  // namespace

GlobalMaskLayer::GlobalMaskLayer() : GameWidget("KarthaneUI/game_global_mask_layer.json") {}

void GlobalMaskLayer::bind() {
    veil_ = child("veil");
    spinner_ = child<ImageView>("imageview_loading");
    connectingText_ = child("text_connecting");
    spinner_->sprite()->runAction(
        repeatForever(animate(GraphicsUtil::createAnimation(kSpinnerFrames, kSpinnerFrameSeconds))));
    refresh();
}

void GlobalMaskLayer::refresh() {
    const bool waiting = requesting_ || connecting_;
    setEnabled(waiting || connectionLost_);
    spinner_->setEnabled(requesting_);
    connectingText_->setEnabled(connecting_);
    coverWebView(requesting_ || connectionLost_);
    // The lost-connection panel lets toasts show in front of it.
    setZOrder(waiting ? std::numeric_limits<int>::max() : 0);
    if (isEnabled()) return;
    // Back to clear for the next wait: a veil left at 128 would make `fadeInColorLayer` return
    // early, and even a short wait would dim the screen at once.
    veil_->stopAllActions();
    veil_->setOpacity(0);
}

void GlobalMaskLayer::coverWebView(bool cover) {
    const bool covered = std::exchange(coversWebView_, cover);
    if (cover) return WebView::hide();
    // Only the step from covered to uncovered resumes the dialogs' page, not each refresh that
    // finds nothing to cover.
    const DialogStack* dialogs = covered ? ViewController::getInstance().dialogs() : nullptr;
    if (dialogs) dialogs->resumeWebView();
}

void GlobalMaskLayer::fadeInColorLayer() {
    // A second wait joins the fade under way, its delay included, and the opaque veil of a loss is
    // not lightened.
    if (veil_->hasActions() || veil_->opacity() == kDimmedOpacity || connectionLost_) return;
    veil_->setOpacity(0);
    veil_->runAction(fadeInLate(kDimmedOpacity));
}

void GlobalMaskLayer::showRequesting() {
    if (std::exchange(requesting_, true)) return;
    spinner_->stopAllActions();
    spinner_->setOpacity(0);
    spinner_->runAction(fadeInLate(255));
    fadeInColorLayer();
    refresh();
}

void GlobalMaskLayer::hideRequesting() {
    if (std::exchange(requesting_, false)) refresh();
}

void GlobalMaskLayer::showConnecting() {
    connecting_ = true;
    fadeInColorLayer();
    refresh();
}

void GlobalMaskLayer::hideConnecting() {
    retrying_ = false;
    if (std::exchange(connecting_, false)) refresh();
}

void GlobalMaskLayer::showNetworkDialog() {
    EditTextManager::getInstance().forceHideEditTextFromCpp();
    connectionLost_ = true;
    requesting_ = false;
    // A fade still running would bring the opaque veil back to 128.
    veil_->stopAllActions();
    veil_->setOpacity(255);
    // Decided by the scheduler rather than within this call, so `hideNetworkDialog` can still
    // cancel it.
    scheduleOnce("abort", 0, [this] { trueShowConnectAbortDlg(); });
    refresh();
}

bool GlobalMaskLayer::hides(const GraphicsUtil::Corners& points) const {
    return connectionLost_ && GraphicsUtil::covers(*veil_, points);
}

void GlobalMaskLayer::trueShowConnectAbortDlg() {
    if (abortPanel_) return;
    // A silent try at second 40 bars another until 141, since a difference of exactly 100 is not
    // enough; with none made yet, the clock's reading does not matter.
    const bool mayRetry = !lastSilentRetry_ || serverSeconds() - *lastSilentRetry_ > kSilentRetrySeconds;
    if (mayRetry && SupportPlatform::isNetworkAvailable()) {
        lastSilentRetry_ = serverSeconds();
        return reconnect();
    }
    abortPanel_ = create<ConnectAbortPanel>([this] { retry(); });
    addChild(abortPanel_);
    // The panel comes back as it was, so the player would not know that the try was made at all.
    if (std::exchange(retrying_, false)) showToast(ToastType::Fail, tr("network_server_unreachable"));
}

void GlobalMaskLayer::retry() {
    if (SupportPlatform::isNetworkAvailable()) {
        // Stays set across a silent reconnect, so a later panel still reports the failed try,
        // unless `hideConnecting` clears it first.
        retrying_ = true;
        return reconnect();
    }
    showToast(ToastType::Fail, tr("toast_message_network_unavailable"));
}

void GlobalMaskLayer::reconnect() {
    hideNetworkDialog();
    // Nothing may be ordered during the pause before the socket reports that it is connecting.
    showConnecting();
    NetSocketManager::getInstance().close();
    NetSocketManager::getInstance().connect();
}

void GlobalMaskLayer::hideNetworkDialog() {
    if (!std::exchange(connectionLost_, false)) return;
    unschedule("abort");
    if (abortPanel_) std::exchange(abortPanel_, nullptr)->removeFromParent();
    // Lasts only while another wait is up; with none, `refresh` clears the veil and a following
    // `showConnecting` fades it in anew.
    veil_->setOpacity(kDimmedOpacity);
    refresh();
}
