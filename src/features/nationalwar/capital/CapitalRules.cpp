/*
 * Works out the layout, texts and choices of the capital's screens from plain values, without
 * touching a widget. Grid heights and item positions come in pairs: a position is measured down
 * from the height its partner returns, so both must use the same row length and step.
 */
#include "features/nationalwar/capital/CapitalRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "data/NationalWarUtil.h"
#include "data/Nobility.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace capital {
namespace {

// These two match the values that `nationalWar::officerClass` returns and must change along with
// them.
constexpr int kFavourClass = 2;
constexpr int kPenaltyClass = 3;

constexpr int kTilesARow = 4;
constexpr float kTileStepX = 145;
constexpr float kTileStepY = 60;
constexpr float kMemberRow = 43;
constexpr std::size_t kLeastMemberRows = 5;
constexpr float kLogRow = 140;
constexpr float kLogView = 606;
constexpr int kIconsARow = 5;
constexpr float kIconStep = 110;
constexpr float kIconHeight = 90;
constexpr float kLeastGrid = 200;
constexpr int kOfficesARow = 3;

}  // namespace

bool listsOffice(NationalWarRomaOfficerType tab, int officepos) {
    const int kind = nationalWar::officerClass(officepos);
    return (tab == NationalWarRomaOfficerType::Favour && kind == kFavourClass) ||
           (tab == NationalWarRomaOfficerType::Penalty && kind == kPenaltyClass);
}

bool isWarOn(std::int64_t now, std::int64_t start, std::int64_t end) {
    return start < now && now < end;
}

// Index 5 with a top of 120 is column 1 of row 1, which gives {145, 60}.
engine::Vec2 soldierTileAt(int index, float top) {
    return {static_cast<float>(index % kTilesARow) * kTileStepX,
            top - static_cast<float>(index / kTilesARow) * kTileStepY};
}

float memberListHeight(std::size_t members) {
    return kMemberRow * static_cast<float>(std::max(members, kLeastMemberRows));
}

// Four logs need 560 and get the view's 606; five get 700.
float logListHeight(std::size_t logs) {
    return std::max(kLogRow * static_cast<float>(logs), kLogView);
}

float rewardGridHeight(std::size_t icons) {
    // Counts the rows after the first, as `kIconHeight` covers that one: 11 icons give 2, and a
    // height of 310. Zero is tested apart because the unsigned subtraction would wrap around.
    const int rows = icons == 0 ? 0 : static_cast<int>((icons - 1) / kIconsARow);
    return std::max(static_cast<float>(rows) * kIconStep + kIconHeight, kLeastGrid);
}

// In a grid 310 high, index 7 is column 2 of row 1 and lands at {220, 110}.
engine::Vec2 rewardIconAt(int index, float gridHeight) {
    return {static_cast<float>(index % kIconsARow) * kIconStep,
            gridHeight - kIconHeight - static_cast<float>(index / kIconsARow) * kIconStep};
}

float officeGridHeight(std::size_t items, float viewHeight, float itemHeight) {
    if (items == 0) return viewHeight;
    // Rounds up so that a part-filled row gets its full height: 7 items make 3 rows.
    const auto rows = static_cast<float>((items + kOfficesARow - 1) / kOfficesARow);
    return std::max(viewHeight, rows * itemHeight);
}

// Centres each item in its third of the width. In a grid of 600 by 300 with items of 180 by 100,
// index 4 lands at {210, 100}.
engine::Vec2 officeItemAt(int index, engine::Size grid, engine::Size item) {
    const float column = grid.width / kOfficesARow;
    return {static_cast<float>(index % kOfficesARow) * column + (column - item.width) * 0.5f,
            grid.height - static_cast<float>(index / kOfficesARow + 1) * item.height};
}

// The test also keeps the division from a zero base. Both scores become floats first, so 25 over
// 10 shows as 2.5 and not 2.
std::string occupySpeedText(int oriUnitScore, int unitScore) {
    if (oriUnitScore < 1) return " ";
    return tr("national_war_part_state_occupy_speed") + "   X" +
           StringUtil::floatToString(static_cast<float>(unitScore) / static_cast<float>(oriUnitScore), 1);
}

std::string battleResultText(int res) {
    if (res == 0) return tr("mail_report_txt_result_battle_win");
    if (res == 1) return tr("mail_report_txt_result_battle_lose");
    return tr("ui_battlereplay_message_battle_draw");
}

// A draw shares the picture of a defeat here, although `battleResultText` words them differently.
std::string battleResultTag(int res) {
    return res == 0 ? "KarthaneUI/union_ui/union_ui_event_item_tag_1.png"
                    : "KarthaneUI/union_ui/union_ui_event_item_tag_2.png";
}

std::string versusText(const std::string& tag, const std::string& name) {
    return "VS  [" + tag + "]" + name;
}

void select(std::map<int, int>& selection, int soldierId, int count) {
    if (count > 0) {
        selection[soldierId] = count;
    } else {
        selection.erase(soldierId);
    }
}

// A highest of 0 means none chosen, and the rank then stands. With a highest of 5, choosing 8
// stores 5.
void FavourRange::chooseLowest(int rank) {
    lowest = rank;
    if (highest > 0 && highest < lowest) lowest = highest;
}

// Choosing 5 over a lowest of 8 brings the lowest down to 5; a lowest of 3 stays.
void FavourRange::chooseHighest(int rank) {
    highest = rank;
    if (highest > 0 && highest < lowest) lowest = highest;
}

int FavourRange::lowestOffered() const {
    return highest > 0 ? highest : nobility::kHighest;
}

std::optional<int> favourShare(int gold, int people) {
    // Whole division drops the remainder: 10,000 among 3 gives 3,333 each.
    if (people <= 0) return std::nullopt;
    return gold / people;
}

}  // namespace capital
