#pragma once

/// The enumerations that the server and all features share. Their numbers are fixed by the protocol, and a value read
/// from the server may be none of those named here.

/// The twenty kinds of building. Where a name is not what a player calls the building, a comment says what it is.
enum class BuildingKind {
    None = 0,
    Farmland = 1,
    LumberMill = 2,
    Quarry = 3,
    IronMine = 4,
    House = 5,
    Government = 6,
    College = 7,
    SchoolField = 8,  // the military school
    Barrack = 9,
    Hotel = 10,
    Office = 11,        // the recruit hall
    HongluTemple = 12,  // the embassy
    Market = 13,
    BlackSmith = 14,
    WarHouse = 15,  // the workshop
    Stable = 16,
    Barn = 17,  // the warehouse
    Inn = 18,
    Tower = 19,
    Wall = 20,
};
inline constexpr int kBuildingKindCount = 20;

constexpr bool isKnownKind(BuildingKind kind) {
    return kind >= BuildingKind::Farmland && kind <= BuildingKind::Wall;
}

enum class ResourceType {
    None = -1,
    /// The city's coin, not the premium currency.
    Gold = 0,
    Food = 1,
    Wood = 2,
    Stone = 3,
    Iron = 4,
    // Only in rewards and names.
    CityGold = 5,
    People = 6,
    Prestige = 8,
    HeroBookStuff = 999800,
    Spin = 999900,
    HalloweenSpin = 1000001,
};
/// Gold to iron: what a city stores and a march carries.
inline constexpr int kResourceCount = 5;

/// What an action can need. The first five are numbered as resources are.
enum class NeedKind {
    Gold = 0,
    Food = 1,
    Wood = 2,
    Stone = 3,
    Iron = 4,
    People = 5,
    Building = 6,
    Technology = 7,
    Paper = 8,
    FreePeople = 9,
    WallSpace = 10,
    BuyNow = 11,
    Nobility = 12,
};

/// A soldier id ("sid") of the first tier is its type; the ids of higher tiers map onto the same twelve.
enum class SoldierType {
    Worker = 1,
    Militia = 2,
    Scout = 3,
    Spearman = 4,
    Mauler = 5,
    Archer = 6,
    Hussar = 7,
    IronCavalry = 8,
    Baggage = 9,
    Ballista = 10,
    Aries = 11,
    Catapult = 12,
};
inline constexpr int kSoldierTypeCount = 12;

enum class DefenceType { Trap = 1, Barricade = 2, Tower = 3, RollingLog = 4, Stone = 5 };

/// What a building's builders are doing: nothing, raising it a level (or building it), or taking it down one.
enum class BuildingState { Idle = 0, Upgrading = 1, Demolishing = 2 };

/// As sent when a queue is completed.
enum class QueueKind { Barracks = 1, Defence = 2, Building = 3, Research = 4, Troop = 5, Wounded = 7, Escape = 8 };

/// What a march is sent to do: its "task".
enum class StartTroopOrder {
    Transport = 0,
    Dispatch = 1,
    Scout = 2,
    Plunder = 3,
    Occupy = 4,
    FightBack = 5,
    Rebellion = 6,
    Boss = 99,
    Monster = 100,
    Convene = 101,
    Occupation = 102,
};

enum class TroopState { March = 0, Back = 1, WaitBattle = 2, InBattle = 3, Guard = 4 };

enum class EquipmentColorType { White = 1, Green = 2, Blue = 3, Purple = 4, Orange = 5 };

enum class ChatChannelType {
    World = 0,
    Union = 1,
    Private = 2,
    Group = 3,
    CrossServer = 4,
    /// A group room's own input, and the player's group messages until they are confirmed.
    GroupInput = 5,
};

/// The grounds of the city scene.
enum class CitySceneType { InCity = 1, OutCity = 2, World = 3, CrossBattle = 4 };
