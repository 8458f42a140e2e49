#pragma once

/// The codes of events and rewards on the wire. A value read from the server may be none of those named here.

/// The red packets' ranking: of those who shared them, or of those who received them.
enum class RankType { Share = 0, Receive = 1 };

/// The "type" of a game event (`MemEventItem::type`). 5, 8 to 17 and 21 to 26 are all stages of the kingdom's road.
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
