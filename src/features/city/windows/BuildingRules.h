#pragma once

/// The rules behind the building windows, as free functions of plain values: how high a building goes, what the next
/// level needs and what is short, what finishing at once costs, how far work has come, and which tab a window opens on.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Building.h"
#include "data/records/City.h"
#include "ui/widgets/KTNeedItem.h"

namespace buildingRules {

/// The highest level of a kind. The resource fields go higher in cities of a richer type.
int maxLevel(BuildingKind kind, int cityType);

/// The need rows of a level: resources and people first, then the conditions.
struct NeedRows {
    std::vector<MemKTNeedItem> amounts;
    std::vector<MemKTNeedItem2> conditions;
};
/// Every need above 0, in the order food, wood, stone, iron, gold, people, owned amounts from the city's stock.
std::vector<MemKTNeedItem> amountRows(const BuildingInfo& level, const MemCityResource& stock);
NeedKind needKindOfCondition(int conditionType);
/// A condition in words: "Level 5", or a rank's name for the nobility.
MemKTNeedItem2 conditionRow(const UpgradeCondition& condition);
NeedRows needRows(const BuildingInfo& level, const MemCityResource& stock);

/// What one shown need row says.
struct RowState {
    NeedKind kind{};
    bool met = false;
    /// What is short, or 0 and less.
    int lack = 0;
};

/// Which rows a gold purchase cannot make up for. The upgrade window lets gold buy a missing paper.
enum class HardNeeds { PaperBuyable, AllConditions };

struct NeedSummary {
    /// At least one row, and all met.
    bool allMet = false;
    /// At least one row, and every row that gold cannot buy is met.
    bool hardMet = false;
    /// The missing resources in the common value that gold buys.
    int resourceValue = 0;
    int missingPeople = 0;
    bool paperMissing = false;
};
NeedSummary summarize(std::span<const RowState> rows, HardNeeds hard);

/// The gold added for a missing paper, which only the upgrade window sells.
inline constexpr int kPaperGold = 850;
/// The gold to have the work done at once, for what is short as well.
int finishNowGold(double seconds, const NeedSummary& needs, bool sellsPaper);

/// How far work has come, in percent from 1 to 100. Work without a length counts as done.
float barPercent(std::int64_t start, std::int64_t originalEnd, std::int64_t end, double now);

/// Where a window of a kind with tabs of its own opens: on its first tab, with the others locked before the building
/// stands, or on its second once the building is grand enough.
enum class OpeningTab { InformationLocked, Information, Second };
OpeningTab openingTab(int level);

/// The order of the construction list: what can be built or is only short of conditions first, then what cannot be
/// built at all, each in the server's order.
std::vector<BuildingInfo> constructOrder(std::vector<BuildingInfo> kinds);
/// One line for each distinct condition of a construction, and whether it is met.
struct ConditionLine {
    std::string text;
    bool met = false;
};
std::vector<ConditionLine> conditionLines(const std::vector<UpgradeCondition>& conditions);

/// The description of a level as shown: its "|" are line breaks, and a number never wraps away from the word before it.
std::string shownDescription(std::string text);

}  // namespace buildingRules
