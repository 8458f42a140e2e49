#pragma once

#include <string>
#include <vector>

class BattleStrategyReplayDialog;
struct MemBattleMainInfo;
struct MemBattleResultSoldier;

/// The ways into the replays of battles, their log and their results.
namespace routes {

/// The replay of a stored battle report. `ownerUid` owns the report and `reportResult` is its result from his view
/// (0 a win, 1 a loss); an owner of 0 leaves the view to the watching player's side.
void showBattleReplay(int reportId, int battleId, int ownerUid = 0, int reportResult = 0, bool hidePositions = false);
/// The replay of a cross-server battle report; `viewOnly` for one shared in chat.
void showCrossBattleReplay(int reportId, int battleId, int ownerUid, int reportResult, bool viewOnly,
                           bool hidePositions);
/// The same, from the result of a live battle, whose result is from the attackers' view.
void showBattleReplayOfLiveResult(int reportId, int battleId, int result);
/// The whole log of the battle that the open battle screen plays.
void showBattleLog();

/// What the result screen is given at the end of a battle or its replay.
struct BattleResultInfo {
    bool viewOnly = false;
    int reportId = 0;
    int attackUid = 0;
    int resistUid = 0;
    /// From the attackers' view.
    int result = 0;
    std::string protocolType;
    /// The replay that has ended, which the result's replay button plays again; none for the tutorial.
    BattleStrategyReplayDialog* replay = nullptr;
};
/// Opened by the replay when its last round has played: no tap leads here.
void offerBattleResult(const BattleResultInfo& info, const MemBattleMainInfo& header,
                       const std::vector<MemBattleResultSoldier>& attack,
                       const std::vector<MemBattleResultSoldier>& resist,
                       const std::vector<MemBattleResultSoldier>& defences);

}  // namespace routes
