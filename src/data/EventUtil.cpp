/*
 * Picks event pictures from fixed tables and decides which event the main screen's button shows.
 * An event's type number selects one row of looks, and the image getters put its parts into a file
 * path. For the button, each event is reduced to a state and a time at the given moment, and the
 * smallest pair wins, so the order of the list does not matter. These functions read no clock: the
 * caller passes `now`, in the same unit as the event times.
 */
#include "data/EventUtil.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "util/LookUp.h"

namespace {

struct EventLook {
    const char* band = "green";
    const char* icon = "5";
    /// Set for the events whose icon depends on the list that shows them.
    const char* anniversaryIcon = nullptr;
};

/// By event type.
constexpr std::pair<int, EventLook> kLooks[] = {
    {1, {"red", "3"}},
    {2, {"red", "3"}},
    {3, {"red", "3"}},
    {4, {"green", "4"}},
    {6, {"yellow", "6"}},
    {7, {"purpele", "3"}},
    {8, {"green", "8"}},
    {9, {"green", "9"}},
    {10, {"green", "10"}},
    {11, {"green", "11"}},
    {12, {"green", "12"}},
    {14, {"green", "14"}},
    {15, {"green", "9"}},
    {16, {"green", "16"}},
    {17, {"green", "23", "olympic_2"}},
    {21, {"green", "22", "olympic_7"}},
    {26, {"red", "21", "olympic_6"}},
    {31, {"green", "nobility"}},
    {32, {"green", "force_rank"}},
    {33, {"green", "war_prestige"}},
    {100, {"red", "9"}},
    {101, {"red", "9"}},
    {1001, {"red", "3"}},
    {1101, {"red", "17", "olympic_5"}},
    {1102, {"red", "18"}},
    {1103, {"red", "19"}},
    {1104, {"red", "20"}},
    {1105, {"green", "olympic_3"}},
    {1106, {"red", "19"}},
    {1107, {"red", "easter_daily"}},
    {1108, {"red", "easter_world"}},
    {1110, {"red", "share_and_receive"}},
};

EventLook lookOf(EventType type) {
    return lookUp(kLooks, static_cast<int>(type));
}

// Type 17 shows all three outcomes: "23" from the event list, "olympic_2" from the anniversary
// list and the default "5" from `None`. For a look without an anniversary icon the entrance makes
// no difference.
const char* iconName(const EventLook& look, EventEntranceType entrance) {
    if (!look.anniversaryIcon || entrance == EventEntranceType::EventList) return look.icon;
    return entrance == EventEntranceType::AnniversaryList ? look.anniversaryIcon : EventLook{}.icon;
}

// Both ends count as running. With a start of 100 and an end of 200, 99 is coming, 100 and 200 are
// running, and 201 is over.
MainEventShow showOf(const MemMainEventStartEndInfo& event, std::int64_t now) {
    if (now < event.starttime) return {MainEventShow::State::Coming, event.starttime};
    if (now > event.endtime) return {MainEventShow::State::Over, 0};
    return {MainEventShow::State::Running, event.endtime};
}

}  // namespace

std::string EventUtil::getItemTopImage(EventType type) {
    return fmt::format("KarthaneUI/event_ui/event_ui_item_top_{}.png", lookOf(type).band);
}

std::string EventUtil::getItemEventIcon(EventType type, EventEntranceType entrance) {
    return fmt::format("KarthaneUI/event_ui/event_ui_item_icon_{}.png", iconName(lookOf(type), entrance));
}

std::string EventUtil::getEventScoreRewardIcon(int kind) {
    constexpr std::pair<int, const char*> kIcons[] = {
        {0, "KarthaneUI/event_ui/event_ui_score_icon_gold.png"},
        {1, "KarthaneUI/event_ui/event_ui_score_icon_kill.png"},
        {2, "KarthaneUI/event_ui/event_ui_score_icon_score.png"},
    };
    return lookUp(kIcons, kind, "");
}

// Stable, so events with the same start keep the order they came in.
void EventUtil::sortEventItemByStartTime(std::vector<MemMainEventStartEndInfo>& events) {
    std::ranges::stable_sort(events, {}, &MemMainEventStartEndInfo::starttime);
}

void EventUtil::sortEventItemByEndTimeTime(std::vector<MemMainEventStartEndInfo>& events) {
    std::ranges::stable_sort(events, {}, &MemMainEventStartEndInfo::endtime);
}

MainEventShow EventUtil::getMainEventShow(const std::vector<MemMainEventStartEndInfo>& events, std::int64_t now) {
    MainEventShow mostUrgent;
    for (const MemMainEventStartEndInfo& event : events) {
        const MainEventShow show = showOf(event, now);
        // The state compares first, by its enum number, then the time. One running until 500 beats
        // one running until 900, and both beat one still to come. The initial `None` is the
        // highest state, so it survives only when the list is empty.
        if (std::tie(show.state, show.time) < std::tie(mostUrgent.state, mostUrgent.time)) mostUrgent = show;
    }
    return mostUrgent;
}
