#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Event.h"

/// What the event list decides from the events and the server clock, without a screen.
namespace eventlist {

enum class EventState { Upcoming, Running, Ended };

/// What a row shows: an event is running from its start until just before its end.
EventState rowState(const MemEventItem& event, std::int64_t now);

struct OrderedEvents {
    std::vector<MemEventItem> events;
    int running = 0;
};

/// Running, then upcoming, then ended events, each group in the server's order. The list counts an event that
/// stands exactly at its end as running, though its row already says it ended.
OrderedEvents orderEvents(const std::vector<MemEventItem>& events, std::int64_t now);

/// "Running    3/7".
std::string countText(const std::string& caption, int running, std::size_t total);

/// The seconds a row counts down to, never below zero.
std::int64_t secondsLeft(const MemEventItem& event, EventState state, std::int64_t now);

}  // namespace eventlist
