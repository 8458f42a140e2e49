#include "features/city/windows/FeatureTabsDialog.h"

#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab)
    : FeatureTabsDialog(kind, std::vector<Tab>{{std::move(title), makeTab}}) {}

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs)
    : BuildingFunctionDialog(kind), tabs_(std::move(tabs)) {}

void FeatureTabsDialog::bind() {
    BuildingFunctionDialog::bind();
    std::vector<std::string> titles{tr("common_building_tab_info")};
    for (const Tab& tab : tabs_) titles.push_back(tab.title);
    if (titles.size() > 2) {
        addTabs<General3TabGroup>(titles);
    } else {
        addTabs<General2TabGroup>(titles);
    }
}

void FeatureTabsDialog::extraBuildingInfo(const Json::Value& reply) {
    info_ = reply;
    hasInfo_ = true;
    if (featureTab_) featureTab_->onBuildingInfo(info_);
}

void FeatureTabsDialog::onTabSwitch(int index) {
    if (index < 0 || index > std::ssize(tabs_)) return;
    if (index == 0 && !infoPanel()) {
        featureTab_ = nullptr;
        shown_ = 0;
        addInfoPanel();
    } else if (index > 0 && index != shown_) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        const MakeTab make = tabs_[static_cast<std::size_t>(index - 1)].make;
        featureTab_ = make ? make() : nullptr;
        shown_ = featureTab_ ? index : 0;
        if (!featureTab_) return;
        tabPlace()->addChild(featureTab_);
        featureTab_->prepareShow(buildingId());
        if (hasInfo_) featureTab_->onBuildingInfo(info_);
    }
    tabGroup()->selectButton(index);
}
