#pragma once

#include <string>
#include <vector>

#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/BuildingTabPanel.h"

/// The window of a building whose tabs after the information other features make, through their routes. The tab
/// shown hears of every information reply about the window's own building.
class FeatureTabsDialog : public BuildingFunctionDialog {
public:
    using MakeTab = BuildingTabPanel* (*)();
    struct Tab {
        std::string title;
        MakeTab make;
    };

    /// One to three tabs after the information.
    FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs);
    FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab)
        : FeatureTabsDialog(kind, {{std::move(title), makeTab}}) {}

    BuildingTabPanel* featureTab() const { return featureTab_; }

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
    int shown_ = 0;
};
