#pragma once

#include "routes/City.h"
#include "ui/dialog/BaseDialog.h"

/// A short notice of the ground that the player has just switched to, which fades out by itself.
class CitySceneSwitchDialog : public BaseDialog {
public:
    CitySceneSwitchDialog();

    /// Any other ground leaves the layout's texts.
    void prepareShow(int ground);

protected:
    void bind() override;
    engine::Action* hideAnimation() override;
};
