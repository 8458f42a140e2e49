#pragma once

#include <vector>

#include "features/city/windows/DraftingBuildingDialog.h"

/// A barracks' window: its information, the soldiers that it trains and its queue, with a bar that steps through the
/// city's barracks. Of the city's training queues it keeps only its own.
class BarrackDialog : public DraftingBuildingDialog {
public:
    BarrackDialog();

    void prepareShow(int buildingId, bool showInformationTab) override;
    /// Shows another barracks of the city on the same tab, the queue's giving way to the draft's.
    void switchToBarrack(int buildingId, Panel panel);
    void goPreBarrack() { stepBarrack(-1); }
    void goNextBarrack() { stepBarrack(+1); }

    bool isWall() const override { return false; }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override { refreshLists(reply, true); }
    GameWidget* createTab(Panel panel) override;
    void applyOrder(std::string_view action, const Json::Value& reply) override;

private:
    /// Rebuilds what the window keeps from a reply; the queues and the chief only `withQueues`.
    void refreshLists(const Json::Value& reply, bool withQueues);
    void refreshSwitchCount();
    void stepBarrack(int step);

    engine::Widget* switchBar_ = nullptr;
    engine::Label* switchCount_ = nullptr;
    engine::Vec2 tabOrigin_;
    std::vector<int> barracks_;
};
