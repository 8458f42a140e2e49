#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/CheckBox.h"
#include "ui/GameWidget.h"

enum class SettingBarState { Left = 0, Center = 1, Right = 2 };

/// A switch with three named positions.
class SettingBar : public GameWidget {
public:
    SettingBar() : GameWidget("KarthaneUI/game_main_ui_setting_setbar.json") {}

    void setContent(std::string_view text) { setText("setbar_content", text); }
    void setTags(std::string_view left, std::string_view center, std::string_view right);
    /// The content and the tags.
    void setTextVisible(bool visible);

    SettingBarState getSettingBarState() const { return state_; }
    void setSettingBarState(SettingBarState state);

protected:
    void bind() override;
    void copyFrom(const Node& source) override;

private:
    std::array<engine::CheckBox*, 3> boxes_{};
    SettingBarState state_ = SettingBarState::Left;
};
