#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "app/events/City.h"
#include "features/city/windows/BuildingInfoPanel.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/types/City.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"

/// The window of a building: a title bar over the information tab. Kinds with tabs of their own derive from it, and
/// put their tab bar above the information tab with `addTabs`. It asks the server for the current and the next level,
/// and again whenever its own building finishes an upgrade.
class BuildingFunctionDialog : public BaseDialog {
public:
    BuildingFunctionDialog() : BuildingFunctionDialog(DialogType::BuildingFunctionDialog) {}

    virtual void prepareShow(int buildingId, bool showInformationTab);
    /// Opens on the tab after the information, once the building's information has arrived.
    void switchToNext();
    /// The tab bar of a window that has one.
    TabGroup* tabGroup() const { return tabs_; }

    void editTitleBar(const std::string& name, int level);
    int buildingId() const { return buildingId_; }
    const BuildingInfo* current() const { return current_ ? &*current_ : nullptr; }
    const BuildingInfo* next() const { return next_ ? &*next_ : nullptr; }
    /// The information tab, while it shows.
    BuildingInfoPanel* infoPanel() const { return pages_ ? pages_->current<BuildingInfoPanel>() : nullptr; }

    void update(float dt) override;

protected:
    explicit BuildingFunctionDialog(DialogKind type);

    void bind() override;
    /// Asks for the building's levels again.
    void requestInfo();
    /// What a kind's window reads from the information reply besides the levels.
    virtual void extraBuildingInfo(const Json::Value& /*reply*/) {}
    /// The window's own building finished its work.
    virtual void onBuildingFinished(BuildingOperation operation, const MemBuilding& building);
    /// Puts a bar of tabs with these titles above the information tab, the first one chosen; choosing a tab shows the
    /// page of its maker, the first of which is `makeInfoPanel`. Once the building stands, its tabs are unlocked, and
    /// a window whose building is gone closes.
    template <class Group>
    Group* addTabs(const std::vector<std::string>& titles, std::vector<TabbedPages::PageMaker> makers) {
        auto* tabs = require<Group>();
        installTabs(tabs, titles, std::move(makers));
        return tabs;
    }
    /// Shows the tab after the information, which `switchToNext` asks for.
    virtual void openNextTab() {}
    /// Gives the information tab room for a tab bar above it.
    void moveInfoPanelTabOffset();
    /// The place of the window's tabs, below the title bar.
    engine::Widget* tabPlace() const { return tabPlace_; }
    /// The pages of the window's tabs, the information's shown at once.
    TabbedPages& pages() const { return *pages_; }
    /// A fresh information tab, prepared and refreshed: the maker of the first page.
    TabbedPages::PageMaker makeInfoPanel();

    /// Whether the newcomer's tutorial ran when the window was made.
    bool inTutorial_ = false;

private:
    void installTabs(TabGroup* tabs, const std::vector<std::string>& titles,
                     std::vector<TabbedPages::PageMaker> makers);
    void awaitInfo();
    void onInfo(const Json::Value& reply);

    GeneralTitleBar* titleBar_ = nullptr;
    engine::Widget* tabPlace_ = nullptr;
    TabbedPages* pages_ = nullptr;
    TabGroup* tabs_ = nullptr;
    std::optional<BuildingInfo> current_;
    std::optional<BuildingInfo> next_;
    int buildingId_ = 0;
    bool showInformationTab_ = true;
    bool nextTabOnInfo_ = false;
};
