/*
 * Decides each event's state, the order of the list, the count caption and the seconds left from
 * the events and a time passed in, with no clock or state of its own.
 */
#include "features/events/list/EventListRules.h"

#include <algorithm>

namespace eventlist {

EventState rowState(const MemEventItem& event, std::int64_t now) {
    if (now < event.starttime) return EventState::Upcoming;
    if (now < event.endtime) return EventState::Running;
    return EventState::Ended;
}

OrderedEvents orderEvents(const std::vector<MemEventItem>& events, std::int64_t now) {
    std::vector<MemEventItem> running;
    std::vector<MemEventItem> upcoming;
    std::vector<MemEventItem> ended;
    for (const MemEventItem& event : events) {
        // For an event from 100 to 200, time 100 counts as running here and in rowState. At 200
        // this function still counts it as running, while rowState gives ended.
        if (event.starttime > now) {
            upcoming.push_back(event);
        } else if (event.endtime >= now) {
            running.push_back(event);
        } else {
            ended.push_back(event);
        }
    }
    OrderedEvents ordered{.events = std::move(running), .running = 0};
    // Taken before the other groups are appended, while the size is still that of the running
    // group alone.
    ordered.running = static_cast<int>(ordered.events.size());
    ordered.events.insert(ordered.events.end(), upcoming.begin(), upcoming.end());
    ordered.events.insert(ordered.events.end(), ended.begin(), ended.end());
    return ordered;
}

std::string countText(const std::string& caption, int running, std::size_t total) {
    return caption + "    " + std::to_string(running) + "/" + std::to_string(total);
}

std::int64_t secondsLeft(const MemEventItem& event, EventState state, std::int64_t now) {
    const std::int64_t target = state == EventState::Upcoming ? event.starttime : event.endtime;
    // A target already past gives 0 instead of a negative duration.
    return std::max<std::int64_t>(0, target - now);
}

}  // namespace eventlist
