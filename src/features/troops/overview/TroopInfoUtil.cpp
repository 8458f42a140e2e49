/*
 * Turns a troop's order, state and place into the picture paths and two-line texts that the troop
 * overview shows, and collects grid ids for its mass actions. The functions keep no state here and
 * need no order of calls. An order or state without a case of its own still gets a picture path.
 */
#include "features/troops/overview/TroopInfoUtil.h"

#include <set>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/records/Troop.h"
#include "engine/text/Markup.h"

namespace TroopInfoUtil {
namespace {

constexpr std::string_view kFolder = "KarthaneUI/troopinfo_ui/";

std::string picture(std::string_view name) {
    return fmt::format("{}troopinfo_ui_{}.png", kFolder, name);
}

std::string coordinates(int tileId) {
    const TilePosition place = TilePosition::fromTileId(tileId);
    return fmt::format("({},{})", place.x, place.y);
}

}  // namespace

// Dispatch and Convene share one picture. Whatever has no case gets the occupy picture, so a newly
// added order would show as an occupation.
std::string getTroopTypeImage(StartTroopOrder task) {
    switch (task) {
        case StartTroopOrder::Transport: return picture("type_transport");
        case StartTroopOrder::Dispatch:
        case StartTroopOrder::Convene: return picture("type_dispatch");
        case StartTroopOrder::Scout: return picture("type_scout");
        case StartTroopOrder::Plunder: return picture("type_pillage");
        case StartTroopOrder::FightBack: return picture("type_fightback");
        case StartTroopOrder::Rebellion: return picture("type_rebellion");
        default: return picture("type_occupy");
    }
}

// isGather matters for Guard alone; in the other states it is ignored.
std::string getTroopStateImage(TroopState state, bool isGather) {
    switch (state) {
        case TroopState::March: return picture("state_forward");
        case TroopState::Back: return picture("state_back");
        case TroopState::InBattle: return picture("state_battle");
        case TroopState::Guard: return picture(isGather ? "state_gather" : "state_guard");
        default: return picture("state_wait");
    }
}

std::string getTroopLocationJumpStr(std::string_view name, int tileId) {
    return fmt::format("{}\n<font color='#4762a7'>{}</font>", engine::escapeMarkup(name), coordinates(tileId));
}

std::string getTroopLocationStr(std::string_view name, int tileId) {
    return fmt::format("{}\n{}", name, coordinates(tileId));
}

std::vector<int> fieldGridIds(const std::vector<MemReportTroop>& troops, bool gathering) {
    std::set<int> fields;
    for (const MemReportTroop& troop : troops) {
        // isGather is compared with 0 before it meets the bool, so a value of 2 also counts as
        // gathering. Two troops on one field leave a single id in the set.
        if ((troop.isGather != 0) == gathering) fields.insert(tileIdToWid(troop.targetcid));
    }
    return {fields.begin(), fields.end()};
}

}  // namespace TroopInfoUtil
