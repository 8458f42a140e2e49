/*
 * Builds a building window out of a list of tab descriptions: the information page comes first,
 * then a page for each description, made by that description's own function. The last information
 * reply is kept in info_, so that a page made after it arrived still receives it. Tabs with a
 * count function also get a badge, which a timer refreshes every half second. Tab indices count
 * the information as 0, so feature tab i of tabs_ is page i + 1.
 */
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
    std::vector<TabbedPages::PageMaker> makers{makeInfoPanel()};
    for (const Tab& tab : tabs_) {
        titles.push_back(tab.title);
        makers.emplace_back([this, make = tab.make]() -> BuildingTabPanel* {
            BuildingTabPanel* page = make ? make() : nullptr;
            if (!page) return nullptr;
            pages().addChild(page);
            page->prepareShow(buildingId());
            // extraBuildingInfo reaches just the tab that shows, so a page made later catches up
            // from the kept reply here.
            if (hasInfo_) page->onBuildingInfo(info_);
            return page;
        });
    }
    TabGroup* tabs = nullptr;
    // The titles include the information, so one feature tab gives 2 and three give 4, which the
    // default case takes.
    switch (titles.size()) {
        case 2: tabs = addTabs<General2TabGroup>(titles, std::move(makers)); break;
        case 3: tabs = addTabs<General3TabGroup>(titles, std::move(makers)); break;
        default: tabs = addTabs<General4TabGroup>(titles, std::move(makers)); break;
    }
    addBadges(*tabs);
}

void FeatureTabsDialog::addBadges(const TabGroup& tabs) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // The entry is added before the check, which keeps badges_ in step with tabs_; a tab
        // without a count leaves a null at its index.
        ImageView*& badge = badges_.emplace_back();
        if (!tabs_[i].badge) continue;
        badge = require<ImageView>("KarthaneUI/common_ui/common_badge_back.png");
        auto* count = require<Label>("", kBadgeFontSize);
        count->setName("lbl_count");
        count->setColor(kWhite);
        count->setPosition({0, 4});
        badge->addChild(count);
        // The second feature tab, i = 1, has its badge at x = 452 + 215 = 667 and y = 942.
        badge->setPosition({kFirstBadge.x + static_cast<float>(i) * kBadgeStep, kFirstBadge.y});
        // Stays off until the timer's first run finds a count above 0.
        badge->setEnabled(false);
        addChild(badge, tabs.zOrder() + 1);
    }
    if (std::ranges::any_of(badges_, [](const ImageView* badge) { return badge != nullptr; }))
        schedule("badges", kBadgeSeconds, [this](float) { showBadges(); });
}

void FeatureTabsDialog::showBadges() {
    for (std::size_t i = 0; i < badges_.size(); ++i) {
        if (!badges_[i]) continue;
        // The function can be called unchecked: a badge exists only where addBadges found one.
        const int count = tabs_[i].badge();
        badges_[i]->setEnabled(count > 0);
        if (auto* label = badges_[i]->find<Label>("lbl_count")) label->setText(std::to_string(count));
    }
}

Widget* FeatureTabsDialog::badgeOf(int index) const {
    // Index 1 maps to badges_[0]. For index 0 the subtraction wraps to a huge value, but the test
    // for index >= 1 fails before it is used.
    const auto at = static_cast<std::size_t>(index - 1);
    return index >= 1 && at < badges_.size() ? badges_[at] : nullptr;
}

void FeatureTabsDialog::extraBuildingInfo(const Json::Value& reply) {
    info_ = reply;
    hasInfo_ = true;
    if (BuildingTabPanel* tab = featureTab()) tab->onBuildingInfo(info_);
}
