#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Event.h"

/// The "type" of a game event. 5, 8 to 17 and 21 to 26 are all stages of the kingdom's road.
enum class EventType {
    Boss = 1,
    SoldierKill = 3,
    NewKing = 4,
    KingdomRoad = 5,
    Gift = 6,
    SoldierKillUnion = 7,
    Nobility = 31,
    ForceRank = 32,
    WarPrestigeRank = 33,
    CaptureHero = 100,
    CaptureLegendHero = 101,
    PvpUnionRank = 1001,
    Pay = 1101,
    CollectLetters = 1102,
    Treasure = 1103,
    Beer = 1104,
    BlackExchange = 1105,
    MidAutumnExchange = 1106,
    AchieveDaily = 1107,
    AchieveWorld = 1108,
    ShareAndReceive = 1110,
};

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
    static MainEventShow getMainEventShow();

private:
    static inline bool showFirstTopup_ = false;
};
