/*
 * Lays out a cell for each letter with the number the player owns, and a row for each trade type
 * with how often it can be made. The letters and the trades are separate blocks built from the
 * same panel layout. Calling prepareShow again reuses the widgets a block already holds, creates
 * those lacking and removes the surplus. A trade runs from the tap on a row through a warning to a
 * request, whose reply refreshes the detail rather than the row. The detail has to be set on the
 * trades block before its rows are created, since a row receives it only then.
 */
#include "features/events/festival/LetterCollection.h"

#include <algorithm>
#include <array>

#include "data/OneYearEventDataManager.h"
#include "engine/widgets/ImageView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/detail/DetailRequest.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "protocol/Event.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr const char* kLetterPanel = "KarthaneUI/game_main_ui_oneyear_event_letter_pnl.json";

/// The picture of each trade type and the element of the descriptions it shows; the first two name what they give.
struct TradeLook {
    const char* picture;
    // Not always equal to the type: types 2 and 3 share description 2 and differ only in their
    // picture.
    int description;
    bool namesReward;
};
constexpr std::array kTradeLooks{
    TradeLook{"KarthaneUI/event_ui/event_ui_oneyear_letter_good_2nd.jpg", 0, true},
    TradeLook{"KarthaneUI/event_ui/event_ui_oneyear_letter_good_year.jpg", 1, true},
    TradeLook{"KarthaneUI/event_ui/event_ui_oneyear_letter_good_oneyear.jpg", 2, false},
    TradeLook{"KarthaneUI/event_ui/event_ui_oneyear_letter_good_oneyear2.jpg", 2, false},
};

/// What the first two trades give, as the festival's list last said.
std::string rewardOf(int type) {
    const auto& festival = OneYearEventDataManager::getInstance();
    // Every type but 0 reads the second value, so the result is meant only for types whose look
    // has namesReward set, which are 0 and 1.
    return type == 0 ? festival.getExchangeOneValue() : festival.getExchangeYearValue();
}

}  // namespace

// ---- The letters

EventComponentLetterItem::EventComponentLetterItem()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_letter_item.json") {}

void EventComponentLetterItem::prepareShow(int gid, int count) {
    if (auto* icon = find<ImageView>("img_icon")) GoodsUtil::loadGoodsIcon(icon, gid, true);
    setText("lbl_count", StringUtil::formatIntWithComma(count));
}

EventComponentLetterPnl::EventComponentLetterPnl() : GameWidget(kLetterPanel) {}

void EventComponentLetterPnl::bind() {
    eventblocks::addBack(*this);
}

void EventComponentLetterPnl::prepareShow(const std::vector<int>& gids, const std::map<int, int>& owned) {
    // The panel's width is shared evenly: at 600 wide, 4 letters get a spacing of 150 and stand at
    // 0, 150, 300 and 450. An empty list skips the division by zero.
    const float spacing = gids.empty() ? 0 : contentSize().width / static_cast<float>(gids.size());
    for (std::size_t i = 0; i < gids.size(); ++i) {
        // Cells are appended one at a time and a failed creation ends the loop, so i never passes
        // the number of cells and items_[i] stays in range.
        if (i == items_.size()) {
            auto* item = create<EventComponentLetterItem>();
            if (!item) break;
            addChild(item);
            items_.push_back(item);
        }
        // A letter with no entry in the map is shown as 0 owned.
        const auto found = owned.find(gids[i]);
        items_[i]->prepareShow(gids[i], found == owned.end() ? 0 : found->second);
        items_[i]->setPosition({spacing * static_cast<float>(i), kItemY});
    }
    while (items_.size() > gids.size()) {
        items_.back()->removeFromParent();
        items_.pop_back();
    }
    eventblocks::resizeBack(*this, contentSize());
}

// ---- A trade

EventComponentLetterExchangeItem::EventComponentLetterExchangeItem()
    : GameWidget("KarthaneUI/game_main_ui_oneyear_event_letter_exchange_item.json") {}

void EventComponentLetterExchangeItem::bind() {
    setShown("img_back/btn_exchange/pnl_content", false);
    onTap("img_back/btn_exchange", [this] { confirmTrade(); });
}

void EventComponentLetterExchangeItem::prepareShow(int type, int possible) {
    type_ = type;
    setText("img_back/lbl_name", trAt("event_oneyear_exchange_name", type));
    setText("img_back/img_count_back/lbl_count", StringUtil::formatIntWithComma(possible));
    setUsable("img_back/btn_exchange", possible > 0);
    // The name, count and button are set for any type, but one outside 0 to 3 stops here, before
    // it could index past the table.
    if (type < 0 || type >= static_cast<int>(kTradeLooks.size())) return;
    const TradeLook& look = kTradeLooks[static_cast<std::size_t>(type)];
    setImage("img_back/img_icon", look.picture);
    std::string description = trAt("event_oneyear_exchange_des", look.description);
    if (look.namesReward) StringUtil::replaceAll(description, "<0>", rewardOf(type));
    setText("img_back/lbl_des", description);
}

void EventComponentLetterExchangeItem::confirmTrade() {
    // The callback holds its own copies of the type and the detail, so it doesn't read the row,
    // which may have been given another type by the time the player confirms.
    showWarning(*this, {.title = tr("event_oneyear_exchenge_letter_warning_title"),
                        .content = tr("event_oneyear_exchenge_letter_warning_content"),
                        .plainText = true,
                        .onConfirm = [type = type_, detail = detail_] {
                            eventdetail::sendForDetail(detail, VTProtocol::Event::ExchangeLetterRequest{.target = type},
                                                       [](EventGoodsExchangeDetail& letters) { letters.refreshAll(); });
                        }});
}

// ---- The trades

EventComponentLetterExchange::EventComponentLetterExchange() : GameWidget(kLetterPanel) {}

void EventComponentLetterExchange::bind() {
    eventblocks::addBack(*this);
    top_ = child("img_top");
    content_ = child("pnl_content");
    setText("img_top/lbl_title", tr("event_oneyear_letter_exchange_pnl_title"));
}

void EventComponentLetterExchange::prepareShow(const std::map<int, int>& possibleByType) {
    // Four trades take 4 * 169 = 676, and the title's height comes on top of that. The title is
    // then placed at the full height, with the rows' panel starting at 0 below it.
    const float rowsHeight = kRowHeight * static_cast<float>(possibleByType.size());
    const float height = rowsHeight + top_->contentSize().height;
    setContentSize({contentSize().width, height});
    content_->setContentSize({content_->contentSize().width, rowsHeight});
    content_->setPositionY(0);
    top_->setPositionY(height);
    std::size_t i = 0;
    // The map runs in ascending order of type, so the lowest type takes the first row.
    for (const auto& [type, possible] : possibleByType) {
        if (i == rows_.size()) {
            auto* row = create<EventComponentLetterExchangeItem>();
            if (!row) break;
            row->setDetail(detail_);
            content_->addChild(row);
            rows_.push_back(row);
        }
        rows_[i++]->prepareShow(type, possible);
    }
    // Here i is the number of rows filled in this pass; rows left over from a longer list are
    // taken off the stage before their pointers are dropped.
    while (rows_.size() > i) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    eventblocks::placeFromTop(rows_, kRowHeight);
    eventblocks::resizeBack(*this, contentSize());
}
