#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "engine/widgets/Slider.h"
#include "features/troops/school/SchoolRules.h"
#include "ui/BuildingTabPanel.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"

/// One kind of wounded or fled soldier: how many there are, and a bar that chooses how many of them.
class WoundedChooseSoldierItem : public GameWidget {
public:
    WoundedChooseSoldierItem() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_choose_item.json") {}

    void prepareShow(const MemWoundedSoldier& soldier, std::function<void()> changed);
    const MemWoundedSoldier& soldier() const { return soldier_; }
    int chosen() const { return chosen_; }
    /// As a finger would, from 0 to 100.
    void choosePercent(int percent);

protected:
    void bind() override;

private:
    void showCount();

    MemWoundedSoldier soldier_;
    int chosen_ = 0;
    engine::Slider* bar_ = nullptr;
    std::function<void()> changed_;
};

/// The kinds of a wounded or fled list with a count above 0, one row each, all of each chosen at first.
class WoundedChooseSoldierPanel : public GameWidget {
public:
    void prepareShow(std::vector<MemWoundedSoldier> soldiers, bool wounded);
    schoolRules::Choice chosen() const;
    const std::vector<WoundedChooseSoldierItem*>& items() const { return items_; }
    std::int64_t getWoundedSoldierSilver() const;
    std::int64_t getBackSoldierSecond(int technicLevel) const;

private:
    std::vector<MemWoundedSoldier> soldiers_;
    std::vector<WoundedChooseSoldierItem*> items_;
};

/// One kind of soldier on its way back in a running recall.
class WoundedStateSoldierItem : public GameWidget {
public:
    WoundedStateSoldierItem() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_state_item.json") {}

    void prepareShow(int sid, int listCount, int look, int count);
};

/// The wounded page: choose, then heal with resources (a healing queue starts), heal at once for gold, or dismiss.
class WoundedSoldierTabPage : public GameWidget {
public:
    WoundedSoldierTabPage() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_wound_tab.json") {}

    void prepareShow();
    const std::vector<MemWoundedSoldier>& wounded() const { return wounded_; }
    WoundedChooseSoldierPanel* choosePanel() const { return choose_; }
    int goldPrice() const { return gold_; }

protected:
    void bind() override;

private:
    void refresh();
    void updatePerSecond();
    void dismiss();

    std::vector<MemWoundedSoldier> wounded_;
    WoundedChooseSoldierPanel* choose_ = nullptr;
    EmptyListViewPanel* empty_ = nullptr;
    engine::Widget* place_ = nullptr;
    int gold_ = 0;
};

/// The fled page: choose, then call them back (a recall queue runs), at once for gold, or dismiss; while a recall
/// runs, its bar, a stop and a finish for gold.
class EscapedSoldierTabPage : public GameWidget {
public:
    EscapedSoldierTabPage() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_escape_tab.json") {}

    void prepareShow();
    bool isRecalling() const { return recalling_; }
    const std::vector<MemWoundedSoldier>& escaped() const { return escaped_; }
    WoundedChooseSoldierPanel* choosePanel() const { return choose_; }
    const std::vector<WoundedStateSoldierItem*>& recallItems() const { return recallItems_; }
    int goldPrice() const { return gold_; }

protected:
    void bind() override;

private:
    void requestList();
    void refresh();
    void refreshAfterCallBack();
    void updatePerSecond();
    void clearRecallItems();
    void dismiss();
    void stop();

    std::vector<MemWoundedSoldier> escaped_;
    MemEscapeQueue queue_;
    int technicLevel_ = 0;
    bool recalling_ = false;
    bool waiting_ = false;
    int gold_ = 0;
    WoundedChooseSoldierPanel* choose_ = nullptr;
    std::vector<WoundedStateSoldierItem*> recallItems_;
    EmptyListViewPanel* empty_ = nullptr;
    engine::Widget* place_ = nullptr;
};

enum class WoundedPanelPageIndex { Wounded = 0, Escaped = 1 };

/// The school window's tab of the wounded and the fled, which shows one of the two pages.
class WoundedPanel : public BuildingTabPanel {
public:
    WoundedPanel() : BuildingTabPanel("KarthaneUI/city_ground_dlg_wounded_pnl.json") {}

    void prepareShow(int buildingId) override;
    void switchToPage(WoundedPanelPageIndex index);
    GameWidget* page() const { return page_; }

protected:
    void bind() override;

private:
    int buildingId_ = 0;
    engine::Widget* place_ = nullptr;
    GameWidget* page_ = nullptr;
    WoundedPanelPageIndex shown_ = WoundedPanelPageIndex::Wounded;
};
