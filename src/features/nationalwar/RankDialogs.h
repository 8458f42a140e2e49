#pragma once

/// The alliances' war scores: the champion and places 2 to 9 with the king after the war, and the list of them all.

#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// One alliance's row of either ranking: its place, its name and its score. A placeholder shows its ground only.
class UnionRankRow : public GameWidget {
public:
    UnionRankRow() : GameWidget("KarthaneUI/nationalwar_ui_final_rank_item_panel.json") {}

    /// `more` makes the ninth row of the final ranking the way to the full list.
    void prepareShow(const MemNationalRank& rank, int place, bool more);

protected:
    void bind() override;

private:
    void clear();
};

/// The final ranking: its countdown or the king, the champion, eight rows and the way to the full list.
class NationalWarFinalRankDialog : public BaseDialog {
public:
    NationalWarFinalRankDialog();

    /// Asks for the ranks and the capital.
    void prepareShow();
    const std::vector<MemNationalRank>& ranks() const { return ranks_; }

protected:
    void bind() override;

private:
    void refresh();
    void updatePerSecond();
    void showLog();

    std::vector<MemNationalRank> ranks_;
    std::vector<UnionRankRow*> rows_;
    bool hasMore_ = false;
};

/// Every alliance of the war, in a list that scrolls and reuses its rows.
class NationalWarAllUnionRankDialog : public BaseDialog {
public:
    NationalWarAllUnionRankDialog();

    void prepareShow(std::vector<MemNationalRank> ranks);
    DynamicVListView& list() const { return *list_; }

protected:
    void bind() override;

private:
    std::vector<MemNationalRank> ranks_;
    DynamicVListView* list_ = nullptr;
};
