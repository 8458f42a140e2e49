#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "features/player/ranks/RankRankings.h"
#include "features/player/ranks/RankRows.h"
#include "features/player/ranks/RankRules.h"
#include "protocol/Rank.h"
#include "ui/GameWidget.h"

class DynamicVListView;
class EditText;

/// What the four panels of the leaderboards share: one list that joins the pages fetched so far, a row at either end
/// that fetches the page beyond it, and the notice of an empty board. Every row comes from the server, a page at a
/// time.
class RankPanel : public GameWidget {
public:
    using GameWidget::GameWidget;

    /// Asks for the first page of the panel's first ranking.
    virtual void prepareShow() = 0;

    const ranks::HeldPages& heldPages() const { return pages_; }
    DynamicVListView* listView() const { return list_; }
    int rowCount() const;
    bool isSearching() const { return searching_; }
    /// The index of the ranking on show.
    int ranking() const { return ranking_; }
    /// The rows that fetch the next and the previous page, whether the list shows them or not.
    engine::Widget* footerRow() const { return footer_.get(); }
    engine::Widget* headerRow() const { return header_.get(); }

protected:
    void bind() override;
    void onExit() override;

    /// Sends the request for a page of the ranking on show.
    void getPage(int page);
    /// Applies a page whose kind is the one on show, or any page when the panel does not check.
    virtual void applyPage(const VTProtocol::Rank::GetRankPageRespons& reply);
    virtual void onPageShown(const VTProtocol::Rank::GetRankPageRespons&) {}
    virtual void askNext();
    virtual std::string currentKey() const = 0;
    /// Whether a page of another ranking than the one on show is passed over.
    virtual bool checksPageKind() const { return true; }

    void refreshHeadFoot();
    /// After any reply: the list says so when it holds no rows.
    void allowEmptyNotice();
    void takeRows(const VTProtocol::Rank::RankPage& page, bool atBack);
    void dropRows();

    ranks::HeldPages pages_;
    bool searching_ = false;
    int ranking_ = 0;
    DynamicVListView* list_ = nullptr;

private:
    virtual void bindRows() = 0;
    virtual void insertRows(const VTProtocol::Rank::RankPage& page, bool atBack) = 0;
    virtual void clearRows() = 0;
    virtual int heldRows() const = 0;

    engine::Ref<engine::Widget> footer_;
    engine::Ref<engine::Widget> header_;
};

/// A panel whose rows are records of one kind, shown by one kind of row.
template <class Record, class Row>
class RankRowsPanel : public RankPanel {
public:
    using RankPanel::RankPanel;
    const std::vector<Record>& rows() const { return rows_; }

private:
    void bindRows() override;
    void insertRows(const VTProtocol::Rank::RankPage& page, bool atBack) override;
    void clearRows() override { rows_.clear(); }
    int heldRows() const override { return static_cast<int>(rows_.size()); }

    std::vector<Record> rows_;
};

/// The lords' and the alliances' panels: three rankings under their buttons, the player's own place in each, and
/// when the board was counted or, on the kill ranking, when it starts anew.
template <class Record, class Row>
class TabbedRankPanel : public RankRowsPanel<Record, Row> {
public:
    TabbedRankPanel(const ranks::TabbedRankings& rankings, std::array<int, 3> myRanks);

    void prepareShow() override { switchToTab(0); }
    void switchToTab(int index);
    int myRank() const;

protected:
    void bind() override;

private:
    std::string currentKey() const override;
    void onPageShown(const VTProtocol::Rank::GetRankPageRespons& reply) override;
    void refreshMyRank(int rank);
    void refreshShowTime(std::int64_t refreshTime, std::int64_t nextResetTime);

    const ranks::TabbedRankings& rankings_;
    std::array<int, 3> myRanks_;
    std::int64_t nextResetTime_ = 0;
};

class UserRankPanel : public TabbedRankPanel<MemRankUserItem, UserRankItem> {
public:
    UserRankPanel();
};

class UnionRankPanel : public TabbedRankPanel<MemRankUnionItem, UnionRankItem> {
public:
    UnionRankPanel();
};

/// The heroes' and the cities' panels: rankings that can be searched by name.
template <class Record, class Row>
class SearchRankPanel : public RankRowsPanel<Record, Row> {
public:
    explicit SearchRankPanel(const ranks::SearchRankings& rankings);

    void prepareShow() override { this->getPage(0); }
    /// What the search field holds.
    void setSearchText(const std::string& text);
    void search();
    void clearSearch();

protected:
    void bind() override;
    /// A choice of another ranking, which replaces the rows once its first page comes.
    void chooseRanking(int index);

private:
    std::string currentKey() const override;
    bool checksPageKind() const override { return rankings_.keys.size() == 1; }
    void applyPage(const VTProtocol::Rank::GetRankPageRespons& reply) override;
    void askNext() override;
    void getSearchPage(int page, const std::string& key);
    void applySearch(const VTProtocol::Rank::SearchRankRespons& reply);

    const ranks::SearchRankings& rankings_;
    EditText* field_ = nullptr;
    std::string shownKey_;
    std::string requestedKey_;
    bool rankingChanged_ = false;
};

class HeroRankPanel : public SearchRankPanel<MemRankHeroItem, HeroRankItem> {
public:
    HeroRankPanel();

private:
    void bind() override;
};

class CityRankPanel : public SearchRankPanel<MemRankCityItem, CityRankItem> {
public:
    CityRankPanel();
};
