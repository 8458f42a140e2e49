#pragma once

#include <cstdint>
#include <vector>

#include <json/forwards.h>

#include "app/CompletionPoller.h"

struct MemBarrackQueue;
struct MemBuilding;
struct MemDefenceQueue;
struct MemEscapeQueue;
struct MemReportTroop;
struct MemTechnicQueue;
struct MemWoundedQueue;

/// Watches the end times of the running queues, which the server never announces by itself, and applies their
/// completion. All other changes to queues go through here too, so that each is announced the same way.
class ProgressQueueController {
public:
    /// Forgets every open request: for a new connection.
    void reset() {
        poller_ = {};
        marchEnds_.stale = true;
    }
    void checkPerFrame(int64_t nowSeconds, double dtMillis);

    /// Applies the server's answer about one queue. `troop` and `building` may be null.
    void handleCompleteQueue(QueueKind kind, int key, bool needTry, const MemReportTroop* troop,
                             const MemBuilding* building);
    /// The server refused a completion request, which is then repeated after a wait.
    void handleRefusal() { poller_.refused(); }

    // Each updates a known queue or, with `add`, stores an unknown one. True when it was added.
    bool refreshBuildingQueue(const MemBuilding& building, bool add);
    bool refreshTroopQueue(const MemReportTroop& troop, bool add);
    bool refreshBarrackQueue(const MemBarrackQueue& queue, bool add);
    bool refreshEscapeQueue(const MemEscapeQueue& queue, bool add);
    bool refreshWoundedQueue(const MemWoundedQueue& queue, bool add);
    bool refreshDefenceQueue(const MemDefenceQueue& queue, bool add);
    bool refreshTechnicQueue(const MemTechnicQueue& queue, bool add);
    void refreshAllQueues(const Json::Value& reply);
    void refreshAllTroopQueues(const std::vector<MemReportTroop>& troops);

    // Each is false for an unknown queue.
    bool removeBuildingQueue(int key);
    bool removeTroopQueue(int key);
    bool removeBarrackQueue(int key);
    bool removeEscapeQueue(int key);
    bool removeWoundedQueue(int key);
    bool removeDefenceQueue(int key);
    bool removeTechnicQueue(int key);
    bool removeTechnicQueueByTid(int tid);

    void clearTechnicQueues();
    void clearWoundedQueues();
    void clearEscapeQueues();
    void clearDefenceQueues();
    /// Those of the barracks on slot `xy`.
    void clearBarrackQueues(int xy);

    /// Takes a building that has been razed out of the city, with the queues that ran in it.
    void removeRazedBuilding(MemBuilding building);

private:
    void completeTraining(int key);
    void completeDefences(int key);
    void completeBuilding(int key, const MemBuilding* result);
    void completeResearch(int key);
    void completeMarch(int key, bool needTry, const MemReportTroop* result);

    /// The marches' end times, soonest first, so that a frame looks at the marches that are due and not at all of
    /// them. Sorted again when a march changes here, when the number of marches changes, and once a second besides.
    struct MarchEnds {
        struct End {
            std::int64_t seconds;
            int id;
            auto operator<=>(const End&) const = default;
        };

        std::vector<End> ends;
        std::vector<int> due;
        int marchCount = -1;
        double millisSinceSort = 0;
        bool stale = true;
    };

    void watchMarches(int64_t nowSeconds, double dtMillis);
    void askIfDue(QueueKind kind, int key, int64_t endTime, int64_t nowSeconds, double dtMillis);

    CompletionPoller poller_;
    MarchEnds marchEnds_;
};

/// Tells the player that a building has reached its level.
void toastBuildingUpgraded(const MemBuilding& building);
/// Fires the rating prompt that this level of the government is due, if any.
void promptForRatingIfDue(const MemBuilding& building);
