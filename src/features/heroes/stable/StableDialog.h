#pragma once

#include "features/heroes/HeroBuildingWindow.h"

/// The stable's window: its information, its horses and their training. The training stays locked until the
/// server opens it to the player.
class StableDialog : public HeroBuildingWindow {
public:
    enum Tab { Information = 0, Horses = 1, Training = 2 };

    StableDialog();

    /// Opens on the horses, as the window does from the fifth level on.
    void switchToTrain();
    /// Locks the training while the server keeps it closed; the route calls it once the tabs follow the level.
    void lockClosedTabs();

protected:
    void bind() override;
    void onLevelChanged(int level) override;
};
