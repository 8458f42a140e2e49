#pragma once

#include <string>
#include <vector>

#include "data/records/Rank.h"
#include "ui/GameWidget.h"

class DynamicAnimateVListView;

/// The three rankings of the event.
enum class CrossServerRankType { Players = 0, Alliances = 1, Servers = 2 };

/// What the cards and rows of the rankings read.
namespace crossRanks {

inline constexpr int kPageSize = 50;
/// The first three places stand on cards; the list begins with the fourth.
inline constexpr int kCards = 3;

/// "#10004 Northmarch": a server's number, a space and its name; or the number alone.
std::string serverText(int serverId, const std::string& name = {});
/// Whether the row at `row` of the list is the last of the places asked for, whose end is `endIndex`.
bool isLastAsked(int row, int endIndex);

}  // namespace crossRanks

/// The first place's card, or the second's or third's, of one of the rankings.
class CrossServerRankMedalCard : public GameWidget {
public:
    /// `place` 1 to 3.
    CrossServerRankMedalCard(CrossServerRankType type, int place);

    void prepareShow(const MemCrossServerPersonRank& entry);
    void prepareShow(const MemCrossServerUnionRank& entry);

protected:
    void bind() override;

private:
    CrossServerRankType type_;
    int place_;
};

/// A row of places four and on; each ranking has its own layout, all filled by one code.
class CrossServerRankNormalItem : public GameWidget {
public:
    using GameWidget::GameWidget;

    void prepareShow(const MemCrossServerPersonRank& entry, int index);
    void prepareShow(const MemCrossServerUnionRank& entry, int index, CrossServerRankType type);
};
class CrossServerRankNormalPersonItem : public CrossServerRankNormalItem {
public:
    CrossServerRankNormalPersonItem()
        : CrossServerRankNormalItem("KarthaneUI/crossserver_ui_rank_person_item_others.json") {}
};
class CrossServerRankNormalUnionItem : public CrossServerRankNormalItem {
public:
    CrossServerRankNormalUnionItem()
        : CrossServerRankNormalItem("KarthaneUI/crossserver_ui_rank_union_item_others.json") {}
};
class CrossServerRankNormalServerItem : public CrossServerRankNormalItem {
public:
    CrossServerRankNormalServerItem()
        : CrossServerRankNormalItem("KarthaneUI/crossserver_ui_rank_server_item_others.json") {}
};

/// One ranking, fifty places a page: the first three on medal cards, the others as rows, and a control that asks for
/// the next page once the last row asked for shows.
class CrossServerRankListPanel : public GameWidget {
public:
    explicit CrossServerRankListPanel(CrossServerRankType type)
        : GameWidget("KarthaneUI/crossserver_ui_rank_person_pnl.json"), type_(type) {}

    void prepareShow();
    void loadMore();

    int startIndex() const { return start_; }
    int endIndex() const { return end_; }
    int rowCount() const;
    DynamicAnimateVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void requestPage(int start, int end);
    template <class Entry>
    void showPage(int start, const std::vector<Entry>& page);
    void onRowShown(GameWidget& row, int index);
    void setLoadMoreShown(bool shown);

    CrossServerRankType type_;
    DynamicAnimateVListView* list_ = nullptr;
    std::vector<MemCrossServerPersonRank> people_;
    std::vector<MemCrossServerUnionRank> groups_;
    int start_ = 0;
    int end_ = crossRanks::kPageSize - 1;
};

/// The rankings tab of the event's window: players, alliances and servers.
class CrossServerRankPanel : public GameWidget {
public:
    CrossServerRankPanel() : GameWidget("KarthaneUI/crossserver_ui_pnl_event_rank.json") {}

    void prepareShow();
    void selectButton(CrossServerRankType type);
    CrossServerRankListPanel* current() const { return current_; }

protected:
    void bind() override;

private:
    CrossServerRankListPanel* current_ = nullptr;
};
