#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Sign.h"
#include "features/events/components/LightSweep.h"
#include "protocol/Event.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace online {
/// The step after the last box.
inline constexpr int kFinished = -1;
/// The reward of a step, or nothing for a step out of the list.
const MemOnlineReward* rewardAt(const std::vector<MemOnlineReward>& rewards, int step);
/// The width of the reward strip for a number of cells.
float stripWidth(int cells);
}  // namespace online

/// The boxes that open for time spent online: the wait for the next, its rewards, and the button to collect them.
class OnlineRewardDialog : public BaseDialog {
public:
    OnlineRewardDialog();

    void prepareShow();

    std::int64_t remaining() const { return remaining_; }
    int step() const { return step_; }
    int cellCount() const { return cellCount_; }

protected:
    void bind() override;

private:
    void takeInfo(const VTProtocol::Event::GetOnlineRewardInfoResponse& reply);
    void takeCollected(const VTProtocol::Event::GetOnlineRewardResponse& reply);
    void collect();
    void refreshItem();
    void updatePerSecond();
    void setCollectable(bool collectable);
    void showBox(bool open);
    void showFinished();

    std::int64_t remaining_ = 0;
    int step_ = online::kFinished;
    std::optional<MemOnlineReward> reward_;
    int cellCount_ = 0;
    engine::Button* collect_ = nullptr;
    engine::ScrollView* items_ = nullptr;
    std::optional<LightSweep> sweep_;
};
