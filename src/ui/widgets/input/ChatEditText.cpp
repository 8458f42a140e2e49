/*
 * Fits the height of a multi-line chat field to its text and passes typed heights on to a
 * listener.
 */
#include "ui/widgets/input/ChatEditText.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMaxHeight = 300;
constexpr Size kEditBoxMargin{20, 20};

}  // namespace

void ChatEditText::setText(std::string_view text, bool) {
    EditText::setText(text);
    if (editStyle().multiLine) {
        // With a resting height of 40, text of 25 gives 40, 120 gives 120 and 500 gives 300.
        resize({size().width, std::max(std::min(label().textSize().height, kMaxHeight), restingHeight_)});
    }
    report(EditTextEventType::Changed);
}

void ChatEditText::setContentSize(Size size) {
    restingHeight_ = size.height;
    EditText::setContentSize(size);
}

void ChatEditText::onTypedHeight(float height) {
    // Calling a copy lets the listener replace itself while it runs.
    if (const auto listener = onTypedHeight_) listener(height);
}

Rect ChatEditText::editArea() const {
    const Rect area = EditText::editArea();
    return {area.origin(), area.size() + kEditBoxMargin};
}
