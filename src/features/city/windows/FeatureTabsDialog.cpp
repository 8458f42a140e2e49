#include "features/city/windows/FeatureTabsDialog.h"

#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs)
    : BuildingFunctionDialog(kind), tabs_(std::move(tabs)) {}

void FeatureTabsDialog::bind() {
    BuildingFunctionDialog::bind();
    std::vector<std::string> titles{tr("common_building_tab_info")};
    for (const Tab& tab : tabs_) titles.push_back(tab.title);
    switch (titles.size()) {
        case 2: addTabs<General2TabGroup>(titles); break;
        case 3: addTabs<General3TabGroup>(titles); break;
        default: addTabs<General4TabGroup>(titles); break;
    }
}

void FeatureTabsDialog::extraBuildingInfo(const Json::Value& reply) {
    info_ = reply;
    hasInfo_ = true;
    if (featureTab_) featureTab_->onBuildingInfo(info_);
}

void FeatureTabsDialog::onTabSwitch(int index) {
    if (index < 0 || index > static_cast<int>(tabs_.size())) return;
    if (index == 0 && !infoPanel()) {
        featureTab_ = nullptr;
        addInfoPanel();
    } else if (index > 0 && (!featureTab_ || shown_ != index)) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        const MakeTab make = tabs_[static_cast<std::size_t>(index - 1)].make;
        featureTab_ = make ? make() : nullptr;
        if (!featureTab_) return;
        tabPlace()->addChild(featureTab_);
        featureTab_->prepareShow(buildingId());
        if (hasInfo_) featureTab_->onBuildingInfo(info_);
    }
    shown_ = index;
    tabGroup()->selectButton(index);
}
