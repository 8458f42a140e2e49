/*
 * Translates the game's orders into calls on `ShellViews`, from frame pixels to design points, and
 * reports edits back in pixels. Showing a box or displaying a web view creates the overlay if
 * needed; the other orders do nothing when their view is missing. Reports to the game are posted
 * through the director and guarded by `reports_`, so those of an earlier box are dropped once
 * another opens.
 */
#include "shell/desktop/views/ViewShells.h"

#include <SDL_clipboard.h>

#include "engine/scene/Director.h"
#include "platform/ShellCallbacks.h"
#include "shell/desktop/views/ShellViews.h"

using namespace engine;

namespace {

/// The game asks for a box of one line this much larger than its field, to make up for a phone's padding.
constexpr Insets kOneLineMargin{.left = 20, .top = 10, .right = 20, .bottom = 30};

// Frame pixels count down from the top, so the lower left corner in design space comes from `y +
// height`.
Rect toDesign(PixelRect area) {
    const Vec2 low = Director::get().frameToDesign({area.x, area.y + area.height});
    const Vec2 high = Director::get().frameToDesign({area.x + area.width, area.y});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A viewport 720 pixels high on a design of 960 points gives 0.75.
float pixelsPerPoint() {
    return Director::get().viewport().height / Director::get().designSize().height;
}

// With `kOneLineMargin`, an area of 200 by 80 at (100, 50) becomes 160 by 40 at (120, 80). The
// bottom inset moves the origin, as y points up.
Rect shrunk(const Rect& area, const Insets& by) {
    return {area.x + by.left, area.y + by.bottom, area.width - by.left - by.right, area.height - by.top - by.bottom};
}

HorizontalAlignment horizontalOf(int gravity) {
    switch (gravity & EditGravity::kHorizontalMask) {
        case EditGravity::kCenterHorizontal: return HorizontalAlignment::Center;
        case EditGravity::kRight: return HorizontalAlignment::Right;
        default: return HorizontalAlignment::Left;
    }
}

VerticalAlignment verticalOf(int gravity) {
    switch (gravity & EditGravity::kVerticalMask) {
        case EditGravity::kTop: return VerticalAlignment::Top;
        case EditGravity::kBottom: return VerticalAlignment::Bottom;
        default: return VerticalAlignment::Center;
    }
}

// A password takes any printable text, so its filter falls under the default.
TextEditor::Accepts acceptsOf(int filter) {
    switch (filter) {
        case EditStyle::kDigitsFilter: return TextEditor::Accepts::Digits;
        case EditStyle::kDecimalFilter: return TextEditor::Accepts::Decimal;
        default: return TextEditor::Accepts::Anything;
    }
}

// A negative `maxLength` becomes 0, which the editor takes as no limit. The greatest chat height
// comes in pixels and is divided into points.
EditBox::Settings settingsFor(const EditBoxRequest& request) {
    const EditStyle& style = request.style;
    return {
        .area = shrunk(toDesign(request.area), style.multiLine ? Insets{} : kOneLineMargin),
        .text = request.text,
        .multiLine = style.multiLine,
        .password = style.filter == EditStyle::kPasswordFilter,
        .accepts = acceptsOf(style.filter),
        .maxLength = static_cast<size_t>(std::max(style.maxLength, 0)),
        .fontSize = static_cast<float>(style.fontSize),
        .color = {style.fontColor >> 16, style.fontColor >> 8, style.fontColor},
        .horizontal = horizontalOf(style.alignment),
        .vertical = verticalOf(style.alignment),
        .maxHeight = static_cast<float>(request.chatMaxHeight) / pixelsPerPoint(),
    };
}

/// Null until a view has been opened, and again once the game has begun to shut down.
ShellViews* views() {
    return static_cast<ShellViews*>(Director::get().overlay());
}

HtmlView* webView() {
    return views() ? views()->webView() : nullptr;
}

}  // namespace

void DrawnEditBoxShell::showEditText(const EditBoxRequest& request) {
    // Comes before the new callbacks are set up, so that it cuts off the old box's reports and not
    // theirs.
    reports_.end();
    EditBox::Settings settings = settingsFor(request);
    settings.onChanged = [this](const std::string& text, float height) {
        // Rounded down: at 0.75 pixels to a point, a height of 50 is reported as 37.
        const int pixels = static_cast<int>(height * pixelsPerPoint());
        Director::get().post(reports_.guard([text, pixels] { shellCallbacks::onEditTextChanged(text, pixels); }));
    };
    ShellViews::get().openEditBox(std::move(settings),
                                  [this] { Director::get().post(reports_.guard(shellCallbacks::onEditBoxClosed)); });
}

void DrawnEditBoxShell::hideEditText() {
    // The game gets no closing report for this, as `closeEditBox` does not call `onClosed`.
    if (views()) views()->closeEditBox();
}

void DrawnEditBoxShell::setEditTextValue(const std::string& text) {
    if (views() && views()->editBox()) views()->editBox()->setText(text);
}

void DrawnEditBoxShell::copyStringToClipBoard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DrawnWebViewShell::displayWebView(PixelRect area, bool) {
    ShellViews::get().placeWebView(toDesign(area));
}

void DrawnWebViewShell::updateURL(const std::string& url) {
    // The view must have been displayed first; an address that comes earlier is dropped.
    if (webView()) webView()->loadUrl(url);
}

void DrawnWebViewShell::updateHtml(const std::string& baseUrl, const std::string& html) {
    if (webView()) webView()->loadHtml(html, baseUrl);
}

void DrawnWebViewShell::removeWebView() {
    if (views()) views()->removeWebView();
}

void DrawnWebViewShell::hideWebView() {
    // The view stays with its page and scroll position, so `resumeWebView` need not load anything.
    if (webView()) webView()->setEnabled(false);
}

void DrawnWebViewShell::resumeWebView() {
    if (webView()) webView()->setEnabled(true);
}

bool DrawnWebViewShell::isWebViewShown() {
    return webView() && webView()->isEnabled();
}
