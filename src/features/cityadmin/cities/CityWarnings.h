#pragma once

#include "ui/dialog/BaseDialog.h"

/// What a state of a city means: a title, a text and a note, red for what stands in the way and green for the
/// normal state.
class SwitchCityWarningDialog : public BaseDialog {
public:
    enum class Kind { MoveCity = 0, NoWar = 1, Protect = 2, Normal = 3, NationalWar = 4 };

    SwitchCityWarningDialog();

    void prepareShow(Kind kind);

protected:
    void bind() override;
};

/// How a new city is founded on an empty slot.
class EmptyCityIntroductionDialog : public BaseDialog {
public:
    EmptyCityIntroductionDialog();

protected:
    void bind() override;
};
