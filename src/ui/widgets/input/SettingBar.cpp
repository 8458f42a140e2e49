#include "ui/widgets/input/SettingBar.h"

#include "app/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr std::array kBoxes{"setbar_bg/setbar_checkbox_left", "setbar_bg/setbar_checkbox_center",
                            "setbar_bg/setbar_checkbox_right"};

}  // namespace

void SettingBar::bind() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = child<CheckBox>(kBoxes[i]);
        boxes_[i]->setToggleListener([this, i](bool) {
            playEffect("music/click_button.ogg");
            setSettingBarState(static_cast<SettingBarState>(i));
        });
    }
    setSettingBarState(SettingBarState::Left);
}

void SettingBar::setTags(std::string_view left, std::string_view center, std::string_view right) {
    setText("setbar_tag_left", left);
    setText("setbar_tag_center", center);
    setText("setbar_tag_right", right);
}

void SettingBar::setTextVisible(bool visible) {
    for (const char* path : {"setbar_content", "setbar_tag_left", "setbar_tag_center", "setbar_tag_right"}) {
        setShown(path, visible);
    }
}

void SettingBar::setSettingBarState(SettingBarState state) {
    state_ = state;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const bool chosen = static_cast<SettingBarState>(i) == state;
        boxes_[i]->setSelected(chosen);
        boxes_[i]->setTouchEnabled(!chosen);
    }
}

void SettingBar::copyFrom(const Node& source) {
    GameWidget::copyFrom(source);
    state_ = static_cast<const SettingBar&>(source).state_;
}
