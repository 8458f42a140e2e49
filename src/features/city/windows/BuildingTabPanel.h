#pragma once

#include "ui/GameWidget.h"

/// A tab of a building's window, shown below its title bar and told which building it is about.
class BuildingTabPanel : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual void prepareShow(int /*buildingId*/) {}
};
