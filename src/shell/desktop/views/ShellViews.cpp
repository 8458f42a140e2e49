/*
 * Keeps the web view, the edit box and the quit prompt as children of one overlay, each made when
 * asked for and removed when closed. A null pointer means that the view is not there. Text and
 * keys go to the edit box if one is open, and otherwise to the game's own text input.
 */
#include "shell/desktop/views/ShellViews.h"

#include <limits>
#include <utility>

#include "engine/scene/Director.h"
#include "ui/GameWidget.h"

using namespace engine;

namespace {

constexpr int kFirstPriority = std::numeric_limits<int>::min();

// The drawing order, from the bottom up.
enum Layer { WebLayer, EditLayer, PromptLayer };

class QuitPrompt : public GameWidget {
public:
    explicit QuitPrompt(std::function<void()> onStay)
        : GameWidget("KarthaneUI/shell_quit.json"), onStay_(std::move(onStay)) {}

private:
    void bind() override {
        onTap("img_back/btn_stay", onStay_);
        onTap("img_back/btn_quit", [] { Director::get().end(); });
    }

    std::function<void()> onStay_;
};

}  // namespace

ShellViews& ShellViews::get() {
    Director& director = Director::get();
    if (!director.overlay()) director.setOverlay(create<ShellViews>());
    return static_cast<ShellViews&>(*director.overlay());
}

ShellViews::ShellViews() {
    setTouchPriority(kFirstPriority);
}

void ShellViews::openEditBox(EditBox::Settings settings, std::function<void()> onClosed) {
    // The old box goes without its `onClosed` being called.
    closeEditBox();
    settings.touchPriority = kFirstPriority;
    settings.onDone = [this] { finishEditing(); };
    onEditClosed_ = std::move(onClosed);
    editBox_ = create<EditBox>(std::move(settings));
    addChild(editBox_, EditLayer);
}

void ShellViews::closeEditBox() {
    // The member is cleared before the child is removed, so it never points to a removed box.
    removeChild(std::exchange(editBox_, nullptr));
}

void ShellViews::finishEditing() {
    closeEditBox();
    // Emptied before the call, so that the callback may open another box without its own
    // `onClosed` being wiped afterwards.
    std::exchange(onEditClosed_, nullptr)();
}

void ShellViews::placeWebView(const Rect& area) {
    // An existing view keeps its page and is just moved, resized and shown again.
    if (!webView_) addChild(webView_ = create<HtmlView>(), WebLayer);
    webView_->setPosition(area.origin());
    webView_->setSize(area.size());
    webView_->setEnabled(true);
}

void ShellViews::removeWebView() {
    removeChild(std::exchange(webView_, nullptr));
}

void ShellViews::askWhetherToQuit() {
    // Asking again while the prompt is open changes nothing.
    if (!quitPrompt_) addChild(quitPrompt_ = create<QuitPrompt>([this] { closeQuitPrompt(); }), PromptLayer);
}

void ShellViews::closeQuitPrompt() {
    removeChild(std::exchange(quitPrompt_, nullptr));
}

bool ShellViews::takesText() const {
    return editBox_ || Director::get().textInput().receiver();
}

void ShellViews::type(std::string_view text) {
    editBox_ ? editBox_->type(text) : Director::get().textInput().insertText(text);
}

void ShellViews::press(EditKey key, bool selecting) {
    if (editBox_) return editBox_->press(key, selecting);
    // Without a box, the game gets just these two keys; the others are dropped.
    if (key == EditKey::Backspace) Director::get().textInput().deleteBackward();
    if (key == EditKey::Return) Director::get().textInput().insertText("\n");
}

// Closes one thing per press, the prompt before the box. With neither open the game gets the key,
// even if a web view is showing.
void ShellViews::pressBack() {
    if (quitPrompt_) return closeQuitPrompt();
    if (editBox_) return finishEditing();
    Director::get().backKey().press();
}

bool ShellViews::scrollAt(Vec2 point, float distance) {
    if (!webView_ || !webView_->isEnabled() || !webView_->containsWorldPoint(point)) return false;
    webView_->scrollBy(distance);
    return true;
}
