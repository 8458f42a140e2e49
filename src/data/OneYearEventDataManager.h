#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "util/Singleton.h"
#include "util/json/Fields.h"

/// How one kind of festival shows itself: the skeleton of the top bar's entry ("Animation/<name>") and the title of
/// its list.
struct MemOneYearEventConfig {
    int type = 0;
    std::string name;
    std::string titleKey;
    float positionX = 0;
    float positionY = 0;
    float scale = 1;
    VT_FIELDS(type, name, titleKey, positionX, positionY, scale);
};

/// The festival's list, which shows the ticket count and is told when it changes while it is on stage.
class FestivalTicketView {
public:
    virtual void refreshTicketCount(int tickets) = 0;

protected:
    ~FestivalTicketView() = default;
};

/// What the festival's dialogs share: the looks of its kinds, read once from the game's files, and the counters that
/// one dialog's reply brings and another's rows show.
class OneYearEventDataManager : public Singleton<OneYearEventDataManager> {
public:
    static constexpr const char* kConfigFile = "Animation/oneyear_event_config.json";

    /// The kind's look; a kind the file does not list looks as the new year's.
    MemOneYearEventConfig getConfigByType(int type);

    int getTotalScore() const { return totalScore_; }
    /// Also shows the count on the festival's list, when it is open.
    void setTotalScore(int score);
    /// Shows a count on the festival's list, when it is open, and keeps nothing.
    void showOnList(int tickets) const;
    /// The list that is open, from its entering the stage to its leaving; a list that leaves forgets only itself.
    void setTicketView(FestivalTicketView* view) { ticketView_ = view; }
    void forgetTicketView(const FestivalTicketView* view);
    int getTreasureNeedScore() const { return treasureNeedScore_; }
    void setTreasureNeedScore(int score) { treasureNeedScore_ = score; }
    int getLetterNeedBeer() const { return letterNeedBeer_; }
    void setLetterNeedBeer(int count) { letterNeedBeer_ = count; }
    int getBeerExchangeTicketCount() const { return beerExchangeTicketCount_; }
    void setBeerExchangeTicketCount(int count) { beerExchangeTicketCount_ = count; }
    const std::string& getExchangeOneValue() const { return exchangeOneValue_; }
    void setExchangeOneValue(std::string text) { exchangeOneValue_ = std::move(text); }
    const std::string& getExchangeYearValue() const { return exchangeYearValue_; }
    void setExchangeYearValue(std::string text) { exchangeYearValue_ = std::move(text); }

    /// How many of a goods that exchanges take the player owns; 0 when no reply named it.
    int getGoodsOwnCountByNeedGid(int gid) const { return countOf(ownCountByNeedGid_, gid); }
    void setGoodsOwnCountByNeedGid(int gid, int count) { ownCountByNeedGid_[gid] = count; }
    /// How many of the goods it takes one of a target needs; 0 when no reply named it.
    int getGoodsNeedCountByTargetGid(int gid) const { return countOf(needCountByTargetGid_, gid); }
    void setGoodsNeedCountByTargetGid(int gid, int count) { needCountByTargetGid_[gid] = count; }

    /// The looks of a table's "configs", the first of each kind; none from what is not such a table.
    static std::unordered_map<int, MemOneYearEventConfig> readConfigs(const std::optional<Json::Value>& root);

private:
    static int countOf(const std::unordered_map<int, int>& counts, int gid);
    void loadConfigs();

    FestivalTicketView* ticketView_ = nullptr;
    bool loaded_ = false;
    std::unordered_map<int, MemOneYearEventConfig> configsByType_;
    int totalScore_ = 0;
    int treasureNeedScore_ = 0;
    int letterNeedBeer_ = 0;
    int beerExchangeTicketCount_ = 0;
    std::string exchangeOneValue_;
    std::string exchangeYearValue_;
    std::unordered_map<int, int> ownCountByNeedGid_;
    std::unordered_map<int, int> needCountByTargetGid_;
};
