#pragma once

#include <string>
#include <vector>

#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/BuildingTabPanel.h"

/// The window of a building whose further tabs another feature makes, through its routes: the information, then those
/// tabs, each of which hears of every information reply about the window's own building.
class FeatureTabsDialog : public BuildingFunctionDialog {
public:
    using MakeTab = BuildingTabPanel* (*)();
    struct Tab {
        std::string title;
        MakeTab make;
    };

    FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab);
    FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs);

    BuildingTabPanel* featureTab() const { return featureTab_; }
    /// Shows a tab: 0 the information, then the feature's tabs in their order.
    void switchToTab(int index) { onTabSwitch(index); }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void onTabSwitch(int index) override;
    void openNextTab() override { onTabSwitch(1); }

private:
    std::vector<Tab> tabs_;
    Json::Value info_;
    bool hasInfo_ = false;
    BuildingTabPanel* featureTab_ = nullptr;
    /// The feature's tab that is shown, counted from 1; 0 while the information is.
    int shown_ = 0;
};
