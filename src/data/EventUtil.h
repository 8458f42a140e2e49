#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/kinds/Events.h"
#include "data/records/Event.h"

/// The list from which an event was opened.
enum class EventEntranceType { None = 0, EventList = 1, AnniversaryList = 2 };

/// What the event button of the main screen shows.
struct MainEventShow {
    enum class State { Running = 0, Coming = 1, Over = 2, None = 3 };

    State state = State::None;
    /// The next end while running, the next start while coming, else 0.
    std::int64_t time = 0;

    bool operator==(const MainEventShow&) const = default;
};

/// Pictures and times of the game's events.
class EventUtil {
public:
    static std::string getItemTopImage(EventType type);
    static std::string getItemEventIcon(EventType type, EventEntranceType entrance);
    /// 0 gold, 1 kills, 2 score; else empty.
    static std::string getEventScoreRewardIcon(int kind);

    /// Whether the offer for a first purchase is still open.
    static bool showFirstTopup() { return showFirstTopup_; }
    static void setShowFirstTopup(bool show) { showFirstTopup_ = show; }

    static void sortEventItemByStartTime(std::vector<MemMainEventStartEndInfo>& events);
    static void sortEventItemByEndTimeTime(std::vector<MemMainEventStartEndInfo>& events);
    /// The most urgent of `events` at `now`: a running one before one to come, the sooner first.
    static MainEventShow getMainEventShow(const std::vector<MemMainEventStartEndInfo>& events, std::int64_t now);

private:
    static inline bool showFirstTopup_ = false;
};
