/*
 * Works out, on plain values, what a technology's next level needs and costs and how its detail
 * presents this. The results feed each other: needRows pairs the demands with the city's stock,
 * summarize reduces these rows to two flags and one lack value, and finishNowGold prices that
 * value together with the time. Nothing is stored between calls, so the caller can repeat them as
 * the stock changes.
 */
#include "features/cityadmin/college/CollegeRules.h"

#include <algorithm>
#include <cmath>

#include "data/QueueProgress.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

namespace college {

std::vector<MemKTNeedItem> needRows(const MemCollegeTech& tech, const MemCityResource& stock) {
    struct Need {
        const char* name;
        int need;
        float own;
        NeedKind kind;
    };
    const Need needs[] = {
        {"resource_name_food", tech.foodNeed, stock.food, NeedKind::Food},
        {"resource_name_wood", tech.woodNeed, stock.wood, NeedKind::Wood},
        {"resource_name_stone", tech.rockNeed, stock.rock, NeedKind::Stone},
        {"resource_name_iron", tech.ironNeed, stock.iron, NeedKind::Iron},
        {"resource_name_gold", tech.goldNeed, stock.gold, NeedKind::Gold},
    };
    std::vector<MemKTNeedItem> rows;
    for (const Need& need : needs) {
        if (need.need <= 0) continue;
        // The stock is a fraction and is cut to whole units, so 99.9 in stock counts as 99 and
        // misses a need of 100 by 1.
        rows.push_back(
            {.name = tr(need.name), .need = need.need, .own = static_cast<int>(need.own), .kind = need.kind});
    }
    return rows;
}

NeedSummary summarize(const std::vector<MemKTNeedItem>& rows) {
    NeedSummary summary{.allMet = !rows.empty(), .canFinishNow = !rows.empty()};
    for (const MemKTNeedItem& row : rows) {
        // A need of 500 with 350 in stock lacks 150, which is turned into the common value and
        // added. A surplus is skipped, so plenty of one resource never makes up for another.
        const int lack = row.need - row.own;
        if (lack <= 0) continue;
        summary.allMet = false;
        summary.lackValue += TimeUtil::getResourceValueByType(static_cast<ResourceType>(row.kind), lack);
    }
    return summary;
}

int finishNowGold(int upgradeTime, int lackValue) {
    return TimeUtil::timeToFinishNowGold(upgradeTime) + TimeUtil::goldCostByResourceAndPeople(lackValue, 0);
}

int studyPercent(double remaining, std::int64_t span) {
    if (span <= 0) return 100;
    const double percent = progressPercent(remaining, static_cast<double>(span));
    // The fraction is cut off, then kept within 1 and 100: 0.4 gives 1 and 57.9 gives 57.
    return std::clamp(static_cast<int>(percent), 1, 100);
}

double researchLeft(std::int64_t end, double now) {
    return static_cast<double>(end) - now;
}

bool conditionsMet(const MemCollegeTech& tech) {
    return std::ranges::all_of(tech.conditions, &MemBarrackArmyCondition::canUpgrade);
}

std::vector<ConditionLine> conditionLines(const MemCollegeTech& tech) {
    std::vector<ConditionLine> lines;
    const auto add = [&](const MemBarrackArmyCondition& condition) {
        std::string text =
            tr("army_tab_need") + " " + condition.upgradeNeedName + " Lv." + std::to_string(condition.upgradeNeedLevel);
        // Lines count as the same when their text is the same; the first one stays, with its own
        // met flag.
        const bool seen = std::ranges::any_of(lines, [&](const ConditionLine& line) { return line.text == text; });
        if (!seen) lines.push_back({std::move(text), condition.canUpgrade});
    };
    for (const MemBarrackArmyCondition& condition : tech.conditions) {
        // With a shared level of 3, level 3 still lists all prerequisites, while level 4 lists the
        // first one marked collegeBuilding and stops.
        if (tech.level <= tech.sharelevel) {
            add(condition);
        } else if (condition.collegeBuilding) {
            add(condition);
            break;
        }
    }
    return lines;
}

}  // namespace college
