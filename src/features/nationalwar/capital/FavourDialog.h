#pragma once

#include <vector>

#include "features/nationalwar/capital/CapitalRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SlideDialog.h"

class EditText;
class NationalWarRomaKingGoldItem;
class NationalWarRomaKingNobilityItem;

/// An amount of gold that the king may hand out.
class NationalWarRomaKingGoldItem : public GameWidget {
public:
    NationalWarRomaKingGoldItem() : GameWidget("KarthaneUI/nationalwar_ui_roma_king_favor_gold_item.json") {}

    void prepareShow(int gold);
    int getGold() const { return gold_; }

private:
    int gold_ = 0;
};

/// A rank of nobility in one of the two lists of the range.
class NationalWarRomaKingNobilityItem : public GameWidget {
public:
    NationalWarRomaKingNobilityItem() : GameWidget("KarthaneUI/nationalwar_ui_roma_king_favor_nobility_item.json") {}

    void prepareShow(int level, bool isMin);
    int getNobility() const { return level_; }
    bool getIsMin() const { return isMin_; }

private:
    int level_ = 0;
    bool isMin_ = false;
};

/// The king's favour: an amount of gold shared among every lord whose nobility lies in a range, with a message. The
/// server counts the lords of the range and takes the gold.
class NationalWarRomaKingFavorDialog : public SlideDialog {
public:
    NationalWarRomaKingFavorDialog();

    void prepareShow();
    void setChooseGold(int gold);
    void setMinNobility(int level);
    void setMaxNobility(int level);
    void refreshChoosePanel();
    void updatePeopleAndAverage();
    void checkAndSendMessage();
    void showChoosePanel(bool shown);
    void showMinNobilityPanel(bool shown);
    void showMaxNobilityPanel(bool shown);

    const capital::FavourRange& range() const { return range_; }
    int people() const { return people_; }
    int chosenGold() const { return gold_; }

protected:
    void bind() override;

private:
    void refresh();
    void send();
    void toggle(const char* toggle, const char* panel, bool shown, bool& state);

    std::vector<NationalWarRomaKingGoldItem*> goldRows_;
    std::vector<NationalWarRomaKingNobilityItem*> lowestRows_;
    std::vector<NationalWarRomaKingNobilityItem*> highestRows_;
    EditText* message_ = nullptr;
    capital::FavourRange range_;
    int gold_ = 0;
    int people_ = 0;
    bool goldOpen_ = false;
    bool lowestOpen_ = false;
    bool highestOpen_ = false;
};
