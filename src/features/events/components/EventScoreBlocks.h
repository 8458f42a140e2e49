#pragma once

/// The blocks of the score events: how points are earned, and the reward steps by score with the player's way
/// through each step.

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/Event.h"
#include "ui/GameWidget.h"

class EventComoinentGiftRewardItemBig;

/// What a score counts.
enum class EventScoreRewardType { Gold = 0, Kills = 1, Points = 2, NobilityRank = 3 };

class EventComponentTarget : public GameWidget {
public:
    EventComponentTarget();
    void prepareShow(const std::vector<MemKingdomRoalEvent>& rules);

protected:
    void bind() override;
};

class EventComponentTargetItem : public GameWidget {
public:
    EventComponentTargetItem();
    void prepareShow(int index, const MemKingdomRoalEvent& rule);
};

class EventComponentScoreReward : public GameWidget {
public:
    EventComponentScoreReward();
    void prepareShow(EventScoreRewardType kind, const std::vector<MemEventExchangeScoreItem>& steps,
                     std::int64_t myScore, std::string_view scoreTitle, std::string_view rewardsTitle);

protected:
    void bind() override;
};

/// The pay event's steps: the points paid, and what each step brings.
class EventComponentPayScoreReward : public EventComponentScoreReward {
public:
    void prepareShow(const std::vector<MemEventExchangeScoreItem>& steps, std::int64_t myScore);
};

class EventComponentScoreRewardItem : public GameWidget {
public:
    EventComponentScoreRewardItem();
    void prepareShow(EventScoreRewardType kind, const MemEventExchangeScoreItem& step, std::int64_t previousScore,
                     std::int64_t myScore);

protected:
    void bind() override;

private:
    std::vector<EventComoinentGiftRewardItemBig*> cells_;
};
