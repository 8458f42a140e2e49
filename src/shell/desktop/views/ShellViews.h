#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/WidgetGroup.h"
#include "shell/desktop/views/EditBox.h"
#include "shell/desktop/views/HtmlView.h"

/// What a phone would lay over the game: the web view, the edit box and the question whether to quit. It is the
/// director's overlay, and gets fingers and keys before the game does.
class ShellViews : public engine::WidgetGroup {
public:
    /// The running director's, made on first use.
    static ShellViews& get();

    ShellViews();

    /// Null unless one is open.
    EditBox* editBox() const { return editBox_; }
    /// Replaces an open box. `onClosed` is called when the player closes it, and not by `closeEditBox`.
    void openEditBox(EditBox::Settings settings, std::function<void()> onClosed);
    void closeEditBox();

    /// Null unless one has been placed.
    HtmlView* webView() const { return webView_; }
    void placeWebView(const engine::Rect& area);
    void removeWebView();

    void askWhetherToQuit();

    // The keyboard and the wheel. What no view takes goes on to the game.

    bool takesText() const;
    void type(std::string_view text);
    void press(EditKey key, bool selecting = false);
    void pressBack();
    /// Whether a web view was there to scroll.
    bool scrollAt(engine::Vec2 point, float distance);

private:
    void finishEditing();
    void closeQuitPrompt();

    EditBox* editBox_ = nullptr;
    std::function<void()> onEditClosed_;
    HtmlView* webView_ = nullptr;
    engine::Widget* quitPrompt_ = nullptr;
};
