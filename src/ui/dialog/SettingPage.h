#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

/// What sets one page of the settings apart from the others.
struct SettingPageFrame {
    const char* background = "KarthaneUI/common_ui/common_ui_back.jpg";
    const char* title = "";
    /// How far above the screen's foot the page ends: the bottom bar's height, or 0 for a page over the whole screen.
    float offset = 220;
    DialogSlideDirection edge = DialogSlideDirection::Right;
};

/// A page of the settings: it slides in above the bottom bar (or over the whole screen) on a background of its own,
/// under a title bar, "pnl_title" of its layout, whose back button closes it. A deriving page calls `bind()` first.
class SettingPage : public BaseDialog {
public:
    static constexpr float kScreenHeight = 1280;

protected:
    SettingPage(DialogKind kind, std::string layout, SettingPageFrame frame,
                DialogTraits traits = {.needsMask = false});

    void bind() override;

private:
    SettingPageFrame frame_;
};
