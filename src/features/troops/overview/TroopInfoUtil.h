#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"

struct MemReportTroop;

/// The troop overview's pictures and place texts, and the fields that its mass actions name.
namespace TroopInfoUtil {

std::string getTroopTypeImage(StartTroopOrder task);
std::string getTroopStateImage(TroopState state, bool isGather);
/// A place's name over its coordinates, which are tinted as a link. The name is escaped for the markup label.
std::string getTroopLocationJumpStr(std::string_view name, int tileId);
/// The same as plain text.
std::string getTroopLocationStr(std::string_view name, int tileId);
/// The grid ids of the fields where the troops stay, each once and in ascending order: of those that gather, or of
/// those that do not.
std::vector<int> fieldGridIds(const std::vector<MemReportTroop>& troops, bool gathering);

}  // namespace TroopInfoUtil
