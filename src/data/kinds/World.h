#pragma once

/// The codes of the world map and the cross-server map on the wire. A value read from the server may be none of those
/// named here.

/// The kinds of a tile of the world map (`MemWorldGridInfo::type`), as the map's blocks send them.
enum class TileKind {
    City = 0,
    Ground = 1,
    Hill = 2,
    Forest = 3,
    Grass = 4,
    IronPeak = 5,
    Lake = 6,
    Swamp = 7,
    Boss = 99
};

/// The kinds of a city on the world map (`MemWorldCityInfo::type`).
enum class CityType { Player = 0, County = 1, Shire = 2, Province = 3, Capital = 4 };

/// The kinds of a tile of the cross-server map (`MemCrossGridInfo::type`, `MemCrossMapStrongPointInfo::type`): its
/// numbers are not those of the world map.
enum class CrossTileType {
    City = 0,
    Plain = 1,
    Hill = 2,
    Hillside = 3,
    Lake = 4,
    Stone = 5,
    Sea = 6,
    Forest = 7,
    County = 11,
    Shire = 12,
    Province = 13,
    Capital = 14,
    Camp = 60
};

/// What a city on the world map is to the player (`MemWorldCityInfo::flag`), as the server sends it and as a war
/// between the two rewrites it.
enum class CityRelation {
    Own = 0,
    /// A city of the player's alliance.
    Allied = 1,
    /// A city of an alliance friendly to the player's.
    FriendlyAlliance = 2,
    Neutral = 3,
    Enemy = 4,
    /// A town of the system, or the barbarians'.
    System = 5,
    /// A war between the player and the owner runs.
    WarEntered = 6,
    /// A war between the player and the owner is declared and has not begun.
    WarDeclared = 8,
};
