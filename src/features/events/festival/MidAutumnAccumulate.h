#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Event.h"
#include "features/events/components/LightSweep.h"
#include "ui/GameWidget.h"

class EventComoinentGiftRewardItemBig;
class SignDayItem;
namespace engine {
class Button;
class ScrollView;
class SkeletonNode;
}  // namespace engine

/// What the mid-autumn rewards decide from plain values.
namespace midAutumn {

/// The bar never runs past this count, whatever the stages.
inline constexpr int kBarCap = 30;

/// The counts at which stages are reached, each once, in ascending order.
std::vector<int> stageCounts(const std::vector<MemAccumulateReward>& stages);
/// The stages claimed, from the server's list of their counts.
std::set<int> claimedOf(std::string_view text);

}  // namespace midAutumn

/// One reward of a stage: the goods' picture and, for what comes in numbers, its count.
class EventComponentMidAutumnRewardIcon : public GameWidget {
public:
    EventComponentMidAutumnRewardIcon();

    void prepareShow(const MemGood& goods);
    void prepareShow(const MemStuff& stuff);
    void prepareShow(const MemUserArmorInfo& armour);
    void prepareShow(const MemHero& hero);

protected:
    void bind() override;

private:
    void showCount(std::optional<int> count);

    EventComoinentGiftRewardItemBig* cell_ = nullptr;
};

/// The stages of the accumulated count on a bar, the rewards of the selected one and the button that claims them.
/// A claim is asked for and answered here.
class EventComponentMidAutumnAccumulateItem : public GameWidget {
public:
    EventComponentMidAutumnAccumulateItem();

    void prepareShow(int count, const std::vector<MemAccumulateReward>& stages, const std::string& claimed);
    void refreshCounts();
    void refreshReward(int stage);
    void refreshProgress(int count);
    void onClickDay(SignDayItem* mark);
    bool isRewardedByCounts(int stage) const { return claimed_.contains(stage); }
    /// The reward cell at `index` of the selected stage, or null.
    EventComponentMidAutumnRewardIcon* getIconAtStep(int index) const;

    int selectedStage() const { return selected_; }
    const std::vector<SignDayItem*>& marks() const { return marks_; }

protected:
    void bind() override;

private:
    void lightStage(int stage);
    void claim();
    SignDayItem* markOf(int stage) const;
    const MemAccumulateReward* stageOf(int stage) const;
    EventComponentMidAutumnRewardIcon* cellAt(std::size_t index);

    int count_ = 0;
    std::vector<MemAccumulateReward> stages_;
    std::set<int> claimed_;
    int selected_ = 0;
    std::vector<SignDayItem*> marks_;
    std::vector<EventComponentMidAutumnRewardIcon*> cells_;

    engine::Button* claimButton_ = nullptr;
    engine::Widget* cellHolder_ = nullptr;
    engine::ScrollView* days_ = nullptr;
    engine::Widget* bar_ = nullptr;
    engine::Widget* arrow_ = nullptr;
    engine::SkeletonNode* burst_ = nullptr;
    std::optional<LightSweep> sweep_;
};

/// The treasure-map rebate of the mid-autumn event: its title over the accumulated rewards.
class EventComponentMidAutumnAccumulate : public GameWidget {
public:
    EventComponentMidAutumnAccumulate();

    void prepareShow(int count, const std::vector<MemAccumulateReward>& stages, const std::string& claimed);
    EventComponentMidAutumnAccumulateItem* item() const { return item_; }

protected:
    void bind() override;

private:
    engine::Widget* top_ = nullptr;
    engine::Widget* content_ = nullptr;
    EventComponentMidAutumnAccumulateItem* item_ = nullptr;
};
