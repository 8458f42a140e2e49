#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

/// A box with a mark that each tap sets or clears.
class CheckBox : public Widget {
public:
    CheckBox();

    /// The mark is drawn over the box and scaled with it.
    void loadTextures(std::string_view box, std::string_view mark);

    bool isSelected() const { return selected_; }
    /// Does not call the listener.
    void setSelected(bool selected);
    /// Called after a tap has changed the state.
    void setToggleListener(std::function<void(bool selected)> listener) { listener_ = std::move(listener); }

    Size naturalSize() const override;
    void fireTouchEvent(TouchEvent event) override;

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    NineSlice* const box_ = addPicture("box");
    NineSlice* const mark_ = addPicture("mark");
    std::function<void(bool)> listener_;
    bool selected_ = false;
};

}  // namespace engine
