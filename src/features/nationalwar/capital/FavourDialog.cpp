/*
 * Lets the king send gold and a message to the players within a range of nobility. Three drop-down
 * lists set the gold and the two ends of the range; `range_` keeps the ends in order, and a
 * complete range makes the dialog ask the server how many players it covers. That count and the
 * gold give the share on display, and both must be positive before `send` makes its request.
 */
#include "features/nationalwar/capital/FavourDialog.h"

#include <array>

#include "data/Nobility.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/NationalWar.h"
#include "routes/Toast.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace NationalWar = VTProtocol::NationalWar;

namespace {

// The gold list's row index is an index into this array, both for the row's text and for the
// amount chosen.
constexpr std::array kGoldAmounts{10'000, 20'000, 50'000, 100'000};
constexpr auto kGoldRow = "KarthaneUI/nationalwar_ui_roma_king_favor_gold_item.json";
constexpr auto kRankRow = "KarthaneUI/nationalwar_ui_roma_king_favor_nobility_item.json";
/// Six ranks show at once, and the list scrolls to the others.
constexpr float kMostRanksShown = 300;
constexpr int kMessageLength = 200;
constexpr float kMessageFont = 22;

constexpr auto kGoldBack = "img_back/img_gold_back";
constexpr auto kGoldPanel = "img_back/img_gold_back/pnl_gold_choose";
constexpr auto kGoldToggle = "img_back/img_gold_back/btn_show";
constexpr auto kGoldLabel = "img_back/img_gold_back/lbl_gold_amount";
constexpr auto kLowBack = "img_back/img_low_nobility_back";
constexpr auto kLowPanel = "img_back/img_low_nobility_back/img_scroll_back";
constexpr auto kLowList = "img_back/img_low_nobility_back/img_scroll_back/pnl_nobility";
constexpr auto kLowToggle = "img_back/img_low_nobility_back/btn_show";
constexpr auto kLowLabel = "img_back/img_low_nobility_back/lbl_low_nobility";
constexpr auto kHighBack = "img_back/img_high_nobility_back";
constexpr auto kHighPanel = "img_back/img_high_nobility_back/img_scroll_back";
constexpr auto kHighList = "img_back/img_high_nobility_back/img_scroll_back/pnl_nobility";
constexpr auto kHighToggle = "img_back/img_high_nobility_back/btn_show";
constexpr auto kHighLabel = "img_back/img_high_nobility_back/lbl_high_nobility";
constexpr auto kPeople = "img_back/lbl_people";
constexpr auto kAverage = "img_back/lbl_average";

}  // namespace

NationalWarRomaKingFavorDialog::NationalWarRomaKingFavorDialog()
    : BaseDialog(DialogType::NationalWarRomaKingFavorDialog, "KarthaneUI/nationalwar_ui_roma_king_favor_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void NationalWarRomaKingFavorDialog::bind() {
    for (const char* path : {kGoldLabel, kLowLabel, kHighLabel, kPeople, kAverage}) child(path);
    gold_.setUp({.chooser = child(kGoldBack), .toggle = child<Button>(kGoldToggle), .panel = child(kGoldPanel)},
                {.layout = kGoldRow});
    lowest_.setUp({.chooser = child(kLowBack),
                   .toggle = child<Button>(kLowToggle),
                   .panel = child(kLowPanel),
                   .scroll = child<ScrollView>(kLowList)},
                  {.layout = kRankRow, .maxHeight = kMostRanksShown});
    highest_.setUp({.chooser = child(kHighBack),
                    .toggle = child<Button>(kHighToggle),
                    .panel = child(kHighPanel),
                    .scroll = child<ScrollView>(kHighList)},
                   {.layout = kRankRow, .maxHeight = kMostRanksShown});
    // Opening one list closes those that it would lie over.
    onTap(kGoldToggle, [this] {
        // The state is read before it is changed, which makes the button a toggle: an open list
        // closes and a closed one opens.
        showChoosePanel(!gold_.isOpen());
        showMinNobilityPanel(false);
        showMaxNobilityPanel(false);
    });
    // Closes the lowest rank's list but leaves the gold list as it is.
    onTap(kHighToggle, [this] {
        showMaxNobilityPanel(!highest_.isOpen());
        showMinNobilityPanel(false);
    });
    // A new amount does not change who is in the range, so the share is worked out again from the
    // count already held, without a request.
    gold_.onChoose([this](int index) {
        if (index < 0 || index >= static_cast<int>(kGoldAmounts.size())) return;
        setChooseGold(kGoldAmounts[static_cast<std::size_t>(index)]);
        updatePeopleAndAverage();
    });
    lowest_.onChoose([this](int index) {
        // Rows count from 0 and ranks from 1, so row 4 is rank 5.
        setMinNobility(index + 1);
        // The count needs both ends; while one is still missing, no request goes out and the
        // people shown stay as they were.
        if (range_.isChosen()) checkAndSendMessage();
    });
    highest_.onChoose([this](int index) {
        setMaxNobility(index + 1);
        if (range_.isChosen()) checkAndSendMessage();
    });
    closeOn("img_back/panel_header/btn_close");
    onTap("img_back/btn_ok", [this] { send(); });
    // The layout supplies an empty place and the text field is created in code, so it takes its
    // rectangle from that place before it is added.
    Widget* place = child("img_back/img_edit_back/pnl_edit");
    message_ = require<EditText>();
    message_->setParentRect(place);
    message_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Top, true, kMessageLength, EditTextFilterType::None,
                      EditTextIMEOption::Done);
    message_->setFontSize(kMessageFont);
    place->addChild(message_);
}

// The rows come first, then the people and the average, so that these two labels have a text
// before anything is chosen.
void NationalWarRomaKingFavorDialog::prepareShow() {
    refresh();
    updatePeopleAndAverage();
}

void NationalWarRomaKingFavorDialog::refresh() {
    gold_.setRows(static_cast<int>(kGoldAmounts.size()), [](GameWidget& row, int index) {
        row.setText("lbl_content", StringUtil::formatIntWithComma(kGoldAmounts[static_cast<std::size_t>(index)]));
    });
    // The highest rank's list offers every rank at all times, so it is filled here alone. The
    // lowest rank's list depends on the range and is refilled through `refreshChoosePanel`.
    showRanks(highest_, nobility::kHighest);
    refreshChoosePanel();
}

// The number of rows equals the highest rank offered: 5 gives rows 0 to 4, which name the ranks 1
// to 5.
void NationalWarRomaKingFavorDialog::showRanks(DropDown& list, int highest) {
    // Row n is the rank n + 1: the lists begin with the first rank above a commoner.
    list.setRows(highest, [](GameWidget& row, int index) { row.setText("lbl_content", nobility::name(index + 1)); });
}

void NationalWarRomaKingFavorDialog::showChoosePanel(bool shown) {
    gold_.setOpen(shown);
}

void NationalWarRomaKingFavorDialog::showMinNobilityPanel(bool shown) {
    lowest_.setOpen(shown);
}

void NationalWarRomaKingFavorDialog::showMaxNobilityPanel(bool shown) {
    highest_.setOpen(shown);
}

void NationalWarRomaKingFavorDialog::setChooseGold(int gold) {
    chosenGold_ = gold;
    setText(kGoldLabel, StringUtil::formatIntWithComma(gold));
}

// The label is not set from `level`, because `chooseLowest` may store a lower rank;
// `refreshChoosePanel` writes what the range holds.
void NationalWarRomaKingFavorDialog::setMinNobility(int level) {
    range_.chooseLowest(level);
    refreshChoosePanel();
}

// This can move both ends. With a lowest of 8, choosing 5 makes the range 5 to 5, so the lowest
// label must be written again and its list cut to the ranks 1 to 5.
void NationalWarRomaKingFavorDialog::setMaxNobility(int level) {
    range_.chooseHighest(level);
    setText(kHighLabel, nobility::name(range_.highest));
    refreshChoosePanel();
}

void NationalWarRomaKingFavorDialog::refreshChoosePanel() {
    setText(kLowLabel, nobility::name(range_.lowest));
    // The lowest list offers no rank above the highest chosen.
    showRanks(lowest_, range_.lowestOffered());
}

// Expects both ends to be chosen, which the two list handlers check before they call it. A range
// whose ends are the wrong way round counts as nobody and is settled without asking the server.
void NationalWarRomaKingFavorDialog::checkAndSendMessage() {
    if (range_.highest < range_.lowest) {
        people_ = 0;
        updatePeopleAndAverage();
        return;
    }
    request(NationalWar::GetNobilityRangeCountRequest{.minNobility = range_.lowest, .maxNobility = range_.highest},
            [this](const NationalWar::GetNobilityRangeCountRespons& reply) {
                // The count is stored as well as shown, because a later change of gold and the
                // check in `send` both use it.
                people_ = reply.rangeCount;
                updatePeopleAndAverage();
            });
}

// Draws both labels from `people_` and `chosenGold_`, so it must follow each change of either.
// With 20,000 gold and 300 people the average reads 66; with nobody counted it reads "--", as
// `favourShare` then returns no value.
void NationalWarRomaKingFavorDialog::updatePeopleAndAverage() {
    setText(kPeople, tr("national_war_roma_right_favor_people") + StringUtil::formatIntWithComma(people_));
    const std::optional<int> share = capital::favourShare(chosenGold_, people_);
    setText(kAverage,
            tr("national_war_roma_right_favor_average") + (share ? StringUtil::formatIntWithComma(*share) : "--"));
}

void NationalWarRomaKingFavorDialog::send() {
    // Gold that is not chosen and a range without players stop here alike, with the same toast and
    // no request.
    if (people_ <= 0 || chosenGold_ <= 0) {
        showToast(ToastType::Fail, tr("toast_national_war_roma_nobility_no_people"));
        return;
    }
    // The gold sent is the whole amount chosen, not the share on display. The message is read from
    // the field at this moment, so edits up to the tap are included.
    request(NationalWar::SendGiftsRequest{.minNobility = range_.lowest,
                                          .maxNobility = range_.highest,
                                          .gold = chosenGold_,
                                          .content = message_->getStringValue()},
            [this](const NationalWar::SendGiftsRespons&) {
                // Runs when the reply arrives; until then the dialog stays open with its choices.
                showToast(ToastType::Success, tr("toast_national_war_roma_nobility_favor_success"));
                hideDialog();
            });
}
