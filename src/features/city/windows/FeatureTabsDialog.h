#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ImageView.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// The window of a building whose tabs after the information another feature makes, through its routes: the
/// information, then those tabs, each of which hears of every information reply about the window's own building.
class FeatureTabsDialog : public BuildingFunctionDialog {
public:
    using MakeTab = BuildingTabPanel* (*)();
    struct Tab {
        std::string title;
        MakeTab make;
        /// A count that the tab's badge shows while it is above 0; none has no badge.
        int (*badge)() = nullptr;
    };

    /// One to three tabs after the information.
    FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs);
    FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab)
        : FeatureTabsDialog(kind, std::vector<Tab>{{std::move(title), makeTab}}) {}

    /// The tab after the information that shows, or null.
    BuildingTabPanel* featureTab() const {
        return pages().currentIndex() >= 1 ? pages().current<BuildingTabPanel>() : nullptr;
    }
    /// The badge of the tab after the information with this index, or null.
    engine::Widget* badgeOf(int index) const;
    /// Shows a tab: 0 the information, then the features' tabs in their order.
    void switchToTab(int index) { pages().showPage(index); }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void openNextTab() override { switchToTab(1); }

private:
    void addBadges(const TabGroup& tabs);
    void showBadges();

    std::vector<Tab> tabs_;
    /// By tab, null for one without a badge.
    std::vector<engine::ImageView*> badges_;
    Json::Value info_;
    bool hasInfo_ = false;
};
