/*
 * Works out the sign-in's calendar positions, stage states, first selection, bar fraction and
 * toast text from plain values. The functions share no state and do not call one another, so each
 * result depends on its arguments alone.
 */
#include "features/events/sign/SignRules.h"

#include <algorithm>

namespace sign {
namespace {

constexpr int kWeek = 7;
constexpr float kCellWidth = 85;
constexpr float kCellHeight = 70;
constexpr float kFirstCellX = -253;
constexpr float kFirstCellY = 80;

}  // namespace

engine::Vec2 calendarCell(int day) {
    // Day 7 leaves no remainder and belongs in the last column. Day 8 opens the second row at
    // (-253, 10), and day 25 lands at (2, -130).
    const int column = day % kWeek == 0 ? kWeek : day % kWeek;
    const int row = (day - 1) / kWeek;
    return {static_cast<float>(column - 1) * kCellWidth + kFirstCellX,
            kFirstCellY - static_cast<float>(row) * kCellHeight};
}

SignDayItemState stageState(int stage, int signCount, const std::set<int>& collected) {
    if (signCount < stage) return SignDayItemState::NotReached;
    return collected.contains(stage) ? SignDayItemState::Collected : SignDayItemState::Collectable;
}

int firstSelection(const std::vector<int>& stages, const std::set<int>& collected) {
    const auto open = std::ranges::find_if(stages, [&](int stage) { return !collected.contains(stage); });
    if (open != stages.end()) return *open;
    return stages.empty() ? 0 : stages.front();
}

StageBar stageBar(const std::vector<int>& stages, int count, int cap) {
    StageBar bar;
    int upper = cap;
    for (int stage : stages) {
        if (stage <= count) bar.lower = std::max(bar.lower, stage);
        if (stage > count) upper = std::min(upper, stage);
    }
    // Stages 2, 5 and 10 with a count of 3 run from 2 to 5, which gives a third. Once stage 25 is
    // reached both ends are 25, and this test prevents a division by zero.
    if (upper - bar.lower >= 1)
        bar.fraction = static_cast<float>(count - bar.lower) / static_cast<float>(upper - bar.lower);
    return bar;
}

std::string rewardToast(const std::string& success, const std::vector<MemSignGood>& goods) {
    std::string text = success + " ";
    for (const MemSignGood& good : goods) text += good.name + "x" + std::to_string(good.count) + ",  ";
    if (text.size() > 1) text.resize(text.size() - 2);
    return text;
}

}  // namespace sign
