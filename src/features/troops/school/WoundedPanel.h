#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "engine/widgets/Slider.h"
#include "features/troops/school/SchoolRules.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"
#include "ui/widgets/troops/ChoiceRow.h"

class ArmyAvatar;
class DynamicAnimateVListView;
class WoundedChooseSoldierPanel;

/// One kind of wounded or fled soldier: how many there are, and how many of them are chosen, on a slider, its two end
/// buttons and a number field.
class WoundedChooseSoldierItem : public GameWidget {
public:
    WoundedChooseSoldierItem() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_troop_item.json") {}

    /// Chooses `chosen`, at most all of them, and tells `panel`.
    void prepareShow(const MemWoundedSoldier& soldier, int chosen, WoundedChooseSoldierPanel* panel, bool wounded);
    const MemWoundedSoldier& soldier() const { return soldier_; }
    ChoiceRow& choice() { return choice_; }
    int chosen() const { return choice_.chosen(); }
    /// As a finger on the slider would, from 0 to 100.
    void choosePercent(int percent) { choice_.slide(percent); }

protected:
    void bind() override;

private:
    static constexpr int kFieldLength = 100;

    MemWoundedSoldier soldier_;
    ChoiceRow choice_;
    ArmyAvatar* avatar_ = nullptr;
    WoundedChooseSoldierPanel* panel_ = nullptr;
};

/// The kinds of a wounded or fled list with a count above 0, one row each, all of each chosen at first. The choice is
/// kept by kind, so that a row that the list fills again shows what was chosen.
class WoundedChooseSoldierPanel : public GameWidget {
public:
    void prepareShow(std::vector<MemWoundedSoldier> soldiers, bool wounded);
    /// Its size and the list's.
    void setPanelSize(engine::Size size);
    /// A count above 0 sets the kind's choice, and 0 or less takes the kind off.
    void setSelect(int sid, int count);
    int getChoseSoldierCountBySid(int sid) const;
    /// Whether a kind other than scouts is chosen.
    bool isChooseOtherSoldier() const;
    /// Only the kinds that are listed.
    schoolRules::Choice chosen() const;
    /// The kinds listed, one row each.
    const std::vector<MemWoundedSoldier>& records() const { return soldiers_; }
    /// The rows that the list has made so far.
    std::vector<WoundedChooseSoldierItem*> items() const;
    DynamicAnimateVListView* list() const { return list_; }
    std::int64_t getWoundedSoldierSilver() const;
    std::int64_t getBackSoldierSecond(int technicLevel) const;

protected:
    void bind() override;

private:
    std::vector<MemWoundedSoldier> soldiers_;
    schoolRules::Choice choice_;
    DynamicAnimateVListView* list_ = nullptr;
    bool wounded_ = true;
};

/// One kind of soldier in care or on its way back: its picture and small icon, how many there are, and how many the
/// queue holds on a plate of the queue's colour.
class WoundedStateSoldierItem : public GameWidget {
public:
    WoundedStateSoldierItem() : GameWidget("KarthaneUI/city_ground_dlg_wounded_pnl_wounding_item.json") {}

    void prepareShow(int type, int amount, bool callingBack, int stateNumber);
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
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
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
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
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
