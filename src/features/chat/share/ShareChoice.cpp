/*
 * Keeps a group of check boxes in step with one chosen index by redrawing them all after a tap or
 * a call.
 */
#include "features/chat/share/ShareChoice.h"

#include "engine/widgets/CheckBox.h"

void ShareChoice::setBoxes(std::vector<engine::CheckBox*> boxes, Allowed allowed) {
    boxes_ = std::move(boxes);
    allowed_ = std::move(allowed);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // The box's new state is ignored: show ticks the chosen box again, even when the player
        // tapped it off.
        boxes_[i]->setToggleListener([this, i](bool) {
            const int index = static_cast<int>(i);
            if (!allowed_ || allowed_(index)) chosen_ = index;
            show();
        });
    }
    show();
}

void ShareChoice::choose(int index) {
    if (index >= 0 && index < static_cast<int>(boxes_.size())) chosen_ = index;
    show();
}

void ShareChoice::show() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setSelected(static_cast<int>(i) == chosen_);
}
