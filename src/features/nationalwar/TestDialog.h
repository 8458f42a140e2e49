#pragma once

#include "ui/dialog/BaseDialog.h"

/// The developers' panel of the war: the schedule's phase and times, and a button for each of the main screen's
/// buttons that the schedule offers now, which opens what that button would. Nothing in the game opens it.
class NationalWarTestDialog : public BaseDialog {
public:
    NationalWarTestDialog();

protected:
    void bind() override;

private:
    void refresh();
};
