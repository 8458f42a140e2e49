#include "features/city/windows/FeatureTabsDialog.h"

#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::string title, MakeTab makeTab)
    : BuildingFunctionDialog(kind), title_(std::move(title)), makeTab_(makeTab) {}

void FeatureTabsDialog::bind() {
    BuildingFunctionDialog::bind();
    addTabs<General2TabGroup>({tr("common_building_tab_info"), title_});
}

void FeatureTabsDialog::extraBuildingInfo(const Json::Value& reply) {
    info_ = reply;
    hasInfo_ = true;
    if (featureTab_) featureTab_->onBuildingInfo(info_);
}

void FeatureTabsDialog::onTabSwitch(int index) {
    if (index == 0 && !infoPanel()) {
        featureTab_ = nullptr;
        addInfoPanel();
    } else if (index == 1 && !featureTab_) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        featureTab_ = makeTab_ ? makeTab_() : nullptr;
        if (!featureTab_) return;
        tabPlace()->addChild(featureTab_);
        featureTab_->prepareShow(buildingId());
        if (hasInfo_) featureTab_->onBuildingInfo(info_);
    }
    if (index == 0 || index == 1) tabGroup()->selectButton(index);
}
