#pragma once

/// The sub-scenes of the game scene. Each feature declares the way into its own in its routes, and switching between
/// them goes through `ViewController`.
enum class SubSceneType {
    City = 1,
    CreateRole = 2,
    Logon = 3,
    Loading = 4,
    CityLost = 6,
    Unpack = 7,
    Download = 8,
    Test = 9
};
