#pragma once

#include <string>
#include <vector>

#include "data/records/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

/// The three rewards of the event, by final place.
enum class CrossServerRewardType { Personal = 0, Alliance = 1, Server = 2 };

/// What a band of places shows.
namespace crossRewards {

/// "4-10", or "4" for a band of one place.
std::string bandText(const MemRankRewardItem& band);
/// An alliance's gold: the count of the last goods entry of id 0, or 0.
int allianceGold(const MemRankRewardItem& band);

}  // namespace crossRewards

/// A band of the players' rewards: the three first bands large, with a medal, the others on a low row.
class CrossServerRewardItem : public GameWidget {
public:
    void prepareShow(const MemRankRewardItem& band, int type);

private:
    void showTop(GameWidget& form, const MemRankRewardItem& band, int type);
    void showLow(GameWidget& form, const MemRankRewardItem& band);
};

/// A band of the alliances' rewards: its medal and its gold.
class CrossServerUnionRewardItem : public GameWidget {
public:
    CrossServerUnionRewardItem() : GameWidget("KarthaneUI/crossserver_ui_union_reward_item.json") {}

    void prepareShow(const MemRankRewardItem& band, int type);
};

/// One of the rewards: the first bands as rows, the rules, and the whole list behind a button.
class CrossServerRewardListPanel : public GameWidget {
public:
    explicit CrossServerRewardListPanel(CrossServerRewardType type);

    void prepareShow(const std::vector<MemRankRewardItem>& bands);
    const std::vector<GameWidget*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    CrossServerRewardType type_;
    std::vector<MemRankRewardItem> bands_;
    std::vector<GameWidget*> rows_;
};

/// The rewards tab of the event's window: players, alliances and servers, from one request.
class CrossServerRewardPanel : public GameWidget {
public:
    CrossServerRewardPanel() : GameWidget("KarthaneUI/crossserver_ui_pnl_event_reward.json") {}

    void prepareShow();
    void selectButton(CrossServerRewardType type);
    CrossServerRewardListPanel* current() const { return current_; }

protected:
    void bind() override;

private:
    std::vector<MemRankRewardItem> lists_[3];
    CrossServerRewardListPanel* current_ = nullptr;
};

class EventRewardCell;

/// A row of the whole list: the band's places and what it pays, its cells kept for the next band the row shows.
class CrossServerRewardDetailItem : public GameWidget {
public:
    CrossServerRewardDetailItem()
        : GameWidget("KarthaneUI/game_main_ui_event_detail_group_rank_reward_detail_item.json") {}

    void prepareShow(const MemRankRewardItem& band, int index);

private:
    std::vector<EventRewardCell*> cells_;
};

/// Every band of one of the rewards, a row each.
class CrossServerRewardDetailDialog : public BaseDialog {
public:
    CrossServerRewardDetailDialog();

    void prepareShow(const std::vector<MemRankRewardItem>& bands);

protected:
    void bind() override;

private:
    std::vector<MemRankRewardItem> bands_;
};
