/*
 * Shows an event's achievements as a list of rows, in a daily and a world form that share their
 * code and differ by a look record and the row type. The list sizes itself, reuses or makes rows
 * through makeRow, drops surplus ones and then places them. A row shows progress and a claim
 * button, or the claimed mark, and passes the achievement to a reward panel that lines up one cell
 * per reward. Claiming sends a request whose callback tells the event detail.
 */
#include "features/events/festival/HalloweenAchievements.h"

#include "features/events/components/EventBlockBack.h"
#include "features/events/detail/DetailRequest.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "protocol/Event.h"
#include "ui/rewards/EventRewardCells.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

// The progress label lies inside the claim panel here, so it disappears together with that panel
// once the reward is claimed.
constexpr AchievementLook kDaily{"event_ui_achievement_daily", 196,
                                 "KarthaneUI/halloween_event_achievement_daily_item.json",
                                 "img_back/pnl_collect_reward/lbl_count_title", false};
// This progress label lies outside the claim panel, so the row has to hide it separately. The last
// value marks this form and also turns on the description.
constexpr AchievementLook kWorld{"event_ui_achievement_world", 264,
                                 "KarthaneUI/halloween_event_achievement_world_item.json", "img_back/lbl_count_title",
                                 true};

constexpr const char* kClaim = "img_back/pnl_collect_reward";
constexpr const char* kClaimed = "img_back/pnl_already_collect";
constexpr const char* kButton = "img_back/pnl_collect_reward/btn_exchange";
/// Time achievements count seconds.
constexpr int kCountsTime = 1;

/// A reward's count is written in plain digits after its "x".
std::string countText(int count) {
    // No thousands separator is used, so 1500 becomes "x1500".
    return "x" + std::to_string(count);
}

std::string durationOf(int seconds) {
    std::string text = TimeUtil::getDurationStringSecondsWithoutDay(seconds);
    StringUtil::trim(text);
    return text;
}

// Puts the amount done before the amount required. For time achievements both are seconds and are
// written as durations; otherwise both are numbers with separators.
std::string progressOf(const MemAchieveMent& achievement) {
    if (achievement.countType == kCountsTime) {
        return tr("event_ui_achievement_progress_time", durationOf(achievement.finishCount),
                  durationOf(achievement.count));
    }
    return tr("event_ui_achievement_progress", StringUtil::formatIntWithComma(achievement.finishCount),
              StringUtil::formatIntWithComma(achievement.count));
}

}  // namespace

// ---- A reward

EventComponentHalloweenRewardIcon::EventComponentHalloweenRewardIcon()
    : GameWidget("KarthaneUI/halloween_event_achievement_reward_item.json") {}

void EventComponentHalloweenRewardIcon::bind() {
    child("lbl_count");
    cell_ = require<EventComoinentGiftRewardItemBig>();
    // This widget writes the count in its own label, so the cell's count is turned off to avoid
    // showing it twice.
    cell_->showCount = false;
    cell_->setSize(kCellSize);
    child("pnl_icon")->addChild(cell_);
}

void EventComponentHalloweenRewardIcon::prepareShow(const MemGood& goods) {
    cell_->prepareShow(goods);
    setText("lbl_count", countText(goods.count));
}

void EventComponentHalloweenRewardIcon::prepareShow(const MemStuff& stuff) {
    cell_->prepareShow(stuff);
    setText("lbl_count", countText(stuff.count));
}

void EventComponentHalloweenRewardIcon::prepareShow(const MemUserArmorInfo& armour) {
    cell_->prepareShow(armour);
    // Equipment is shown as a single piece, so the count is fixed at "x1"; heroes are treated the
    // same way.
    setText("lbl_count", countText(1));
}

void EventComponentHalloweenRewardIcon::prepareShow(const MemHero& hero) {
    cell_->prepareShow(hero);
    setText("lbl_count", countText(1));
}

// ---- The rewards

EventComponentHalloweenRewardPnl::EventComponentHalloweenRewardPnl()
    : GameWidget("KarthaneUI/halloween_event_achievement_reward_pnl.json") {}

void EventComponentHalloweenRewardPnl::bind() {
    holder_ = child("pnl_reward_items");
}

// Returns the cell at the index, or appends one when the index is past the end. The caller raises
// its index by one at a time, so a new cell always lands at the index asked for. Null means that
// no cell could be made.
EventComponentHalloweenRewardIcon* EventComponentHalloweenRewardPnl::cellAt(std::size_t index) {
    if (index < cells_.size()) return cells_[index];
    auto* cell = create<EventComponentHalloweenRewardIcon>();
    if (!cell) return nullptr;
    holder_->addChild(cell);
    cells_.push_back(cell);
    return cell;
}

void EventComponentHalloweenRewardPnl::prepareShow(const MemAchieveMent& achievement) {
    std::size_t used = 0;
    // One counter runs through all four lists, so their rewards share a single row of cells: two
    // goods and one hero use cells 0, 1 and 2. The element type picks the prepareShow overload.
    const auto fill = [&](const auto& rewards) {
        for (const auto& reward : rewards) {
            auto* cell = cellAt(used);
            if (!cell) return;
            cell->prepareShow(reward);
            ++used;
        }
    };
    fill(achievement.goodsList);
    fill(achievement.armorStuffList);
    fill(achievement.armorList);
    fill(achievement.heroList);
    // Cells beyond the last reward still show an earlier achievement, so they are removed before
    // the positions are worked out from the number of cells.
    while (cells_.size() > used) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Places the cells from right to left: with three, the first stands at two steps, the
        // second at one and the last at 0.
        cells_[i]->setPositionX(kCellStep * static_cast<float>(cells_.size() - 1 - i));
    }
}

// ---- An achievement

HalloweenAchieveItem::HalloweenAchieveItem(const AchievementLook& look) : GameWidget(look.rowLayout), look_(look) {}

HalloweenAchieveDailyItem::HalloweenAchieveDailyItem() : HalloweenAchieveItem(kDaily) {}

HalloweenAchieveWorldItem::HalloweenAchieveWorldItem() : HalloweenAchieveItem(kWorld) {}

void HalloweenAchieveItem::bind() {
    for (const char* part : {"img_back/lbl_name", look_.progressLabel}) child(part);
    if (look_.world) child("img_back/lbl_description");
    // Neither state is shown until an achievement has been set.
    setShown(kClaim, false);
    setShown(kClaimed, false);
    onTap(kButton, [this] { claim(); });
    rewards_ = require<EventComponentHalloweenRewardPnl>();
    child("img_back/pnl_reward")->addChild(rewards_);
}

// Can be called again on the same row, so each call sets both state panels. A getReward of 1 means
// claimed; then the progress text and button are left alone, as they are hidden. Otherwise the
// button works once the target is reached: 10 of 10 is enough, 9 of 10 is not. Rewards are shown
// in both states.
void HalloweenAchieveItem::prepareShow(const MemAchieveMent& achievement) {
    achievement_ = achievement;
    setText("img_back/lbl_name", achievement.name);
    if (look_.world) setText("img_back/lbl_description", achievement.description);
    const bool claimed = achievement.getReward == 1;
    setShown(kClaim, !claimed);
    setShown(kClaimed, claimed);
    if (look_.world) setShown(look_.progressLabel, !claimed);
    if (!claimed) {
        setText(look_.progressLabel, progressOf(achievement));
        setUsable(kButton, achievement.finishCount >= achievement.count);
    }
    rewards_->prepareShow(achievement);
}

void HalloweenAchieveItem::claim() {
    // Sends the id of the achievement shown last, which is why prepareShow keeps a copy of it; a
    // reused row would otherwise claim an earlier one.
    eventdetail::sendForDetail(detail_, VTProtocol::Event::GetTargetRewardRequest{.tid = achievement_.tid},
                               [](EventListDetail& detail) { detail.rowActionDone(); });
}

// ---- The list

EventComponentHalloweenAchieve::EventComponentHalloweenAchieve(const AchievementLook& look)
    : GameWidget("KarthaneUI/special_event_pnl.json"), look_(look) {}

EventComponentHalloweenAchieveDaily::EventComponentHalloweenAchieveDaily() : EventComponentHalloweenAchieve(kDaily) {}

EventComponentHalloweenAchieveWorld::EventComponentHalloweenAchieveWorld() : EventComponentHalloweenAchieve(kWorld) {}

// The shared list code makes its rows through this. Row and list are both built with the same
// look, so the height that the list reserves belongs to the layout that the row loads.
HalloweenAchieveItem* EventComponentHalloweenAchieveDaily::makeRow() {
    return create<HalloweenAchieveDailyItem>();
}

HalloweenAchieveItem* EventComponentHalloweenAchieveWorld::makeRow() {
    return create<HalloweenAchieveWorldItem>();
}

void EventComponentHalloweenAchieve::bind() {
    eventblocks::addBack(*this);
    top_ = child("img_top");
    content_ = child("pnl_content");
    setText("img_top/lbl_title", tr(look_.listTitle));
}

void EventComponentHalloweenAchieve::prepareShow(const std::vector<MemAchieveMent>& achievements) {
    // Three daily rows take 3 * 196 = 588 and two world rows 2 * 264 = 528. The top image is
    // placed above that, at the full height.
    const float rowsHeight = look_.rowHeight * static_cast<float>(achievements.size());
    const float height = rowsHeight + top_->contentSize().height;
    setContentSize({contentSize().width, height});
    content_->setContentSize({content_->contentSize().width, rowsHeight});
    content_->setPositionY(0);
    top_->setPositionY(height);
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        if (i == rows_.size()) {
            HalloweenAchieveItem* row = makeRow();
            // Stopping is needed because the access below would otherwise run past the end of
            // rows_.
            if (!row) break;
            // The detail is handed over only when a row is made, so the list must have it before
            // the first call that makes rows.
            row->setDetail(detail_);
            content_->addChild(row);
            rows_.push_back(row);
        }
        rows_[i]->prepareShow(achievements[i]);
    }
    while (rows_.size() > achievements.size()) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    // Placed after the surplus rows are gone, so that the positions are worked out for the rows
    // that remain.
    eventblocks::placeFromTop(rows_, look_.rowHeight);
    eventblocks::resizeBack(*this, contentSize());
}
