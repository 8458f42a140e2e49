/*
 * Builds two event blocks out of row widgets, one row for each record that a widget can be created
 * for. In both, prepareShow creates and fills the rows first, because the block's height and the
 * place of its top panel follow from the height and number of the rows. Heights count upward from
 * the bottom, so a growing block moves its top panel up. The back is resized last, from the
 * finished content size. A reward row is also told the score of the step before it, so that its
 * bar measures only the way between the two.
 */
#include "features/events/components/EventScoreBlocks.h"

#include <fmt/format.h>

#include "data/EventUtil.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/components/EventBlockRules.h"
#include "features/events/components/RewardStrip.h"
#include "ui/GraphicsUtil.h"
#include "ui/rewards/EventRewardCells.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

// The block's height without its rows. With kTargetBottom below the last row, 210 - 40 = 170
// remain above the first for the title and the top panel.
constexpr float kTargetRoom = 210;
constexpr float kTargetBottom = 40;
// Cells in each reward row. bind makes this many and prepareShow brings the entries to the same
// number, so one index serves both.
constexpr std::size_t kCells = 5;
constexpr float kNobilityScale = 1.2f;

}  // namespace

// ---- How points are earned

EventComponentTarget::EventComponentTarget() : GameWidget("KarthaneUI/game_main_ui_event_detail_group_target.json") {}

void EventComponentTarget::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"img_title_back", "pnl_top"}) child(part);
}

// Call once per block: the rows are added to it and earlier ones are not removed.
void EventComponentTarget::prepareShow(const std::vector<MemKingdomRoalEvent>& rules) {
    std::vector<Widget*> rows;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        auto* row = create<EventComponentTargetItem>();
        // A rule without a row leaves no gap, as positions count the rows made; the stripe still
        // follows the rule's own index.
        if (!row) continue;
        row->prepareShow(static_cast<int>(i), rules[i]);
        addChild(row);
        rows.push_back(row);
    }
    // The first row's height stands for all of them. Without rows it is 0, and the block is just
    // kTargetRoom high.
    const float rowHeight = rows.empty() ? 0 : rows.front()->contentSize().height;
    const auto count = static_cast<float>(rows.size());
    const float height = kTargetRoom + count * rowHeight;
    setContentSize({contentSize().width, height});
    if (auto* band = find<Widget>("img_title_back")) band->setPositionY(height);
    if (auto* top = find<Widget>("pnl_top")) top->setPositionY(height - top->contentSize().height);
    // The first rule gets the highest place. Three rows 50 high make a block of 360 with rows at
    // 140, 90 and 40.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition({(contentSize().width - rows[i]->contentSize().width) / 2,
                              kTargetBottom + rowHeight * (count - 1 - static_cast<float>(i))});
    }
    // Reads the content size, so it has to come after setContentSize.
    eventblocks::resizeBack(*this, contentSize());
}

EventComponentTargetItem::EventComponentTargetItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_soldier_kingdom_road_point_item.json") {}

void EventComponentTargetItem::prepareShow(int index, const MemKingdomRoalEvent& rule) {
    setText("lbl_target", rule.description);
    setText("lbl_point", StringUtil::formatIntWithComma(rule.score));
    setBackgroundColor(Color4(eventblocks::stripe(index)));
}

// ---- Reward steps

EventComponentScoreReward::EventComponentScoreReward()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_group_score_reward.json") {}

void EventComponentScoreReward::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"pnl_top/lbl_score", "pnl_top/lbl_rewards", "pnl_list_back"}) child(part);
}

void EventComponentScoreReward::prepareShow(EventScoreRewardType kind,
                                            const std::vector<MemEventExchangeScoreItem>& steps, std::int64_t myScore,
                                            std::string_view scoreTitle, std::string_view rewardsTitle) {
    setText("pnl_top/lbl_score", scoreTitle);
    setText("pnl_top/lbl_rewards", rewardsTitle);
    auto* holder = find<Widget>("pnl_list_back");
    auto* top = find<Widget>("pnl_top");
    // The titles are already set here; without the holder or the top panel no rows are made and
    // the size stays.
    if (!holder || !top) return;
    std::vector<Widget*> rows;
    // Where the current step's bar starts. Steps at 100 and 300 give the spans 0 to 100 and 100 to
    // 300. It moves on only when a row was made, so after a skipped step the next bar starts at
    // the last step shown.
    std::int64_t previous = 0;
    for (const MemEventExchangeScoreItem& step : steps) {
        auto* row = create<EventComponentScoreRewardItem>();
        if (!row) continue;
        row->prepareShow(kind, step, previous, myScore);
        previous = step.score;
        holder->addChild(row);
        rows.push_back(row);
    }
    // Rows are stacked upward from the holder's bottom, the first step lowest.
    float y = 0;
    for (Widget* row : rows) {
        row->setPosition({0, y});
        y += row->contentSize().height;
    }
    // The holder's y is the room below the rows. With a top panel of 60, three rows of 100 and the
    // holder at 20, the block is 380 high and the top panel stands at 320, right where the rows
    // end. This counts on rows of equal height.
    const float rowHeight = rows.empty() ? 0 : rows.back()->contentSize().height;
    const float height = top->contentSize().height + rowHeight * static_cast<float>(rows.size()) + holder->position().y;
    setContentSize({contentSize().width, height});
    top->setPosition({0, height - top->contentSize().height});
    eventblocks::resizeBack(*this, contentSize());
}

EventComponentScoreRewardItem::EventComponentScoreRewardItem()
    : GameWidget("KarthaneUI/game_main_ui_event_detail_gift_reward_item.json") {}

// Has to run before prepareShow, which indexes cells_ without checking its size.
void EventComponentScoreRewardItem::bind() {
    for (const char* part : {"img_icon", "img_progress", "img_cost_back", "img_cost_back/lbl_cost"}) child(part);
    child<LoadingBar>("bar_progress");
    Widget* anchor = child("img_gift_back/pnl_reward_pos");
    for (std::size_t i = 0; i < kCells; ++i) {
        // The anchor panel gives both the first cell's position and the step to the next: at x 10
        // and 80 wide, the cells stand at 10, 90, 170, 250 and 330. They join the anchor's parent,
        // since its position is measured there.
        auto* cell = require<EventComoinentGiftRewardItemBig>();
        cell->setPosition(
            {anchor->position().x + static_cast<float>(i) * anchor->contentSize().width, anchor->position().y});
        anchor->parent()->addChild(cell);
        cells_.push_back(cell);
    }
}

void EventComponentScoreRewardItem::prepareShow(EventScoreRewardType kind, const MemEventExchangeScoreItem& step,
                                                std::int64_t previousScore, std::int64_t myScore) {
    auto* icon = find<ImageView>("img_icon");
    auto* costBack = find<Widget>("img_cost_back");
    if (!icon || !costBack) return;
    // For a nobility rank the step's score selects the icon and no number is shown; for the other
    // kinds the score itself is the label.
    const bool nobility = kind == EventScoreRewardType::NobilityRank;
    setShown("img_cost_back", !nobility);
    if (nobility) {
        icon->loadTexture(fmt::format("KarthaneUI/nobility_ui/nobilityicon/nobility_ui_icon_{}.png",
                                      eventblocks::nobilityRank(step.score)));
        icon->setScale(kNobilityScale);
    } else {
        setText("img_cost_back/lbl_cost", StringUtil::formatIntWithComma(step.score));
        icon->loadTexture(EventUtil::getEventScoreRewardIcon(static_cast<int>(kind)));
        // Undoes the nobility scale if the row is filled again with another kind.
        icon->setScale(1);
    }
    // A score equal to the step's counts as reached. The underscore avoids the keyword short.
    const bool short_ = myScore < step.score;
    // Both cases set a shader, so a row filled again after the step is reached loses its grey.
    for (Node* node : {static_cast<Node*>(icon), static_cast<Node*>(costBack)}) {
        if (short_) {
            GraphicsUtil::grayScale(*node);
        } else {
            GraphicsUtil::setDefaultShader(*node);
        }
    }
    // partsOf leaves a step's money at 0, so MoneyAt::Last has no effect here. Without grouping,
    // each armour piece takes a cell of its own.
    std::vector<rewardStrip::Entry> entries =
        rewardStrip::order(rewardStrip::partsOf(step), rewardStrip::MoneyAt::Last, false);
    // Cuts or pads to the number of cells: of seven entries the last two are dropped, and three
    // are followed by two empty goods.
    entries.resize(kCells, {MemEventGoodInfoItem{}});
    for (std::size_t i = 0; i < kCells; ++i) rewardStrip::fill(*cells_[i], entries[i]);
    if (auto* bar = find<LoadingBar>("bar_progress")) {
        // Without a progress value the bar keeps its percent, but it is shown either way.
        if (const auto progress = eventblocks::stepProgress(myScore, previousScore, step.score))
            bar->setPercent(static_cast<float>(*progress));
        bar->setVisible(true);
    }
}

// Hides the base method of the same name, so the base version has to be called with its class
// name.
void EventComponentPayScoreReward::prepareShow(const std::vector<MemEventExchangeScoreItem>& steps,
                                               std::int64_t myScore) {
    EventComponentScoreReward::prepareShow(EventScoreRewardType::Points, steps, myScore,
                                           tr("event_ui_oneyear_pay_score_title"), tr("event_ui_reward_list_title"));
}
