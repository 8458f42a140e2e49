/*
 * Fills three blocks of an event detail: a header that follows the clock, a rule text that decides
 * its block's height, and a standing in one of two forms. The header keeps a copy of its event and
 * works out the state from the server's clock, both when it is filled and on a timer. The other
 * two blocks change when prepareShow is called. All three add their back in bind, and the rule
 * block resizes it once the text has been measured.
 */
#include "features/events/components/EventInfoBlocks.h"

#include "data/EventUtil.h"
#include "engine/widgets/Label.h"
#include "features/events/components/EventBlockBack.h"
#include "features/events/list/EventListRules.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr Color3 kUpcoming{255, 255, 255};
constexpr Color3 kRunning{54, 255, 0};
constexpr Color3 kEnded{255, 0, 0};

constexpr float kRuleLineSpacing = 8;
/// The room of the rule block around its text, of its panel, and the text's place above the block's bottom.
constexpr float kRuleBlockRoom = 170;
constexpr float kRulePanelRoom = 116;
constexpr float kRuleTextY = 45;
constexpr float kRuleCaptionAbove = 30;

constexpr const char* kSingle[] = {"img_back/lbl_rank_title", "img_back/lbl_rank"};
constexpr const char* kPair[] = {"img_back/lbl_rank_title_1", "img_back/lbl_rank_1", "img_back/lbl_rank_title_2",
                                 "img_back/lbl_rank_2"};

}  // namespace

// ---- Intro

EventComponentItemIntro::EventComponentItemIntro() : GameWidget("KarthaneUI/game_main_ui_event_item_in_detail.json") {}

void EventComponentItemIntro::bind() {
    eventblocks::addBack(*this);
    for (const char* part : {"img_back/img_title_back/lbl_title", "img_back/lbl_time_title", "img_back/lbl_time",
                             "img_back/img_title_back", "img_back/img_icon"})
        child(part);
    // An event can pass from upcoming to running to ended while the detail stays open, with no new
    // data to trigger a redraw, so the timer looks again.
    schedule("refresh", kRefreshSeconds, [this](float) { refresh(); });
}

// The copy comes first because refresh reads event_ and not the argument. Calling refresh here
// shows the new event's time at once instead of at the next tick.
void EventComponentItemIntro::prepareShow(const MemEventItem& event, EventEntranceType entrance) {
    event_ = event;
    const EventType type = event.type;
    setImage("img_back/img_icon", EventUtil::getItemEventIcon(type, entrance));
    setText("img_back/img_title_back/lbl_title", event.eventName);
    setImage("img_back/img_title_back", EventUtil::getItemTopImage(type));
    refresh();
}

void EventComponentItemIntro::refresh() {
    // One reading of the clock serves both the state and the seconds left, so the two cannot
    // disagree within a refresh.
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    const eventlist::EventState state = eventlist::rowState(event_, now);
    // An ended event sets just the time label. The caption is shown again for the other states,
    // which matters when the block is filled with a later event.
    setShown("img_back/lbl_time_title", state != eventlist::EventState::Ended);
    switch (state) {
        case eventlist::EventState::Upcoming:
            setText("img_back/lbl_time_title", tr("event_ui_event_time_title"));
            setTextColor("img_back/lbl_time_title", kUpcoming);
            setText("img_back/lbl_time", TimeUtil::formatTimeSecondsToDataTime(event_.starttime) + " - " +
                                             TimeUtil::formatTimeSecondsToDataTime(event_.endtime));
            setTextColor("img_back/lbl_time", kUpcoming);
            break;
        case eventlist::EventState::Running:
            setText("img_back/lbl_time_title", tr("event_ui_event_in_progress"));
            setTextColor("img_back/lbl_time_title", kRunning);
            setText("img_back/lbl_time",
                    TimeUtil::getDurationFullStringSeconds(eventlist::secondsLeft(event_, state, now)));
            setTextColor("img_back/lbl_time", kRunning);
            break;
        case eventlist::EventState::Ended:
            setText("img_back/lbl_time", tr("event_ui_event_ended"));
            setTextColor("img_back/lbl_time", kEnded);
            break;
    }
}

// ---- Rules

EventComponentRule::EventComponentRule() : GameWidget("KarthaneUI/game_main_ui_event_detail_group_rule.json") {}

void EventComponentRule::bind() {
    eventblocks::addBack(*this);
}

// Sizes come from the text's height plus fixed room, not from the previous size, so repeated calls
// do not add up. A text 200 high gives a block of 370, a panel of 316, the text at 245, the
// caption at 275 and the title band at 370. If the label or the panel is missing, nothing is
// changed.
void EventComponentRule::prepareShow(std::string_view rules) {
    auto* label = find<Label>("img_back/lbl_rule");
    auto* panel = find<Widget>("img_back");
    if (!label || !panel) return;
    // Markup and line spacing are set before the text is measured, since both affect its height.
    label->setMarkupEnabled(true);
    label->setLineSpacing(kRuleLineSpacing);
    // The width is read before the text goes in and given back with both sizes below, so just the
    // height follows the text.
    const float width = label->contentSize().width;
    label->setText(rules);
    label->setContentSize({width, 0});
    const float height = label->textSize().height;
    label->setContentSize({width, height});
    setContentSize({contentSize().width, height + kRuleBlockRoom});
    panel->setContentSize({panel->contentSize().width, height + kRulePanelRoom});
    if (auto* border = find<Widget>("img_back/img_border")) border->setContentSize(panel->contentSize());
    label->setPositionY(height + kRuleTextY);
    if (auto* caption = find<Widget>("img_back/lbl_rule_title"))
        caption->setPositionY(height + kRuleTextY + kRuleCaptionAbove);
    if (auto* band = find<Widget>("img_title_back")) band->setPositionY(height + kRuleBlockRoom);
    eventblocks::resizeBack(*this, contentSize());
}

// ---- Own rank

EventComponentMyRank::EventComponentMyRank() : GameWidget("KarthaneUI/game_main_ui_event_detail_group_my_rank.json") {}

void EventComponentMyRank::bind() {
    eventblocks::addBack(*this);
}

// The layout holds the labels of both forms, so each call sets both groups, and the form left by
// an earlier call disappears.
void EventComponentMyRank::showForm(bool pair) {
    for (const char* part : kSingle) setShown(part, !pair);
    for (const char* part : kPair) setShown(part, pair);
}

// Unlike the rank of the other form, this value is not tested: 0 is formatted as a number.
void EventComponentMyRank::prepareShow(std::string_view title, std::string_view caption, std::int64_t value) {
    showForm(false);
    setText("img_title_back/lbl_title", title);
    setText("img_back/lbl_rank_title", caption);
    setText("img_back/lbl_rank", StringUtil::formatIntWithComma(value));
}

void EventComponentMyRank::prepareShow(std::string_view title, std::string_view rankCaption, std::int64_t rank,
                                       std::string_view scoreCaption, std::int64_t score) {
    showForm(true);
    setText("img_title_back/lbl_title", title);
    setText("img_back/lbl_rank_title_1", rankCaption);
    setText("img_back/lbl_rank_1",
            rank > 0 ? StringUtil::formatIntWithComma(rank) : tr("union_joinunion_item_rank_no"));
    setText("img_back/lbl_rank_title_2", scoreCaption);
    setText("img_back/lbl_rank_2", StringUtil::formatIntWithComma(score));
}
