#pragma once

#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/tabs/TabGroup.h"

class TabbedPages;

/// A tab of a hero building's window, told which building it is about.
class HeroTabPanel : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual void prepareShow(int /*buildingId*/) {}
};

/// The window of the hotel or the recruit hall: a title bar, a bar of tabs whose first is the building's information,
/// and the tab chosen. It asks for the building's levels, and again when its building finishes some work; once the
/// building stands its tabs unlock, and a window whose building is gone closes.
class HeroBuildingWindow : public BaseDialog {
public:
    /// Makes the panel of a tab after the first.
    using TabMaker = std::function<HeroTabPanel*(int tab)>;

    void prepareShow(int buildingId, bool showInformationTab);
    /// Opens on the tab after the information, once the building's information has arrived.
    void switchToNext();
    /// Shows tab `tab`, counted from 0, unless it is shown already.
    void switchToTab(int tab);
    int currentTab() const;
    int buildingId() const { return buildingId_; }
    TabGroup* tabGroup() const { return tabs_; }
    GameWidget* currentPanel() const;
    /// Locks the tabs from `first` on, and unlocks those before it but the first.
    void lockTabsFrom(int first);
    /// Asks for the building's levels, and what the kind's tabs read beside them, again.
    void requestInfo();

protected:
    HeroBuildingWindow(DialogKind kind, std::vector<std::string> tabTitles, TabMaker makeTab);

    void bind() override;
    void update(float dt) override;
    /// What a kind's window reads from the information reply besides the levels.
    virtual void extraBuildingInfo(const Json::Value& /*reply*/) {}
    /// The window's building has finished some work: the tabs follow its level.
    virtual void onLevelChanged(int /*level*/) {}
    /// The tab counted from 0 has been shown.
    virtual void onTabShown(int /*tab*/) {}

private:
    void awaitInfo();
    void onInfo(const Json::Value& reply);
    void refreshTitle();

    std::vector<std::string> titles_;
    TabMaker makeTab_;
    GeneralTitleBar* titleBar_ = nullptr;
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    Json::Value info_;
    int buildingId_ = 0;
    bool nextTabOnInfo_ = false;
};
