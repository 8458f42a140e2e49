#pragma once

/// The two small dialogs behind the city top bar's help button and food reminder.

#include "ui/dialog/BaseDialog.h"

namespace engine {
class CheckBox;
}

/// Explains the top bar, and lets the player put its help button away for good.
class MainCityTopHelpDialog : public BaseDialog {
public:
    MainCityTopHelpDialog();

    void prepareShow() {}

protected:
    void bind() override;

private:
    void onClose();

    engine::CheckBox* neverAgain_ = nullptr;
};

/// Warns that the city eats more food than it makes.
class FoodWarningDialog : public BaseDialog {
public:
    FoodWarningDialog();

protected:
    void bind() override;
};
