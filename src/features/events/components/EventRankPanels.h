#pragma once

/// The ranking panels of the event details: the first three places on a podium of large rows with a face or a flag
/// and a medal, every later place a striped row of a recycling list, filled only while it is in view.

#include <cstdint>
#include <vector>

#include "data/records/Event.h"
#include "data/records/Rank.h"
#include "ui/GameWidget.h"

class DynamicAnimateVListView;

/// What the three panels share: one layout, the podium, the list and the height it is given.
class EventRankPodium : public GameWidget {
public:
    /// The panel takes this height, and its list what the podium leaves.
    void refreshHeight(float height);
    DynamicAnimateVListView* rankList() const { return list_; }

protected:
    EventRankPodium();
    void bind() override;
    /// Stands a row on the podium by its place, 1 on top; other places have no step.
    void placeHigh(engine::Widget* row, int place);
    void clearPodium();

    DynamicAnimateVListView* list_ = nullptr;

private:
    engine::Widget* podium_ = nullptr;
};

/// Players by their soldier-kill score, or by war prestige.
class EventComponentSoldierKillUserRank : public EventRankPodium {
public:
    void prepareShow(const std::vector<MemSoliderKillRankItemInfo>& ranks,
                     const std::vector<MemSoliderKillSoldierItemInfo>& soldiers, const MemEventItem& event,
                     std::int64_t myScore, int myRank);
    /// The war-prestige form: no prestige line, the ranking's value as the score.
    void prepareShow(const std::vector<MemUserWarPrestigeRank>& ranks, const MemEventItem& event, int myRank);

    const std::vector<MemSoliderKillRankItemInfo>& lowRows() const { return lowRows_; }

private:
    std::vector<MemSoliderKillRankItemInfo> lowRows_;
};

/// Alliances of the alliance battle; the place is the position in the list.
class EventComponentPvpUnionRank : public EventRankPodium {
public:
    void prepareShow(const std::vector<MemPvpUnionRankItemInfo>& ranks, const MemEventItem& event, std::int64_t myScore,
                     int myRank);

protected:
    void bind() override;

private:
    std::vector<MemPvpUnionRankItemInfo> lowRows_;
};

/// Alliances by their damage to the world bosses.
class EventComponentBossUnionRankList : public EventRankPodium {
public:
    void prepareShow(const std::vector<MemUnionRank>& ranks, const MemEventItem& event);

private:
    std::vector<MemUnionRank> lowRows_;
};

// The rows

class EventSoldierKillHighRankItem : public GameWidget {
public:
    EventSoldierKillHighRankItem();
    void prepareShow(const MemSoliderKillRankItemInfo& rank);

protected:
    void bind() override;
};

class EventSoldierKillLowRankItem : public GameWidget {
public:
    EventSoldierKillLowRankItem();
    void prepareShow(const MemSoliderKillRankItemInfo& rank);

protected:
    void bind() override;
};

class EventPvpUnionHighRankItem : public GameWidget {
public:
    EventPvpUnionHighRankItem();
    void prepareShow(const MemPvpUnionRankItemInfo& rank, int place);

protected:
    void bind() override;
};

class EventPvpUnionLowRankItem : public GameWidget {
public:
    EventPvpUnionLowRankItem();
    void prepareShow(const MemPvpUnionRankItemInfo& rank, int place);
};

class EventBossUnionHighRankItem : public GameWidget {
public:
    EventBossUnionHighRankItem();
    void prepareShow(const MemUnionRank& rank);
};

class EventBossUnionLowRankItem : public GameWidget {
public:
    EventBossUnionLowRankItem();
    void prepareShow(const MemUnionRank& rank);
};
