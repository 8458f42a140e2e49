/*
 * Holds the reckoning behind the building windows, without touching a widget. needRows turns a
 * level's costs and conditions into rows for display; once shown, their state comes back as
 * RowState values, from which summarize tells what is missing and finishNowGold makes a price. The
 * other functions settle level limits, progress, tabs, order and texts. None of them keeps state
 * between calls, so each result depends on the arguments and, for texts, on the chosen language.
 */
#include "features/city/windows/BuildingRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "data/QueueProgress.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace buildingRules {
namespace {

constexpr int kTopLevel = 10;
/// The highest level of a resource field by the city's type, from type 1 on.
constexpr std::array kFieldTopLevels{12, 15, 18, 20};

/// The condition types that the server sends.
enum class ConditionType { Building = 0, Technology = 1, Paper = 2, Nobility = 3 };

// Ties a cost field of BuildingInfo to its name and kind through a member pointer. The order of
// the table below is the order of the rows on screen; people are added separately in amountRows.
struct AmountNeed {
    const char* name;
    double BuildingInfo::*need;
    NeedKind kind;
};
constexpr AmountNeed kAmountNeeds[] = {
    {"resource_name_food", &BuildingInfo::foodNeed, NeedKind::Food},
    {"resource_name_wood", &BuildingInfo::woodNeed, NeedKind::Wood},
    {"resource_name_stone", &BuildingInfo::rockNeed, NeedKind::Stone},
    {"resource_name_iron", &BuildingInfo::ironNeed, NeedKind::Iron},
    {"resource_name_gold", &BuildingInfo::goldNeed, NeedKind::Gold},
};

// Any kind outside the five goods gets the number of people, so ask only for kinds that are
// amounts.
int stockOf(const MemCityResource& stock, NeedKind kind) {
    switch (kind) {
        case NeedKind::Food: return saturatedInt(stock.food);
        case NeedKind::Wood: return saturatedInt(stock.wood);
        case NeedKind::Stone: return saturatedInt(stock.rock);
        case NeedKind::Iron: return saturatedInt(stock.iron);
        case NeedKind::Gold: return saturatedInt(stock.gold);
        default: return stock.people;
    }
}

// This range and the one in isResource rest on the order of NeedKind: a kind inserted between Gold
// and People would count as an amount.
bool isAmount(NeedKind kind) {
    return kind >= NeedKind::Gold && kind <= NeedKind::People;
}

bool isResource(NeedKind kind) {
    return kind >= NeedKind::Gold && kind <= NeedKind::Iron;
}

// A hard need is one that gold cannot replace. Amounts never are; paper is hard only under
// AllConditions; every other kind is hard in both modes.
bool isHard(NeedKind kind, HardNeeds hard) {
    return !isAmount(kind) && (hard == HardNeeds::AllConditions || kind != NeedKind::Paper);
}

// A rank outside 0 to 11 takes the name of rank 0, so -1 and 12 read alike.
std::string rankName(int rank) {
    constexpr int kHighestRank = 11;
    return trAt("rank_name", rank < 0 || rank > kHighestRank ? 0 : rank);
}

bool namesALevel(int conditionType) {
    return static_cast<ConditionType>(conditionType) == ConditionType::Building ||
           static_cast<ConditionType>(conditionType) == ConditionType::Technology;
}

}  // namespace

// City types count from 1 and the table from 0: a field in a city of type 3 reads entry 2 and may
// reach 18. Other buildings, and fields in a city of type 0 or 5, stop at 10.
int maxLevel(BuildingKind kind, int cityType) {
    const bool isField = kind >= BuildingKind::Farmland && kind <= BuildingKind::IronMine;
    if (!isField || cityType < 1 || cityType > static_cast<int>(kFieldTopLevels.size())) return kTopLevel;
    return kFieldTopLevels[static_cast<std::size_t>(cityType - 1)];
}

// A need of 0 gets no row, so a level that costs nothing yields an empty list.
std::vector<MemKTNeedItem> amountRows(const BuildingInfo& level, const MemCityResource& stock) {
    std::vector<MemKTNeedItem> rows;
    for (const AmountNeed& amount : kAmountNeeds) {
        const int need = saturatedInt(level.*amount.need);
        if (need > 0) rows.push_back({tr(amount.name), need, stockOf(stock, amount.kind), amount.kind});
    }
    if (level.peopleNeed > 0)
        rows.push_back({tr("resource_name_people"), level.peopleNeed, stock.people, NeedKind::People});
    return rows;
}

NeedKind needKindOfCondition(int conditionType) {
    switch (static_cast<ConditionType>(conditionType)) {
        case ConditionType::Building: return NeedKind::Building;
        case ConditionType::Technology: return NeedKind::Technology;
        case ConditionType::Paper: return NeedKind::Paper;
        case ConditionType::Nobility: return NeedKind::Nobility;
        // An unknown type passes as an amount. If unmet, it still blocks the plain upgrade through
        // allMet, but not the purchase at once.
        default: return NeedKind::Gold;
    }
}

// Whether the row is met comes from canUpgrade as it stands; the two numbers serve only as text
// and are not compared. For nobility they are ranks, shown by name.
MemKTNeedItem2 conditionRow(const UpgradeCondition& condition) {
    MemKTNeedItem2 row{.met = condition.canUpgrade, .kind = needKindOfCondition(condition.type)};
    if (static_cast<ConditionType>(condition.type) == ConditionType::Nobility) {
        row.name = tr("task_resource_item_type_nobility");
        row.needText = rankName(condition.upgradeNeedLevel);
        row.ownText = rankName(condition.currentOwn);
        return row;
    }
    // Buildings and technologies show levels, so their numbers get the level word in front; others
    // are plain counts.
    const std::string prefix = namesALevel(condition.type) ? tr("armyinfo_hero_txt_level") : std::string();
    row.name = condition.upgradeNeedName;
    row.needText = prefix + StringUtil::intToFormatString(condition.upgradeNeedLevel, 1);
    row.ownText = prefix + StringUtil::intToFormatString(condition.currentOwn, 1);
    return row;
}

NeedRows needRows(const BuildingInfo& level, const MemCityResource& stock) {
    NeedRows rows{.amounts = amountRows(level, stock)};
    for (const UpgradeCondition& condition : level.conditions) rows.conditions.push_back(conditionRow(condition));
    return rows;
}

// No rows at all means not met, so buttons stay off before the data arrives. For example, with
// wood short by 500 and paper unmet under PaperBuyable, allMet is false, hardMet stays true,
// paperMissing is true and resourceValue is the worth of 500 wood.
NeedSummary summarize(std::span<const RowState> rows, HardNeeds hard) {
    NeedSummary summary{.allMet = !rows.empty(), .hardMet = !rows.empty()};
    for (const RowState& row : rows) {
        if (!row.met) summary.allMet = false;
        if (!row.met && isHard(row.kind, hard)) summary.hardMet = false;
        if (row.kind == NeedKind::Paper && !row.met) summary.paperMissing = true;
        if (row.lack <= 0) continue;
        if (isResource(row.kind)) {
            // The cast holds only while NeedKind and ResourceType give the resources the same
            // numbers.
            summary.resourceValue = saturatedSum(
                summary.resourceValue,
                TimeUtil::getResourceValueByType(static_cast<ResourceType>(row.kind), static_cast<float>(row.lack)));
        } else if (row.kind == NeedKind::People || row.kind == NeedKind::FreePeople) {
            // Set rather than added up; amountRows makes at most one row for people.
            summary.missingPeople = row.lack;
        }
    }
    return summary;
}

// Adds the price of the time, of the missing goods and people, and of the paper if it is sold and
// missing. With 50 for the time and 30 for the goods that is 80, plus kPaperGold where it applies.
// The saturated sums keep a huge price from wrapping round.
int finishNowGold(double seconds, const NeedSummary& needs, bool sellsPaper) {
    const int forTime = TimeUtil::timeToFinishNowGold(static_cast<std::int64_t>(seconds));
    const int forNeeds = TimeUtil::goldCostByResourceAndPeople(needs.resourceValue, needs.missingPeople);
    const int forPaper = sellsPaper && needs.paperMissing ? kPaperGold : 0;
    return saturatedSum(saturatedSum(forTime, forNeeds), forPaper);
}

// Sets the time left until the present end against the original length. From 1000 to 1600, with
// the end now at 1500 and the clock at 1300, that is 200 left of 600. The result stays within 1
// and 100, so the bar is never quite empty.
float barPercent(std::int64_t start, std::int64_t originalEnd, std::int64_t end, double now) {
    constexpr double kLeast = 1;
    constexpr double kWhole = 100;
    const double length = difference(originalEnd, start);
    // Work without a length counts as complete, which also avoids dividing by zero.
    if (length <= 0) return kWhole;
    return static_cast<float>(std::clamp(progressPercent(static_cast<double>(end) - now, length), kLeast, kWhole));
}

// Level 0 gives the locked information tab, 1 to 4 the open one, and 5 or more the second tab.
OpeningTab openingTab(int level) {
    constexpr int kGrandLevel = 5;
    if (level >= kGrandLevel) return OpeningTab::Second;
    return level > 0 ? OpeningTab::Information : OpeningTab::InformationLocked;
}

// Moves the unavailable kinds to the end and keeps the order within both groups: with a and c
// unavailable, a, b, c, d becomes b, d, a, c.
std::vector<BuildingInfo> constructOrder(std::vector<BuildingInfo> kinds) {
    constexpr int kUnavailable = 2;
    std::stable_partition(kinds.begin(), kinds.end(),
                          [](const BuildingInfo& kind) { return kind.canUpgrade != kUnavailable; });
    return kinds;
}

std::vector<ConditionLine> conditionLines(const std::vector<UpgradeCondition>& conditions) {
    std::vector<ConditionLine> lines;
    for (const UpgradeCondition& condition : conditions) {
        std::string text = tr("army_tab_need") + " ";
        if (static_cast<ConditionType>(condition.type) == ConditionType::Nobility) {
            text += tr("task_resource_item_type_nobility") + " " + condition.upgradeNeedName;
        } else {
            text += condition.upgradeNeedName + " Lv." + std::to_string(condition.upgradeNeedLevel);
        }
        // Conditions that read the same give one line, and the first of them decides whether it
        // counts as met.
        const bool repeated = std::ranges::any_of(lines, [&](const ConditionLine& line) { return line.text == text; });
        if (!repeated) lines.push_back({std::move(text), condition.canUpgrade});
    }
    return lines;
}

// Turns each | into a line break and ties a number to the word before it, so that no line breaks
// between them. In "Output +5|Storage 200" the spaces before +5 and 200 become no-break spaces.
std::string shownDescription(std::string text) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    std::ranges::replace(text, '|', '\n');
    // The no-break space takes more than one byte in UTF-8, so the text grows during the loop.
    // Searching on from at + 1 is still right, because none of its bytes is a plain space.
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const bool sign = at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-');
        const std::size_t digit = at + (sign ? 2 : 1);
        // The cast is needed because isdigit is undefined for the negative values that bytes of
        // non-ASCII letters can have as char.
        if (digit < text.size() && std::isdigit(static_cast<unsigned char>(text[digit]))) {
            text.replace(at, 1, kNoBreakSpace);
        }
    }
    return text;
}

}  // namespace buildingRules
