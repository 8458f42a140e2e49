#pragma once

/// The player's state (`MemUser::state`), as the server sends it. A number outside these is kept as it came.
enum class UserState {
    Normal = 0,
    /// The first week after founding: nobody may attack the player, and attacking breaks it.
    NewcomerProtection = 1,
    /// A peace shield bought or used as goods; the server sends 7 for a shield taken while one still ran.
    Shield = 2,
    /// An account that has not founded its lord yet.
    WithoutRole = 3,
    ShieldAgain = 7,
    /// The national war holds the player's cities.
    NationalWar = 8,
};

/// Under a peace shield of either number.
constexpr bool underShield(UserState state) {
    return state == UserState::Shield || state == UserState::ShieldAgain;
}
