#pragma once

#include <string>

/// What the cross-server battle shows of its reports and troops: the banner and the result line of a report by its
/// kind and result, and the name of a troop's task.
namespace cross_battle {

/// The kinds of the battle's reports, 41 to 53.
enum class CrossBattleReportType {
    Scout = 41,
    Station = 42,
    Move = 43,
    Invade = 44,
    Return = 45,
    Defend = 46,
    CallBack = 47,
    Scouted = 51,
    Plunder = 52,
    Plundered = 53
};

/// The picture at the top of a report.
std::string reportBanner(int kind, int result);
/// The report's result in words, or empty when its kind tells none.
std::string reportResultText(int kind, int result);
/// A troop's task as the rows of troops name it: attacks and dispatches in words, any other by its number.
std::string troopTaskName(int task);

}  // namespace cross_battle
