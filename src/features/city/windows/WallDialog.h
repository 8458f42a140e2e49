#pragma once

#include "features/city/windows/DraftingBuildingDialog.h"

/// The wall's window: its information, the raising of defences and their queue. It keeps the wall's defences, queues,
/// free room and chief for the defence tabs, and refreshes them from every reply about the wall.
class WallDialog : public DraftingBuildingDialog {
public:
    WallDialog();

    bool isWall() const override { return true; }
    int freeRoom() const override { return leftArea_; }
    int allRoom() const override { return allArea_; }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override { refreshLists(reply, true); }
    GameWidget* createTab(Panel panel) override;
    void applyOrder(std::string_view action, const Json::Value& reply) override;

private:
    /// Rebuilds what the window keeps from a reply; queues and chief only `withQueues`.
    void refreshLists(const Json::Value& reply, bool withQueues);

    int leftArea_ = 0;
    int allArea_ = 0;
};
