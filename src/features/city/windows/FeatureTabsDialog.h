#pragma once

#include <string>

#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/BuildingTabPanel.h"

/// The window of a building whose second tab another feature makes, through its route: the information, then that
/// tab, which hears of every information reply about the window's own building.
class FeatureTabsDialog : public BuildingFunctionDialog {
public:
    using MakeTab = BuildingTabPanel* (*)();

    FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab);

    BuildingTabPanel* featureTab() const { return featureTab_; }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void onTabSwitch(int index) override;
    void openNextTab() override { onTabSwitch(1); }

private:
    std::string title_;
    MakeTab makeTab_;
    Json::Value info_;
    bool hasInfo_ = false;
    BuildingTabPanel* featureTab_ = nullptr;
};
