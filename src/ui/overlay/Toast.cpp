/*
 * Fills a toast with icon and text, fits its height to the text and runs one sequence that lifts,
 * holds, fades and removes it. `prepareShow` keeps that order, because the size is read from the
 * text and the rise from the size.
 */
#include "ui/overlay/Toast.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "platform/WebView.h"

using namespace engine;

namespace {

constexpr std::array kIcons{"treasure", "success", "fail", "rank", "alert", "mail"};
constexpr float kLeastTextHeight = 102;
constexpr float kMargin = 48;
constexpr float kBackInset = 32;
constexpr float kRise = 220;
constexpr float kRisePerSecond = 1100;
constexpr float kStaySeconds = 1.5f;
constexpr float kFadeSeconds = 0.25f;

std::string iconOf(ToastType type) {
    const auto index = static_cast<size_t>(type);
    return fmt::format("KarthaneUI/common_ui/toast_icon_{}.png", index < kIcons.size() ? kIcons[index] : "success");
}

}  // namespace

Toast::Toast() : GameWidget("KarthaneUI/game_toast_pnl.json") {}

void Toast::bind() {
    back_ = child("img_back");
    message_ = child<Label>("text_message");
}

void Toast::prepareShow(ToastType type, const std::string& text) {
    type_ = type;
    message_->setText(text);
    setImage("imageview_icon", iconOf(type));
    fitToText();
    startAnimate();
}

void Toast::fitToText() {
    // Text 60 high counts as 102, giving a toast of 150 and a back of 118.
    const float height = std::max(message_->textSize().height, kLeastTextHeight) + kMargin;
    setHeight(height);
    back_->setHeight(height - kBackInset);
    for (Widget* part : widgetChildren()) part->setPositionY(height / 2);
}

void Toast::startAnimate() {
    // With a web view at y 300 and a toast 150 high the rise is 150 instead of 220; where there is
    // no room it is 0.
    const float rise = WebView::isShown() ? std::clamp(WebView::getShowRect().y - size().height, 0.f, kRise) : kRise;
    setPosition({});
    runAction(
        sequence(moveTo(rise / kRisePerSecond, {0, rise}), delay(kStaySeconds), fadeOut(kFadeSeconds), removeSelf()));
}
