/*
 * Turns a cross-server troop's record and the current time into the texts, percentages and checks
 * that its screens show. rowTexts is the centre: it builds the place, the time left and the
 * percentage through the smaller functions, then adjusts them by the troop's state. The remaining
 * functions count soldiers, lay out picker rows and identify players and their slots. Nothing here
 * keeps state: the time comes in as an argument, so the same record and time give the same row in
 * the same language.
 */
#include "features/crossbattle/troops/CrossTroopRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/QueueProgress.h"
#include "data/TilePosition.h"
#include "features/crossbattle/CrossBattleUtil.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace crossTroops {
namespace {

constexpr int kFull = 100;
constexpr int kCellsInRow = 3;
constexpr int kServersOfRealm = 10000;
constexpr const char* kStationedTime = " ";

/// A marching row names the cross-server orders by the battle's own names, and any other as a move, so that no
/// label of another troop stays behind.
std::string crossTaskName(StartTroopOrder task) {
    switch (task) {
        case StartTroopOrder::Plunder:
        case StartTroopOrder::Occupy:
        case StartTroopOrder::Convene: return cross_battle::troopTaskName(static_cast<int>(task));
        default: return tr("cross_troop_task_move");
    }
}

/// The name of a returning troop's order: a hunt is named by what it hunted.
std::string returningTaskName(StartTroopOrder task) {
    switch (task) {
        case StartTroopOrder::Monster: return tr("world_queue_info_name_attack_monster");
        case StartTroopOrder::Boss: return tr("world_queue_info_name_attack_boss");
        default: return StringUtil::getTroopTaskString(task);
    }
}

// An end time of 0 or less means there is nothing to count down, which gives the blank text. An
// end already passed counts as 0. The fraction is cut off last: an end of 1000 at 940.5 leaves
// 59.5 and shows 59 seconds.
std::string timeLeft(const MemCrossBattleTroopInfo& troop, double now) {
    if (troop.endtime <= 0) return kStationedTime;
    const double left = std::max(0.0, static_cast<double>(troop.endtime) - now);
    return TimeUtil::getDurationStringSeconds(static_cast<std::int64_t>(left));
}

}  // namespace

std::string positionText(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return fmt::format("({}, {})", tile.x, tile.y);
}

std::string placeText(const std::string& name, int tileId) {
    return (name.empty() ? tr("common_text_city") : name) + " " + positionText(tileId);
}

int tileOfGrid(int gridId) {
    return TilePosition::fromGridId(gridId).tileId();
}

int legPercent(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, double now) {
    // The span is measured to the planned end, while the time left below is measured to the
    // current end, so the two may differ when the end has moved.
    const double span = static_cast<double>(plannedEnd) - static_cast<double>(start);
    if (span <= 0) return kFull;
    // The value is brought into int's range before the clamp, since casting a double that does not
    // fit an int is undefined.
    return std::clamp(saturatedInt(progressPercent(static_cast<double>(end) - now, span)), 0, kFull);
}

RowTexts rowTexts(const MemCrossBattleTroopInfo& troop, double now) {
    const std::string place = placeText(troop.targetcity, troop.targetcid);
    // Time and percentage are first worked out as for a moving troop; the stationed case below
    // overwrites both.
    RowTexts texts{.state = StringUtil::getTroopStateString(troop.state),
                   .time = timeLeft(troop, now),
                   .percent = legPercent(troop.starttime, troop.endtime, troop.originalEndtime, now)};
    switch (troop.state) {
        case TroopState::March:
            texts.extra = crossTaskName(troop.task) + " " + place;
            texts.speedUp = true;
            break;
        case TroopState::Back:
            texts.extra = returningTaskName(troop.task) + " " + place;
            texts.speedUp = true;
            break;
        case TroopState::WaitBattle: texts.extra = tr("progress_text_waiting_battle"); break;
        case TroopState::InBattle: texts.extra = place; break;
        // An unlisted state is shown like a guarding troop: full bar, blank time and no speed-up.
        case TroopState::Guard:
        default:
            texts.extra = place;
            texts.time = kStationedTime;
            texts.percent = kFull;
            texts.stationedBar = true;
            break;
    }
    return texts;
}

bool isCommandable(const MemCrossBattleTroopInfo& troop) {
    return troop.state == TroopState::InBattle && troop.battleOperation != 0;
}

int soldierTotal(const IntMap& soldiers) {
    int total = 0;
    // A negative count adds nothing, and the sum stops at the limit instead of wrapping: 5, -2 and
    // 7 give 12.
    for (const auto& [kind, count] : soldiers) total = saturatedSum(total, std::max(count, 0));
    return total;
}

int soldierRows(int kinds) {
    // Rounds up without adding to kinds first, so a huge count cannot overflow: 3 kinds take 1
    // row, 4 take 2 and 7 take 3.
    return kinds <= 0 ? 0 : (kinds - 1) / kCellsInRow + 1;
}

std::string cardName(int serverId, const std::string& name) {
    // Server 10003 is shown as #3.
    return fmt::format("#{} {}", serverId % kServersOfRealm, name);
}

bool isOwnSlot(const MemCrossBattleStrongPointTroopInfo& slot, int uid, const std::string& serverId) {
    // The ids are compared as text, so a serverId that is not a number simply fails to match
    // instead of needing a parse.
    return slot.uid == uid && std::to_string(slot.serverId) == serverId;
}

}  // namespace crossTroops
