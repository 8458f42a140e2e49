#include "features/troops/overview/TroopDetailRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/records/Troop.h"
#include "engine/text/Markup.h"
#include "util/LocalizationManager.h"

namespace troopDetail {
namespace {

constexpr std::int64_t kSecondsPerPercent = 864;
constexpr int kFullBar = 100;

}  // namespace

std::string placeText(std::string_view name, int tileId, int level) {
    std::string text = name.empty() ? tr("common_text_city") : engine::escapeMarkup(name);
    if (level >= 0) text += fmt::format(" (Lv.{})", level);
    const TilePosition place = TilePosition::fromTileId(tileId);
    return text + fmt::format(" <font color='#4762a7'>({}, {})</font>", place.x, place.y);
}

GatherView gatherView(std::int64_t elapsedSeconds) {
    const std::int64_t elapsed = std::max<std::int64_t>(elapsedSeconds, 0);
    const std::int64_t percent = std::clamp<std::int64_t>(elapsed / kSecondsPerPercent, 1, kFullBar);
    return {.percent = static_cast<int>(percent), .enough = elapsed >= kEnoughGatherSeconds};
}

Buttons buttons(bool mine, bool gathering, TroopState state, bool kickBackAllowed) {
    Buttons shown;
    if (gathering) {
        if (mine) shown.callBack = {.shown = true};
        if (!mine && kickBackAllowed) shown.kickBack = {.shown = true};
        return shown;
    }
    const bool returning = state == TroopState::Back;
    const ButtonView active{.shown = true, .usable = !returning, .returning = returning};
    if (mine) shown.callBack = active;
    if (!mine && kickBackAllowed) shown.kickBack = active;
    return shown;
}

bool gatherButtonShown(bool mine, bool gathering, TroopState state, bool kickBackAllowed) {
    return mine && !gathering && kickBackAllowed && state == TroopState::Guard;
}

bool trickExpired(const MemTroopTrick& trick, TroopState state, std::int64_t now) {
    switch (static_cast<TroopTrickId>(trick.trickId)) {
        case TroopTrickId::QuickReturn:
        case TroopTrickId::SpeedUp: return now >= trick.endTime;
        case TroopTrickId::LongMarch:
        case TroopTrickId::ReturnAfterAttack: return state == TroopState::Back;
    }
    return false;
}

bool trickShowsTimeLeft(int trickId) {
    const auto id = static_cast<TroopTrickId>(trickId);
    return id != TroopTrickId::LongMarch && id != TroopTrickId::ReturnAfterAttack;
}

}  // namespace troopDetail
