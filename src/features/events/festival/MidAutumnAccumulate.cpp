/*
 * Shows the stages of an accumulated count as a row of marks over a progress bar, with the rewards
 * of the selected stage and a button that claims them. The block creates one item on its first
 * show and passes it the count, the stages and the text of claimed ones. The item keeps these, and
 * refreshCounts rebuilds marks, selection, rewards and bar from them, both on a new show and after
 * a claim is answered. Tapping a mark changes only the selection, the rewards and the arrow. A
 * stage is identified throughout by the count at which it is reached, not by its position in the
 * list.
 */
#include "features/events/festival/MidAutumnAccumulate.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/sign/SignDialog.h"
#include "features/events/sign/SignRules.h"
#include "protocol/Event.h"
#include "ui/rewards/EventRewardCells.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr const char* kButton = "img_bottom/img_gift_list/btn_get";
constexpr const char* kStripe = "img_bottom/img_gift_list/btn_get/pnl_button_light/img_light";
constexpr const char* kCells = "img_bottom/img_gift_list/pnl_item";
constexpr const char* kTitle = "img_bottom/lbl_rebate_title";

constexpr float kMarksLeft = 20;
constexpr float kMarkWidth = 169;
constexpr float kMarkMiddle = 56;
// Equals kMarksLeft + kMarkMiddle, 20 + 56, so the arrow starts out at the first mark; a change to
// either has to be carried over here.
constexpr float kArrowStart = 76;
constexpr float kBurstBelow = 72;
constexpr Vec2 kBurstAt{-246, -55};
constexpr float kBurstScale = 0.7f;
constexpr int kBurstZ = 9;
constexpr Vec2 kSweepAt{145, 30};
constexpr float kCellsLeft = 30;
constexpr float kCellStep = 125;
constexpr float kCellsY = 30;
constexpr float kFadeSeconds = 0.5f;
// A full step between two stages is drawn as one fifth of the visible width of the scroll view.
constexpr float kBarSteps = 5;
constexpr int kCellSize = 96;
constexpr Color3 kMarkText{242, 217, 140};
constexpr const char* kBurst = "Animation/casino";
constexpr const char* kClip = "animation";

}  // namespace

namespace midAutumn {

std::vector<int> stageCounts(const std::vector<MemAccumulateReward>& stages) {
    std::vector<int> counts;
    for (const MemAccumulateReward& stage : stages) counts.push_back(stage.counts);
    // Sorting has to come first, because unique drops only neighbouring duplicates: 10, 5, 10
    // becomes 5, 10, 10 and then 5, 10.
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

std::set<int> claimedOf(std::string_view text) {
    const std::vector<int> counts = StringUtil::splitStringToIntList(text);
    return {counts.begin(), counts.end()};
}

}  // namespace midAutumn

// ---- A reward

EventComponentMidAutumnRewardIcon::EventComponentMidAutumnRewardIcon()
    : GameWidget("KarthaneUI/mid_autumn_event_reward_item.json") {}

void EventComponentMidAutumnRewardIcon::bind() {
    child("lbl_count");
    setShown("lbl_count", false);
    cell_ = require<EventComoinentGiftRewardItemBig>();
    // The count is written in this widget's own label, so the cell is told not to show one as
    // well.
    cell_->showCount = false;
    cell_->setSize(kCellSize);
    child("panel_content")->addChild(cell_);
}

void EventComponentMidAutumnRewardIcon::showCount(std::optional<int> count) {
    // An empty count hides the label, which matters when a cell that showed goods is reused for
    // armour or a hero.
    setShown("lbl_count", count.has_value());
    if (count) setText("lbl_count", "x" + StringUtil::formatIntWithComma(*count));
}

void EventComponentMidAutumnRewardIcon::prepareShow(const MemGood& goods) {
    cell_->prepareShow(goods);
    showCount(goods.count);
}

void EventComponentMidAutumnRewardIcon::prepareShow(const MemStuff& stuff) {
    cell_->prepareShow(stuff);
    showCount(stuff.count);
}

void EventComponentMidAutumnRewardIcon::prepareShow(const MemUserArmorInfo& armour) {
    cell_->prepareShow(armour);
    showCount(std::nullopt);
}

void EventComponentMidAutumnRewardIcon::prepareShow(const MemHero& hero) {
    cell_->prepareShow(hero);
    showCount(std::nullopt);
}

// ---- The stages

EventComponentMidAutumnAccumulateItem::EventComponentMidAutumnAccumulateItem()
    : GameWidget("KarthaneUI/mid_autumn_event_rebate.json") {}

void EventComponentMidAutumnAccumulateItem::bind() {
    child("img_bottom");
    child(kTitle);
    child("img_stagebar");
    claimButton_ = child<Button>(kButton);
    cellHolder_ = child(kCells);
    days_ = child<ScrollView>("scr_day");
    bar_ = child("scr_day/img_bar");
    arrow_ = child("img_arrow");
    arrow_->setPositionX(days_->position().x + kArrowStart);

    burst_ = require<SkeletonNode>(std::string(kBurst) + ".json", std::string(kBurst) + ".atlas");
    burst_->setBlendFunc(kAdditiveBlend);
    // Stays hidden until lightStage moves it to a claimable stage and plays it.
    burst_->setVisible(false);
    burst_->setPosition(kBurstAt);
    burst_->setScale(kBurstScale);
    addChild(burst_, kBurstZ);

    // The sweep is built only now because it needs the stripe and the button that the layout
    // provides; refreshReward and claim use it without checking, so they rely on bind having run.
    sweep_.emplace(*child<ImageView>(kStripe), *claimButton_, kSweepAt);
    onTap(kButton, [this] { claim(); });
}

void EventComponentMidAutumnAccumulateItem::prepareShow(int count, const std::vector<MemAccumulateReward>& stages,
                                                        const std::string& claimed) {
    count_ = count;
    // The stages are copied, so a claim can refresh the page later without the caller's list.
    stages_ = stages;
    setText(kTitle, tr("event_treasure_map_rebate_content", count));
    claimed_ = midAutumn::claimedOf(claimed);
    refreshCounts();
}

SignDayItem* EventComponentMidAutumnAccumulateItem::markOf(int stage) const {
    // Compares the count a mark stands for, not its index. The result is null when no mark was
    // made for that count, and callers have to allow for that.
    const auto found = std::ranges::find(marks_, stage, &SignDayItem::getDay);
    return found == marks_.end() ? nullptr : *found;
}

const MemAccumulateReward* EventComponentMidAutumnAccumulateItem::stageOf(int stage) const {
    // Should several stages share a count, the first in the list is used. The pointer leads into
    // stages_ and holds only until prepareShow replaces them.
    const auto found = std::ranges::find(stages_, stage, &MemAccumulateReward::counts);
    return found == stages_.end() ? nullptr : &*found;
}

void EventComponentMidAutumnAccumulateItem::refreshCounts() {
    const std::vector<int> counts = midAutumn::stageCounts(stages_);
    // The selection is worked out afresh from the claimed stages, so after a claim it may move
    // away from the stage the player had tapped.
    selected_ = sign::firstSelection(counts, claimed_);
    Widget* inner = days_->innerContainer();
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i == marks_.size()) {
            auto* mark = create<SignDayItem>();
            if (!mark) break;
            inner->addChild(mark);
            // The page is dark, where the sign-in's paper is light.
            mark->setTextColor("lbl_day", kMarkText);
            // The listener captures the mark itself and not its count, so a mark reused for
            // another stage still selects the right one.
            mark->setTapListener([this, mark] { onClickDay(mark); });
            marks_.push_back(mark);
        }
        SignDayItem* mark = marks_[i];
        mark->setState(sign::stageState(counts[i], count_, claimed_));
        mark->setPosition({kMarksLeft + kMarkWidth * static_cast<float>(i), 0});
        mark->setContentSize({kMarkWidth, mark->contentSize().height});
        // The plain count and its formatted text are handed over separately; markOf and onClickDay
        // read the count back through getDay.
        mark->prepareShow(counts[i]);
        mark->prepareShow(StringUtil::formatIntWithComma(counts[i]));
    }
    while (marks_.size() > counts.size()) {
        marks_.back()->removeFromParent();
        marks_.pop_back();
    }
    // Three marks need 20 + 3 * 169 = 527. The inner area is never made narrower than the view
    // itself.
    const float marksWidth = kMarksLeft + kMarkWidth * static_cast<float>(marks_.size());
    days_->setInnerSize({std::max(marksWidth, days_->contentSize().width), days_->contentSize().height});
    // The first stage's rewards are filled in as a fallback; when the selected stage has a mark,
    // onClickDay replaces them straight away.
    if (!counts.empty()) refreshReward(counts.front());
    if (SignDayItem* mark = markOf(selected_)) onClickDay(mark);
    // Comes after the marks are placed, since the bar's length is measured from their positions.
    refreshProgress(count_);
}

void EventComponentMidAutumnAccumulateItem::refreshProgress(int count) {
    const sign::StageBar stage = sign::stageBar(midAutumn::stageCounts(stages_), count, midAutumn::kBarCap);
    const SignDayItem* lower = markOf(stage.lower);
    // The bar starts from the middle of the last mark reached, or from 0 if there is none. With
    // the second mark at 20 + 169 = 189, that is 189 + 84.5 = 273.5; in a view 845 wide, a
    // fraction of 0.5 adds 169 * 0.5, giving 358.
    const float start = lower ? lower->position().x + lower->contentSize().width / 2 : 0;
    const float width = start + days_->contentSize().width / kBarSteps * stage.fraction;
    // A count beyond every stage stops at the end of the bar; a sliced picture of no width is hidden.
    const float shown = std::clamp(width, 0.0f, days_->innerSize().width);
    bar_->setVisible(shown >= 1);
    bar_->setContentSize({shown, bar_->contentSize().height});
}

void EventComponentMidAutumnAccumulateItem::onClickDay(SignDayItem* mark) {
    for (SignDayItem* other : marks_) other->setSelect(other == mark);
    // The selection is stored before the rewards are refreshed, and it is the stage that claim
    // asks for.
    selected_ = mark->getDay();
    refreshReward(selected_);
    arrow_->setPositionX(days_->position().x + mark->position().x + kMarkMiddle);
}

EventComponentMidAutumnRewardIcon* EventComponentMidAutumnAccumulateItem::cellAt(std::size_t index) {
    // The index may be at most the number of cells: equal to it appends one, below it reuses one.
    // Anything greater would read past the end.
    if (index == cells_.size()) {
        auto* cell = create<EventComponentMidAutumnRewardIcon>();
        if (!cell) return nullptr;
        cellHolder_->addChild(cell);
        cells_.push_back(cell);
    }
    EventComponentMidAutumnRewardIcon* cell = cells_[index];
    cell->setPosition({kCellsLeft + kCellStep * static_cast<float>(index), kCellsY});
    // Reused cells are made transparent too, so the fade plays anew for every stage shown.
    cell->setOpacity(0);
    cell->runAction(fadeIn(kFadeSeconds));
    return cell;
}

void EventComponentMidAutumnAccumulateItem::refreshReward(int stage) {
    const bool claimed = claimed_.contains(stage);
    // With a count of 12, stage 10 can be claimed until it is in claimed_, while stage 15 can't
    // yet. Both of the other cases disable the button, and only its title tells them apart.
    const bool claimable = count_ >= stage && !claimed;
    claimButton_->setTouchEnabled(claimable);
    claimButton_->setBright(claimable);
    claimButton_->setTitleText(tr(claimed ? "sign_btn_already" : "sign_btn_getgift"));
    if (claimable) {
        lightStage(stage);
    } else {
        sweep_->stop();
    }

    std::size_t shown = 0;
    const auto show = [&](const auto& reward) {
        // The index advances only when a cell was obtained, so the cells in use stay contiguous
        // and the trimming below keeps exactly those.
        if (EventComponentMidAutumnRewardIcon* cell = cellAt(shown)) {
            cell->prepareShow(reward);
            ++shown;
        }
    };
    if (const MemAccumulateReward* rewards = stageOf(stage)) {
        // The order of these loops fixes the order of the cells, and so what getIconAtStep returns
        // for an index.
        for (const MemGood& goods : rewards->goodsList) show(goods);
        for (const MemStuff& stuff : rewards->armorStuffList) show(stuff);
        for (const MemUserArmorInfo& armour : rewards->armorList) show(armour);
        for (const MemHero& hero : rewards->heroList) show(hero);
    }
    while (cells_.size() > shown) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
}

EventComponentMidAutumnRewardIcon* EventComponentMidAutumnAccumulateItem::getIconAtStep(int index) const {
    return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index] : nullptr;
}

void EventComponentMidAutumnAccumulateItem::lightStage(int stage) {
    // The sweep belongs to the button and starts even when the stage has no mark; only the burst
    // needs one for its position.
    sweep_->start();
    const SignDayItem* mark = markOf(stage);
    if (!mark) return;
    burst_->setPosition({days_->position().x + mark->position().x + kMarkMiddle,
                         days_->position().y + mark->position().y - kBurstBelow});
    burst_->setVisible(true);
    burst_->setAnimation(0, kClip, false);
}

void EventComponentMidAutumnAccumulateItem::claim() {
    sweep_->stop();
    request(Event::GetAccumulateRewardRequest{.counts = selected_},
            [this](const Event::GetAccumulateRewardRespons& reply) {
                // The stage named in the reply is marked as claimed, not selected_, because the
                // player may tap another mark while the request is under way.
                claimed_.insert(reply.counts);
                refreshCounts();
            });
}

// ---- The block

EventComponentMidAutumnAccumulate::EventComponentMidAutumnAccumulate()
    : GameWidget("KarthaneUI/mid_autumn_event_treasure_rebate_pnl.json") {}

void EventComponentMidAutumnAccumulate::bind() {
    eventblocks::addBack(*this);
    top_ = child("img_top");
    content_ = child("pnl_content");
}

void EventComponentMidAutumnAccumulate::prepareShow(int count, const std::vector<MemAccumulateReward>& stages,
                                                    const std::string& claimed) {
    // Created once and kept, so later shows only refresh it. If creation fails, the block is left
    // as it was and the next show tries again.
    if (!item_) {
        item_ = create<EventComponentMidAutumnAccumulateItem>();
        if (!item_) return;
        content_->addChild(item_);
    }
    item_->setPosition({0, 0});
    content_->setContentSize(item_->contentSize());
    content_->setPosition({0, 0});
    // An item 400 high under a title of 60 makes a block of 460, with the title placed at 460. The
    // back is resized last, as it takes the block's new size.
    const float height = item_->contentSize().height + top_->contentSize().height;
    setContentSize({contentSize().width, height});
    top_->setPositionY(height);
    item_->prepareShow(count, stages, claimed);
    eventblocks::resizeBack(*this, contentSize());
}
