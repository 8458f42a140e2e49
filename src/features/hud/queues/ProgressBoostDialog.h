#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/QueueTimes.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// What a speed-up shortens.
enum class BoostKind { Building = 0, Technology = 1, Barrack = 2, Defence = 3, Troop = 4 };

/// The place of a building, as its three digits.
struct BoostPlace {
    int inner = 0;
    int x = 0;
    int y = 0;

    static BoostPlace fromXy(int xy) { return {xy / 100, xy / 10 % 10, xy % 10}; }
    bool operator==(const BoostPlace&) const = default;
};

/// Shortens one running queue with goods: those the player owns are used, others bought first. It shows the queue's
/// progress and closes by itself when the queue ends.
class ProgressBoostDialog : public BaseDialog {
public:
    ProgressBoostDialog();

    // The times are server seconds; `plannedEnd` is the queue's original end. A `gid` above 0 says that this good was
    // just used, and only its count changes.
    void prepareShowBuilding(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, BoostPlace place,
                             int gid = -1);
    void prepareShowTechnology(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, BoostPlace college,
                               int tid, int gid = -1);
    void prepareShowBarrack(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int qid, int gid = -1);
    void prepareShowDefence(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int qid, int gid = -1);
    void prepareShowTroop(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int troopId, int gid = -1);

    void onUseGood(const MemGood& good);
    void onBuyGood(const MemShopInfo& offer);
    bool isOnSale(int gid) const;
    const MemShopInfo* offerFor(int gid) const;

    const std::vector<MemGood>& goods() const { return goods_; }
    BoostKind kind() const { return kind_; }
    std::int64_t endTime() const { return times_.end; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void setProgressTime(const QueueTimes& times) { times_ = times; }
    void prepare(BoostKind kind, const QueueTimes& times, int gid);
    void listenToQueues();
    /// Follows the changes of the queue being sped up, which `isSpedUp` recognises among those of its kind.
    template <class Changed, class Queue>
    void followQueue(BoostKind kind, bool (ProgressBoostDialog::*isSpedUp)(const Queue&) const);
    bool isSpedUp(const MemBuilding& building) const { return BoostPlace::fromXy(building.xy()) == place_; }
    bool isSpedUp(const MemTechnicQueue& queue) const { return queue.tid == tid_; }
    bool isSpedUp(const MemBarrackQueue& queue) const { return queue.qid == qid_; }
    bool isSpedUp(const MemDefenceQueue& queue) const { return queue.qid == qid_; }
    bool isSpedUp(const MemReportTroop& troop) const { return troop.id == troopId_; }
    void requestGoods();
    void onGoods(std::vector<MemGood> goods);
    void onShopInfo(const std::vector<MemShopInfo>& offers);
    void onUsed(int gid);
    void onBought(const MemGood& bought);
    void fillList();

    BoostKind kind_ = BoostKind::Building;
    QueueTimes times_;
    BoostPlace place_;
    int tid_ = 0;
    int qid_ = 0;
    int troopId_ = 0;
    bool prepared_ = false;

    std::vector<MemGood> goods_;
    std::vector<MemShopInfo> offers_;

    DynamicVListView* list_ = nullptr;
    engine::Widget* mask_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Label* timeLeft_ = nullptr;
    engine::Label* gold_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
