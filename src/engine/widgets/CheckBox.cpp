/*
 * A mark is laid over a box, and the selected flag decides whether the mark is visible. A finished
 * touch flips the flag first, so that the listener and then the base class meet the new state.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/NineSlice.h"
#include "engine/widgets/Pictures.h"

namespace engine {

CheckBox::CheckBox() {
    Widget::setTouchEnabled(true);
    setSelected(false);
}

void CheckBox::loadTextures(std::string_view box, std::string_view mark) {
    box_->setFrame(findPicture(box));
    mark_->setFrame(findPicture(mark));
    naturalSizeChanged();
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    mark_->setVisible(selected);
}

Size CheckBox::naturalSize() const {
    return sizeOf(box_->frame() ? box_->frame() : mark_->frame());
}

void CheckBox::fireTouchEvent(TouchEvent event) {
    if (event == TouchEvent::Ended) {
        setSelected(!selected_);
        // The local copy stays valid even if the listener sets another one while it runs.
        if (const auto listener = listener_) listener(selected_);
    }
    Widget::fireTouchEvent(event);
}

void CheckBox::layoutRenderers() {
    cover(*box_, localBounds());
    mark_->setPosition(localBounds().center());
    const Size natural = naturalSize();
    if (natural.empty()) return;
    // The mark scales as the box does: a box of natural width 40 laid out 80 wide gives it a scale
    // of 2.
    mark_->setScaleX(size().width / natural.width);
    mark_->setScaleY(size().height / natural.height);
}

void CheckBox::copyFrom(const Node& source) {
    Widget::copyFrom(source);
    selected_ = static_cast<const CheckBox&>(source).selected_;
}

}  // namespace engine
