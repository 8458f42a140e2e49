#pragma once

#include "ui/dialog/PopupDialog.h"

/// Tells the player that he lacks the gems for what he asked, and offers the gem shop.
class NoEnoughGoldDialog : public PopupDialog {
public:
    NoEnoughGoldDialog();

protected:
    void bind() override;
};
