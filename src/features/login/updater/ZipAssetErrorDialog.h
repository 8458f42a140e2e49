#pragma once

#include "app/assets/ZipAssetManager.h"
#include "ui/dialog/BaseDialog.h"

/// Says that the game's files could not be unpacked. Its one button ends the game.
class ZipAssetErrorDialog : public BaseDialog {
public:
    ZipAssetErrorDialog();

    /// The texts are the same for every code.
    void prepareShow(ZipAssetErrorCode) {}

protected:
    void bind() override;
};
