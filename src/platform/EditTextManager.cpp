/*
 * Runs the shell's edit box for one field at a time. showEditText makes a field the target, lays
 * the mask and opens the box; setNativeString then carries typed text to the field. Typing ends
 * through a touch on the mask, a forced close, the shell closing the box, or another field taking
 * it. The target stays set after that, until removeTarget clears it or another field replaces it,
 * so a field must be removed before it is destroyed.
 */
#include "platform/EditTextManager.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "platform/Shell.h"
#include "platform/WebView.h"
#include "routes/Screen.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kChatPadding = 10;
constexpr float kChatMaxHeight = 300;
/// The mask outlasts the shell's box, so that the back key that closed the box closes nothing else.
constexpr float kMaskLingerSeconds = 1;

// Each ending is paired with the text put in its place, which no longer closes an element.
constexpr std::pair<std::string_view, std::string_view> kMarkupEndings[] = {
    {"</br>", "<br>"},     {"</u>", "<u>"},         {"</font>", "<font>"}, {"</table>", "<table>"},
    {"</tr>", "<tr>"},     {"</td>", "<td>"},       {"</a>", "<a>"},       {"</button>", "<button>"},
    {"</img>", "<img>"},   {"</embed>", "<embed>"}, {"</hr>", "<hr>"},     {"</p>", "<p>"},
    {"</node>", "<node>"}, {"</root>", "<root>"},   {"</body>", "<body>"}, {"]]>", "]] >"},
};

/// A box of one line needs room for its frame.
Rect withFrame(Rect area) {
    // Widens evenly by 20 at each side, but unevenly in height: y 100 and height 50 become y 70
    // and height 90, which is 30 more at one edge and 10 at the other.
    return {area.x - 20, area.y - 30, area.width + 40, area.height + 40};
}

// The smaller ratio counts: a frame of 1080 by 1920 over a design of 640 by 960 gives 1.6875, not
// 2.
float pixelsPerPoint() {
    const Size frame = Director::get().frameSize();
    const Size design = Director::get().designSize();
    return std::min(frame.width / design.width, frame.height / design.height);
}

}  // namespace

void EditTextManager::showEditText(EditTarget& target, Rect area, const std::string& text, const EditStyle& style) {
    // A field that opens its own box again is not told that its typing ended.
    if (target_ != &target) endTyping();
    target_ = &target;
    target.setShownWhileTyping(false);

    if (mask_) mask_->removeFromParent();
    mask_ = routes::showEditTextMask();

    // Zero tells the shell of no padding or greatest height for other fields. At 1.5 pixels per
    // point the chat gets 15 and 450.
    const float chatScale = target.isChatInput() ? pixelsPerPoint() : 0;
    currentShell().editBox().showEditText(
        {.area = WebView::convertDesignCoordinatesToAndroid(style.multiLine ? area : withFrame(area)),
         .text = text,
         .style = style,
         .chatPadding = static_cast<int>(chatScale * kChatPadding),
         .chatMaxHeight = static_cast<int>(chatScale * kChatMaxHeight)});
}

void EditTextManager::forceHideEditTextFromCpp() {
    // The box goes first, because the field's listener may open another.
    hideMaskReal();
    endTyping();
}

void EditTextManager::removeTarget(const EditTarget& target) {
    if (target_ != &target) return;
    forceHideEditTextFromCpp();
    // A listener may have opened the box for another field meanwhile, and that one must stay the
    // target.
    if (target_ == &target) target_ = nullptr;
}

void EditTextManager::endTyping() {
    if (!target_) return;
    target_->setShownWhileTyping(true);
    target_->setTypeEnd();
}

void EditTextManager::hideMaskReal() {
    currentShell().editBox().hideEditText();
    // Emptying mask_ first makes a repeated call harmless to the node, and the local reference
    // keeps it alive while it is removed.
    if (const Ref<Node> mask = std::exchange(mask_, nullptr)) mask->removeFromParent();
}

void EditTextManager::onMaskTouched() {
    if (!mask_ || !target_ || !target_->isChatInput()) return forceHideEditTextFromCpp();
    chatMaskOn_ = true;
    // The decision is left to the scheduler, so that the send button can clear the flag before it
    // is read.
    mask_->scheduleOnce("touched", 0, [this] {
        if (chatMaskOn_) forceHideEditTextFromCpp();
    });
}

void EditTextManager::onClosedByShell() {
    // Only the mask waits; the field hears of the end at once.
    if (mask_) mask_->scheduleOnce("linger", kMaskLingerSeconds, [this] { hideMaskReal(); });
    endTyping();
}

void EditTextManager::setNativeString(const std::string& text, int heightInPixels) {
    // Typed "a</u>b" reaches the field as "a<u>b".
    if (target_) target_->onTyped(dealInvalidString(text));
    // The field's listener may have closed its dialog.
    if (target_) target_->onTypedHeight(static_cast<float>(heightInPixels) / pixelsPerPoint());
}

void EditTextManager::setPlatformEditTextStringValue(const std::string& text) {
    currentShell().editBox().setEditTextValue(text);
}

void EditTextManager::copyStringToClipBoard(const std::string& text) {
    currentShell().editBox().copyStringToClipBoard(text);
}

bool EditTextManager::checkValidString(std::string_view text) {
    return std::ranges::none_of(kMarkupEndings,
                                [&](const auto& ending) { return text.find(ending.first) != text.npos; });
}

std::string EditTextManager::dealInvalidString(std::string text) {
    for (const auto& [ending, harmless] : kMarkupEndings) StringUtil::replaceAll(text, ending, harmless);
    return text;
}

// Measures a label that is never put on the stage. The cast drops the fraction, so 37.8 gives 37.
int EditTextManager::getTextBitMapHight(const std::string& text, const TextFormat& format) {
    auto* label = create<Label>(text);
    label->setFormat(format);
    return static_cast<int>(label->contentSize().height);
}
