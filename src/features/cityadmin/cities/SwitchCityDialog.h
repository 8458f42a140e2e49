#pragma once

#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "features/cityadmin/cities/CityListRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "ui/widgets/tabs/TabGroup.h"

class TabbedPages;

/// One entry of the list of the player's cities: a city with its morale, people and moving, and the ways to enter
/// it, see it on the world map or give it up; or a slot for another city, free or locked.
class SwitchCityItem : public GameWidget {
public:
    SwitchCityItem() : GameWidget("KarthaneUI/switchcity_dialog_switch_pnl_city_item.json") {}

    /// `guided` while the newcomer's tutorial points at the buttons of the other city.
    void prepareShow(const MemCityShortInfo& entry, cityListRules::SwitchCityType type, bool guided);
    const MemCityShortInfo& entry() const { return entry_; }

protected:
    void bind() override;

private:
    void showOwn();
    void showSlot(bool locked);
    void showGuide(bool guided);
    void updateMoveTime();
    void enter(CitySceneType ground) const;
    void discard();

    MemCityShortInfo entry_;
};

/// The tab of the player's cities: the current one above, and a row for each city and each slot.
class SwitchPanel : public GameWidget {
public:
    SwitchPanel() : GameWidget("KarthaneUI/switchcity_dialog_switch_pnl.json") {}

    /// Asks for the cities again; `guided` while the newcomer's tutorial points at the other city.
    void prepareShow(bool guided);
    const std::vector<MemCityShortInfo>& entries() const { return entries_; }

protected:
    void bind() override;

private:
    void showHeader();
    void showList();

    std::vector<MemCityShortInfo> entries_;
    int cityLimit_ = 0;
    bool guided_ = false;
    RecyclingListView* list_ = nullptr;
};

/// The player's cities, in two tabs: switching between them, and moving soldiers and resources from one to another.
class SwitchCityDialog : public BaseDialog {
public:
    /// Its tabs, and none before the first is shown.
    enum class SwitchCityTabIndex { Switch = 0, Assign = 1, None = 2 };
    using Tab = SwitchCityTabIndex;

    SwitchCityDialog();

    void prepareShow() { switchTo(Tab::Switch); }
    void switchTo(Tab tab);
    Tab tab() const;
    engine::Widget* panel() const;
    /// The newcomer's tutorial points at the buttons of the other city.
    void showGuideEffect();
    bool isShowGuideEffect() const { return guided_; }

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onHideDidEnd() override;

private:
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    bool shown_ = false;
    bool guided_ = false;
};
