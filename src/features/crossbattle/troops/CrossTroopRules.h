#pragma once

/// The rules of the cross-server troops' screens, as plain functions of their records and the time.

#include <cstdint>
#include <string>

#include "data/records/CrossBattle.h"

namespace crossTroops {

/// "(x, y)" of a tile id.
std::string positionText(int tileId);
/// The name, or "City" when it is empty, and the position.
std::string placeText(const std::string& name, int tileId);
/// The tile id of a grid id in block-major digits.
int tileOfGrid(int gridId);

/// How far a leg has come, 0 to 100: full when it has no length.
int legPercent(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, double now);

/// What a progress row shows of a troop. Every text is set, so that a row that showed another troop keeps nothing of
/// it.
struct RowTexts {
    std::string state;
    std::string extra;
    std::string time;
    bool speedUp = false;
    int percent = 0;
    /// The bar of a stationed troop, else that of a moving one.
    bool stationedBar = false;
};
RowTexts rowTexts(const MemCrossBattleTroopInfo& troop, double now);
/// A battle of the troop that the player may command.
bool isCommandable(const MemCrossBattleTroopInfo& troop);

/// The whole soldiers of a troop.
int soldierTotal(const IntMap& soldiers);
/// Rows of three cells that a troop's soldier kinds take in the picker.
int soldierRows(int kinds);

/// "#3 Name": the server's number within its realm and the player's name.
std::string cardName(int serverId, const std::string& name);

/// The player's own slot of a strong point: his uid on his server.
bool isOwnSlot(const MemCrossBattleStrongPointTroopInfo& slot, int uid, const std::string& serverId);

}  // namespace crossTroops
