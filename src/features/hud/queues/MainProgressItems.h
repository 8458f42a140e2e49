#pragma once

/// The rows of the queue panel, one class for each kind of queue.

#include "data/kinds/Alliance.h"
#include "data/records/Building.h"
#include "data/records/Queue.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"
#include "features/hud/queues/QueueRules.h"
#include "ui/widgets/progress/MainProgressItem.h"

/// The rows of building and research, whose button asks the alliance for help while it may.
class MainHelpProgressItem : public MainProgressItem {
protected:
    void bind() override;

    /// The help look, or the speed-up look.
    void dressButton(bool help);
    /// Until the alliance answers, or the request fails, the button waits.
    void askUnionHelp(UnionHelpType type);
    void onHelpAnswered();
    virtual void speedUp() = 0;
    virtual bool checkHelpState() const = 0;
    virtual UnionHelpType helpType() const = 0;
};

/// What building and research rows share: the queue they show, which keeps the id of its call for help when a change
/// of the queue comes without one, and the countdown.
template <class Queue>
class MainHelpQueueItem : public MainHelpProgressItem {
public:
    const Queue& queue() const { return queue_; }

    ProgressType getProgressType() const override;
    int getId() const override { return queue_.id; }
    std::int64_t getStateStartTime() const override { return queue_.stateStarttime; }
    bool checkHelpState() const override;
    void update(float dt) override;

protected:
    void bind() override;
    /// Shows the queue, then the rest of the row is the kind's.
    void showQueue(const Queue& queue);
    /// Whether the alliance's answer to a call of this type is for this kind of row.
    virtual bool answersHelp(UnionHelpType type) const = 0;

    Queue queue_;
};

class MainBuildingProgressItem : public MainHelpQueueItem<MemBuilding> {
public:
    void prepareShow(const MemBuilding& building);

protected:
    void speedUp() override;
    UnionHelpType helpType() const override;
    bool answersHelp(UnionHelpType type) const override;
};

class MainTechnicProgressItem : public MainHelpQueueItem<MemTechnicQueue> {
public:
    void prepareShow(const MemTechnicQueue& queue);

protected:
    void bind() override;
    void speedUp() override;
    UnionHelpType helpType() const override;
    bool answersHelp(UnionHelpType type) const override;
};

/// A row of a queue known by its "qid", whose copy follows the queue's changes: training, defences, healing and
/// recall.
template <class Queue>
class MainQidProgressItem : public MainProgressItem {
public:
    const Queue& queue() const { return queue_; }

    ProgressType getProgressType() const override;
    int getId() const override { return queue_.qid; }
    std::int64_t getStateStartTime() const override { return queue_.stateStartTime; }

protected:
    void bind() override;
    /// Keeps the queue and starts the bar from nothing.
    void showQueue(const Queue& queue);

    Queue queue_;
};

/// Soldiers in a barracks or defences on the wall.
template <class Queue>
class MainTrainingProgressItem : public MainQidProgressItem<Queue> {
public:
    void prepareShow(const Queue& queue);
    void update(float dt) override;

protected:
    void bind() override;
};
using MainBarrackProgressItem = MainTrainingProgressItem<MemBarrackQueue>;
using MainDefenceProgressItem = MainTrainingProgressItem<MemDefenceQueue>;

/// Wounded soldiers being healed, or scattered ones coming back; both can be finished at once for gold.
template <class Queue>
class MainSoldierProgressItem : public MainQidProgressItem<Queue> {
public:
    void prepareShow(const Queue& queue);
    void update(float dt) override;

protected:
    void bind() override;

private:
    void finishNow();
};
using MainWoundedProgressItem = MainSoldierProgressItem<MemWoundedQueue>;
using MainEscapeProgressItem = MainSoldierProgressItem<MemEscapeQueue>;

/// A march of the player's.
class MainTroopProgressItem : public MainProgressItem {
public:
    void prepareShow(const MemReportTroop& troop);
    const MemReportTroop& queue() const { return troop_; }

    ProgressType getProgressType() const override { return ProgressType::Troop; }
    int getId() const override { return troop_.id; }
    std::int64_t getStateStartTime() const override { return troop_.starttime; }
    void update(float dt) override;

protected:
    void bind() override;

private:
    void refreshView();
    void stackButtons();
    bool isCommandable() const;
    std::string targetText() const;
    void view();

    MemReportTroop troop_;
    MemReportTroop previous_;
    bool hasPrevious_ = false;
};
