#pragma once

/// The world-boss rankings: the final blows of the event, and the damage of the round page by page beside the rule
/// and the rewards of a boss.

#include <cstdint>
#include <vector>

#include "data/records/Rank.h"
#include "features/events/components/RankPages.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
namespace VTProtocol::Boss {
struct GetUserRoundRankRespons;
}

/// What a ranking row shows as its score.
enum class RankItemType { Count = 0, Damage = 1 };

class BossEventRankItem : public GameWidget {
public:
    BossEventRankItem();
    void prepareShow(const MemUserRank& rank, RankItemType type);

    const MemUserRank& rank() const { return rank_; }

private:
    MemUserRank rank_;
};

class BossFinalBlowRankDialog : public BaseDialog {
public:
    BossFinalBlowRankDialog();

    void prepareShow() {}
    void refresh();

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    std::vector<MemUserRank> ranks_;
    std::vector<BossEventRankItem*> rows_;
};

enum class BossDetailRankDialogPage { None = 0, UserRank = 1, EventDetail = 2 };

class BossDetailRankDialog : public BaseDialog {
public:
    static constexpr int kPageSize = RankPages::kPageSize;

    BossDetailRankDialog();

    void prepareShow(BossDetailRankDialogPage page);
    void setPage(BossDetailRankDialogPage page);
    /// Asks for the next page of the round's ranking, unless the last one came short.
    void loadCurrentRankPage();

    const std::vector<MemUserRank>& loadedRanks() const { return ranks_; }
    bool allLoaded() const { return pages_.allLoaded(); }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void showPage(const VTProtocol::Boss::GetUserRoundRankRespons& reply);
    void refreshMyRank();
    void refreshRewardList();

    BossDetailRankDialogPage page_ = BossDetailRankDialogPage::None;
    std::vector<MemUserRank> ranks_;
    std::vector<engine::Widget*> rewardRows_;
    GameWidget* detail_ = nullptr;
    DynamicAnimateVListView* list_ = nullptr;
    int myRank_ = 0;
    std::int64_t myDamage_ = 0;
    RankPages pages_;
};

namespace boss_event {

/// The own place as the rankings show it: "---" for none.
std::string rankText(int rank);

}  // namespace boss_event
