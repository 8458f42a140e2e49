#pragma once

#include <optional>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/DraftingWindow.h"

/// A barracks' window: its information, the soldiers that it trains and its queue, with a bar that steps through the
/// city's barracks. It keeps the barracks' soldiers, its own queues and the city's chief for the drafting tabs, and
/// applies the replies of the orders sent from them.
class BarrackDialog : public BuildingFunctionDialog, public DraftingWindow {
public:
    enum class Panel { Information = 1, Draft = 2, Queue = 3 };

    BarrackDialog();

    void prepareShow(int buildingId, bool showInformationTab) override;
    void switchToPanel(Panel panel);
    void toBuildPanel();
    /// Shows another barracks of the city on the same tab, the queue's giving way to the draft's.
    void switchToBarrack(int buildingId, Panel panel);
    void goPreBarrack() { stepBarrack(-1); }
    void goNextBarrack() { stepBarrack(+1); }
    Panel currentPanel() const { return panel_; }

    bool isWall() const override { return false; }
    int draftingBuildingId() const override { return buildingId(); }
    const std::vector<MemBarrackArmy>& armies() const override { return armies_; }
    const std::vector<MemBarrackQueue>& draftQueues() const override { return queues_; }
    const MemChiefHero* chief() const override { return chief_ ? &*chief_ : nullptr; }
    float secondsLeft() const override { return secondsLeft_; }
    GameWidget* currentTab() const override { return draftingPanel_; }

    void update(float dt) override;

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override { refreshLists(reply, true); }
    void onTabSwitch(int index) override { switchToPanel(static_cast<Panel>(index + 1)); }
    void openNextTab() override { toBuildPanel(); }
    Subscriber& anchor() override { return *this; }
    void applyOrder(std::string_view action, const Json::Value& reply) override;

private:
    /// Rebuilds what the window keeps from a reply; the queues and the chief only `withQueues`.
    void refreshLists(const Json::Value& reply, bool withQueues);
    void refreshSwitchCount();
    void stepBarrack(int step);
    /// The current tab refills itself from the window.
    void refreshPanel();

    engine::Widget* badge_ = nullptr;
    engine::Label* badgeCount_ = nullptr;
    engine::Widget* switchBar_ = nullptr;
    engine::Label* switchCount_ = nullptr;
    GameWidget* draftingPanel_ = nullptr;
    engine::Vec2 tabOrigin_;
    Panel panel_ = Panel::Information;
    std::vector<int> barracks_;
    std::vector<MemBarrackArmy> armies_;
    std::vector<MemBarrackQueue> queues_;
    std::optional<MemChiefHero> chief_;
    float secondsLeft_ = 0;
};
