#pragma once

#include "ui/dialog/BaseDialog.h"

/// Tells the player that he lacks the gems for what he asked, and offers the gem shop.
class NoEnoughGoldDialog : public BaseDialog {
public:
    NoEnoughGoldDialog();

protected:
    void bind() override;
};
