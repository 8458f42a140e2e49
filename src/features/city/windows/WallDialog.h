#pragma once

#include <optional>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "protocol/Wall.h"
#include "ui/DraftingWindow.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"

/// The wall's window: its information, the raising of defences and their queue. It keeps the wall's defences, queues,
/// free room and chief for the defence tabs, and refreshes them from every reply about the wall.
class WallDialog : public BuildingFunctionDialog, public DraftingWindow {
public:
    enum class Panel { Information = 1, Build = 2, Queue = 3 };

    WallDialog();

    void switchToPanel(Panel panel);
    void toBuildPanel();

    const std::vector<MemBarrackArmy>& getArmysList() const { return defences_; }
    const std::vector<MemBarrackQueue>& getQueueList() const { return queues_; }
    const MemChiefHero* getMemChiefHero() const { return chief_ ? &*chief_ : nullptr; }
    int leftArea() const { return leftArea_; }
    int allArea() const { return allArea_; }
    float runningQueueSecondsLeft() const { return secondsLeft_; }
    Panel currentPanel() const { return panel_; }

    bool isWall() const override { return true; }
    int draftingBuildingId() const override { return buildingId(); }
    const std::vector<MemBarrackArmy>& armies() const override { return defences_; }
    const std::vector<MemBarrackQueue>& draftQueues() const override { return queues_; }
    const MemChiefHero* chief() const override { return getMemChiefHero(); }
    float secondsLeft() const override { return secondsLeft_; }
    GameWidget* currentTab() const override { return defencePanel_; }
    int freeRoom() const override { return leftArea_; }
    int allRoom() const override { return allArea_; }

    void update(float dt) override;

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void onTabSwitch(int index) override { switchToPanel(static_cast<Panel>(index + 1)); }
    void openNextTab() override { toBuildPanel(); }
    Subscriber& anchor() override { return *this; }
    void applyOrder(std::string_view action, const Json::Value& reply) override;

private:
    /// Rebuilds what the window keeps from a reply; queues and chief only `withQueues`.
    void refreshLists(const Json::Value& reply, bool withQueues);

    engine::Widget* badge_ = nullptr;
    engine::Label* badgeCount_ = nullptr;
    GameWidget* defencePanel_ = nullptr;
    Panel panel_ = Panel::Information;
    std::vector<MemBarrackArmy> defences_;
    std::vector<MemBarrackQueue> queues_;
    std::optional<MemChiefHero> chief_;
    int leftArea_ = 0;
    int allArea_ = 0;
    float secondsLeft_ = 0;
};
