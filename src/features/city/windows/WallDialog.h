#pragma once

#include <optional>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "protocol/Wall.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"

/// The wall's window: its information, the raising of defences and their queue. It keeps the wall's defences, queues,
/// free room and chief for the defence tabs, and refreshes them from every reply about the wall.
class WallDialog : public BuildingFunctionDialog {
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

    /// The defence tabs send the wall's requests and let the window hear the reply.
    template <class Reply>
    void setMessageRespons() {
        await<Reply>([this](const Reply& reply) { onWallReply(Reply::kAction, reply.getData()); });
    }

    void update(float dt) override;

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void onTabSwitch(int index) override { switchToPanel(static_cast<Panel>(index + 1)); }
    void openNextTab() override { toBuildPanel(); }

private:
    void onWallReply(std::string_view action, const Json::Value& reply);
    /// Rebuilds what the window keeps from a reply; queues and chief only `withQueues`.
    void refreshLists(const Json::Value& reply, bool withQueues);

    engine::Widget* badge_ = nullptr;
    engine::Label* badgeCount_ = nullptr;
    engine::Widget* defencePanel_ = nullptr;
    Panel panel_ = Panel::Information;
    std::vector<MemBarrackArmy> defences_;
    std::vector<MemBarrackQueue> queues_;
    std::optional<MemChiefHero> chief_;
    int leftArea_ = 0;
    int allArea_ = 0;
    float secondsLeft_ = 0;
};
