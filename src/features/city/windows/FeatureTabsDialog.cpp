#include "features/city/windows/FeatureTabsDialog.h"

#include "engine/widgets/Label.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

/// The badge of the second tab of three stands at its top right corner; each later tab's the same way along.
constexpr Vec2 kFirstBadge{452, 942};
constexpr float kBadgeStep = 215;
constexpr float kBadgeFontSize = 16;
constexpr float kBadgeSeconds = 0.5f;

}  // namespace

FeatureTabsDialog::FeatureTabsDialog(DialogKind kind, std::vector<Tab> tabs)
    : BuildingFunctionDialog(kind), tabs_(std::move(tabs)) {}

void FeatureTabsDialog::bind() {
    BuildingFunctionDialog::bind();
    std::vector<std::string> titles{tr("common_building_tab_info")};
    for (const Tab& tab : tabs_) titles.push_back(tab.title);
    TabGroup* tabs = nullptr;
    switch (titles.size()) {
        case 2: tabs = addTabs<General2TabGroup>(titles); break;
        case 3: tabs = addTabs<General3TabGroup>(titles); break;
        default: tabs = addTabs<General4TabGroup>(titles); break;
    }
    addBadges(*tabs);
}

void FeatureTabsDialog::addBadges(const TabGroup& tabs) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        ImageView*& badge = badges_.emplace_back();
        if (!tabs_[i].badge) continue;
        badge = require<ImageView>("KarthaneUI/common_ui/common_badge_back.png");
        auto* count = require<Label>("", kBadgeFontSize);
        count->setName("lbl_count");
        count->setColor(kWhite);
        count->setPosition({0, 4});
        badge->addChild(count);
        badge->setPosition({kFirstBadge.x + static_cast<float>(i) * kBadgeStep, kFirstBadge.y});
        badge->setEnabled(false);
        addChild(badge, tabs.zOrder() + 1);
    }
    if (std::ranges::any_of(badges_, [](const ImageView* badge) { return badge != nullptr; }))
        schedule("badges", kBadgeSeconds, [this](float) { showBadges(); });
}

void FeatureTabsDialog::showBadges() {
    for (std::size_t i = 0; i < badges_.size(); ++i) {
        if (!badges_[i]) continue;
        const int count = tabs_[i].badge();
        badges_[i]->setEnabled(count > 0);
        if (auto* label = badges_[i]->find<Label>("lbl_count")) label->setText(std::to_string(count));
    }
}

Widget* FeatureTabsDialog::badgeOf(int index) const {
    const auto at = static_cast<std::size_t>(index - 1);
    return index >= 1 && at < badges_.size() ? badges_[at] : nullptr;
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
