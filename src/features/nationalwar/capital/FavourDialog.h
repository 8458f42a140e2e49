#pragma once

#include "features/nationalwar/DropDown.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// The king's favour: an amount of gold shared among every lord whose nobility lies in a range, with a message. The
/// server counts the lords of the range and takes the gold.
class NationalWarRomaKingFavorDialog : public BaseDialog {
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
    int chosenGold() const { return chosenGold_; }

protected:
    void bind() override;

private:
    void refresh();
    void send();
    static void showRanks(DropDown& list, int highest);

    DropDown gold_;
    DropDown lowest_;
    DropDown highest_;
    EditText* message_ = nullptr;
    capital::FavourRange range_;
    int chosenGold_ = 0;
    int people_ = 0;
};
