#pragma once

/// The college's rules on plain values: what a technology's next level needs, what finishing it at once costs, how far
/// a research has come, and which prerequisites its detail lists.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Technic.h"
#include "ui/widgets/KTNeedItem.h"

namespace college {

/// A technology goes no higher.
inline constexpr int kTopLevel = 10;

/// The resources that the next level needs, food, wood, stone, iron and silver, each only when it needs some.
std::vector<MemKTNeedItem> needRows(const MemCollegeTech& tech, const MemCityResource& stock);

struct NeedSummary {
    /// At least one row, and all met.
    bool allMet = false;
    /// At least one row: gold buys whatever resource is short, so nothing else can block the finish.
    bool canFinishNow = false;
    /// What is short, in the common value that gold buys.
    int lackValue = 0;
};
NeedSummary summarize(const std::vector<MemKTNeedItem>& rows);

/// The gold that studies the next level at once, buying what is short.
int finishNowGold(int upgradeTime, int lackValue);

/// How far a research of `span` seconds has come with `remaining` left, in whole percent from 1 to 100. A span of 0
/// counts as done.
int studyPercent(double remaining, std::int64_t span);

/// The seconds left of a research that ends at `end`, from the exact time `now` (server seconds with their fraction):
/// a countdown shows them cut to whole seconds.
double researchLeft(std::int64_t end, double now);

/// Whether every prerequisite is met; none counts as met.
bool conditionsMet(const MemCollegeTech& tech);

/// One prerequisite line of the detail, and whether it is met.
struct ConditionLine {
    std::string text;
    bool met = false;
};
/// Up to the shared level every prerequisite is listed, beyond it only the first on the college; each line once.
std::vector<ConditionLine> conditionLines(const MemCollegeTech& tech);

}  // namespace college
