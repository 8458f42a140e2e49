#pragma once

#include <json/value.h>

#include "ui/GameWidget.h"

/// A tab of a building's window, shown below its title bar and told which building it is about. A tab that another
/// feature makes for the window is also told of each reply about the building's information: the window keeps the
/// reply while it is open, and a tab may write into it what it should find when it is made again.
class BuildingTabPanel : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual void prepareShow(int /*buildingId*/) {}
    /// The window's latest information reply, which outlives the tab.
    virtual void onBuildingInfo(Json::Value& /*reply*/) {}
};
