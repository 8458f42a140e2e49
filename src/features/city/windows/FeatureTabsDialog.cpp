#include "features/city/windows/FeatureTabsDialog.h"

#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs)
    : BuildingFunctionDialog(kind), tabs_(std::move(tabs)) {}

void FeatureTabsDialog::bind() {
    BuildingFunctionDialog::bind();
    std::vector<std::string> titles{tr("common_building_tab_info")};
    for (const Tab& tab : tabs_) titles.push_back(tab.title);
    if (tabs_.size() > 1) {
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
    const bool isFeatureTab = index >= 1 && index <= static_cast<int>(tabs_.size());
    if (index == 0 && !infoPanel()) {
        featureTab_ = nullptr;
        featureIndex_ = 0;
        addInfoPanel();
    } else if (isFeatureTab && (!featureTab_ || featureIndex_ != index)) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        const MakeTab make = tabs_[static_cast<std::size_t>(index - 1)].make;
        featureTab_ = make ? make() : nullptr;
        featureIndex_ = featureTab_ ? index : 0;
        if (!featureTab_) return;
        tabPlace()->addChild(featureTab_);
        featureTab_->prepareShow(buildingId());
        if (hasInfo_) featureTab_->onBuildingInfo(info_);
    }
    if (index == 0 || isFeatureTab) tabGroup()->selectButton(index);
}
