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

constexpr std::array kGoldAmounts{10'000, 20'000, 50'000, 100'000};
constexpr float kRankRow = 50;
constexpr Size kRankList{200, kRankRow* nobility::kHighest};
constexpr int kMessageLength = 200;
constexpr float kMessageFont = 22;
constexpr auto kOpen = "KarthaneUI/school_ui/school_ui_combo_btn_up.png";
constexpr auto kClosed = "KarthaneUI/school_ui/school_ui_combo_btn_down.png";

constexpr auto kGoldBack = "img_back/img_gold_back";
constexpr auto kGoldPanel = "img_back/img_gold_back/pnl_gold_choose";
constexpr auto kGoldToggle = "img_back/img_gold_back/btn_show";
constexpr auto kGoldLabel = "img_back/img_gold_back/lbl_gold_amount";
constexpr auto kLowPanel = "img_back/img_low_nobility_back/img_scroll_back";
constexpr auto kLowList = "img_back/img_low_nobility_back/img_scroll_back/pnl_nobility";
constexpr auto kLowToggle = "img_back/img_low_nobility_back/btn_show";
constexpr auto kLowLabel = "img_back/img_low_nobility_back/lbl_low_nobility";
constexpr auto kHighPanel = "img_back/img_high_nobility_back/img_scroll_back";
constexpr auto kHighList = "img_back/img_high_nobility_back/img_scroll_back/pnl_nobility";
constexpr auto kHighToggle = "img_back/img_high_nobility_back/btn_show";
constexpr auto kHighLabel = "img_back/img_high_nobility_back/lbl_high_nobility";
constexpr auto kPeople = "img_back/lbl_people";
constexpr auto kAverage = "img_back/lbl_average";

}  // namespace

void NationalWarRomaKingGoldItem::prepareShow(int gold) {
    gold_ = gold;
    setText("lbl_content", StringUtil::formatIntWithComma(gold));
}

void NationalWarRomaKingNobilityItem::prepareShow(int level, bool isMin) {
    level_ = level;
    isMin_ = isMin;
    setText("lbl_content", nobility::name(level));
}

NationalWarRomaKingFavorDialog::NationalWarRomaKingFavorDialog()
    : SlideDialog(DialogType::NationalWarRomaKingFavorDialog, "KarthaneUI/nationalwar_ui_roma_king_favor_dialog.json") {
}

void NationalWarRomaKingFavorDialog::bind() {
    setSlideDirection(DialogSlideDirection::Right);
    for (const char* path :
         {kGoldBack, kGoldPanel, kGoldLabel, kLowPanel, kLowLabel, kHighPanel, kHighLabel, kPeople, kAverage}) {
        child(path);
    }
    child<ScrollView>(kLowList);
    child<ScrollView>(kHighList);
    closeOn("img_back/panel_header/btn_close");
    onTap("img_back/btn_ok", [this] { send(); });
    onTap(kGoldToggle, [this] {
        showChoosePanel(!goldOpen_);
        showMinNobilityPanel(false);
        showMaxNobilityPanel(false);
    });
    onTap(kLowToggle, [this] { showMinNobilityPanel(!lowestOpen_); });
    onTap(kHighToggle, [this] {
        showMaxNobilityPanel(!highestOpen_);
        showMinNobilityPanel(false);
    });
    Widget* place = child("img_back/img_edit_back/pnl_edit");
    message_ = require<EditText>();
    message_->setParentRect(place);
    message_->setAttr(HorizontalAlignment::Left, VerticalAlignment::Top, true, kMessageLength, EditTextFilterType::None,
                      EditTextIMEOption::Done);
    message_->setFontSize(kMessageFont);
    place->addChild(message_);
    showChoosePanel(false);
    showMinNobilityPanel(false);
    showMaxNobilityPanel(false);
}

void NationalWarRomaKingFavorDialog::prepareShow() {
    refresh();
    updatePeopleAndAverage();
}

void NationalWarRomaKingFavorDialog::refresh() {
    auto* gold = find<Widget>(kGoldPanel);
    float height = 0;
    goldRows_.clear();
    gold->removeAllChildren();
    for (const int amount : kGoldAmounts) {
        auto* row = create<NationalWarRomaKingGoldItem>();
        if (!row) return;
        row->prepareShow(amount);
        row->setTouchEnabled(true);
        row->setTapListener([this, amount] {
            setChooseGold(amount);
            showChoosePanel(false);
            updatePeopleAndAverage();
        });
        gold->addChild(row);
        goldRows_.push_back(row);
        height += row->contentSize().height;
    }
    float top = height;
    for (auto* row : goldRows_) {
        top -= row->contentSize().height;
        row->setPosition({0, top});
    }
    gold->setContentSize({gold->contentSize().width, height});
    gold->setPositionY(-height - find<Widget>(kGoldBack)->contentSize().height * 0.5f + 1);

    const auto fill = [this](const char* path, bool isMin, std::vector<NationalWarRomaKingNobilityItem*>& rows) {
        auto* list = find<ScrollView>(path);
        list->removeAllChildren();
        rows.clear();
        list->setInnerSize(kRankList);
        for (int level = 1; level <= nobility::kHighest; ++level) {
            auto* row = create<NationalWarRomaKingNobilityItem>();
            if (!row) return;
            row->prepareShow(level, isMin);
            row->setTouchEnabled(true);
            row->setTapListener([this, level, isMin] {
                if (isMin) {
                    setMinNobility(level);
                    showMinNobilityPanel(false);
                } else {
                    setMaxNobility(level);
                    showMaxNobilityPanel(false);
                }
                if (range_.isChosen()) checkAndSendMessage();
            });
            row->setPosition({0, kRankList.height - kRankRow * static_cast<float>(level)});
            list->addChild(row);
            rows.push_back(row);
        }
    };
    fill(kLowList, true, lowestRows_);
    fill(kHighList, false, highestRows_);
}

void NationalWarRomaKingFavorDialog::toggle(const char* toggleButton, const char* panel, bool shown, bool& state) {
    state = shown;
    setShown(panel, shown);
    if (auto* button = find<Button>(toggleButton)) button->loadTextureNormal(shown ? kOpen : kClosed);
}

void NationalWarRomaKingFavorDialog::showChoosePanel(bool shown) {
    toggle(kGoldToggle, kGoldPanel, shown, goldOpen_);
}

void NationalWarRomaKingFavorDialog::showMinNobilityPanel(bool shown) {
    toggle(kLowToggle, kLowPanel, shown, lowestOpen_);
    if (auto* list = find<ScrollView>(kLowList); list && shown) list->jumpToTop();
}

void NationalWarRomaKingFavorDialog::showMaxNobilityPanel(bool shown) {
    toggle(kHighToggle, kHighPanel, shown, highestOpen_);
    if (auto* list = find<ScrollView>(kHighList); list && shown) list->jumpToTop();
}

void NationalWarRomaKingFavorDialog::setChooseGold(int gold) {
    gold_ = gold;
    setText(kGoldLabel, StringUtil::formatIntWithComma(gold));
}

void NationalWarRomaKingFavorDialog::setMinNobility(int level) {
    range_.chooseLowest(level);
    refreshChoosePanel();
}

void NationalWarRomaKingFavorDialog::setMaxNobility(int level) {
    range_.chooseHighest(level);
    setText(kHighLabel, nobility::name(range_.highest));
    refreshChoosePanel();
}

void NationalWarRomaKingFavorDialog::refreshChoosePanel() {
    setText(kLowLabel, nobility::name(range_.lowest));
    const int offered = range_.lowestOffered();
    auto* list = find<ScrollView>(kLowList);
    if (!list) return;
    const float height = kRankRow * static_cast<float>(offered);
    list->setInnerSize({kRankList.width, height});
    for (auto* row : lowestRows_) {
        const bool shown = row->getNobility() <= offered;
        row->setEnabled(shown);
        row->setVisible(shown);
        // Those not offered move out of the list, so that none lies over one that is.
        row->setPosition({0, (shown ? height : 0) - kRankRow * static_cast<float>(row->getNobility())});
    }
}

void NationalWarRomaKingFavorDialog::checkAndSendMessage() {
    if (range_.highest < range_.lowest) {
        people_ = 0;
        updatePeopleAndAverage();
        return;
    }
    request(NationalWar::GetNobilityRangeCountRequest{.minNobility = range_.lowest, .maxNobility = range_.highest},
            [this](const NationalWar::GetNobilityRangeCountRespons& reply) {
                people_ = reply.rangeCount;
                updatePeopleAndAverage();
            });
}

void NationalWarRomaKingFavorDialog::updatePeopleAndAverage() {
    setText(kPeople, tr("national_war_roma_right_favor_people") + StringUtil::formatIntWithComma(people_));
    const std::optional<int> share = capital::favourShare(gold_, people_);
    setText(kAverage,
            tr("national_war_roma_right_favor_average") + (share ? StringUtil::formatIntWithComma(*share) : "--"));
}

void NationalWarRomaKingFavorDialog::send() {
    if (people_ <= 0 || gold_ <= 0) {
        showToast(ToastType::Fail, tr("toast_national_war_roma_nobility_no_people"));
        return;
    }
    request(NationalWar::SendGiftsRequest{.minNobility = range_.lowest,
                                          .maxNobility = range_.highest,
                                          .gold = gold_,
                                          .content = message_->getStringValue()},
            [this](const NationalWar::SendGiftsRespons&) {
                showToast(ToastType::Success, tr("toast_national_war_roma_nobility_favor_success"));
                hideDialog();
            });
}
