// Live battles: their data, the lords' orders for the round, its end, and the watchers (game/LiveBattles.h).

#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/replies/BattleControl.h"

namespace sandbox {
namespace {

using parts::battle::Live;

/// The battle that the request names, and which kind of battle it must be.
template <bool Cross>
Live& named(Call& call) {
    Live& battle = liveBattle(call.realm, call.number("battleId"));
    // A battle of the other kind is answered as though it did not exist, so each table of replies
    // reaches only its own battles.
    require(battle.cross == Cross, Code::NotFound, "There is no such battle.");
    return battle;
}

/// Orders are for the round that is commanded, which the client names by the rounds played.
template <bool Cross>
Live& commanded(Call& call) {
    Live& battle = named<Cross>(call);
    // An order that arrives late is refused rather than applied to the next round: one sent for
    // round 3 fails once the battle stands at 4.
    require(call.number("round") == battle.round, Code::NotAllowed, "That round is over.");
    return battle;
}

template <bool Cross>
Json::Value getBattleData(Call& call) {
    // Uses `named` and not `commanded`, so the data can be fetched without naming the round.
    return describeLiveBattle(call.realm, named<Cross>(call));
}

template <bool Cross>
Json::Value setSoldierTactics(Call& call) {
    Live& battle = commanded<Cross>(call);
    const int sid = call.number("stype");
    const int action = call.number("soldierAction");
    const int target = call.number("target");
    orderGroup(battle, call.player(), sid, action, target);
    // The reply repeats the order as it was sent, once orderGroup has taken it.
    return object({{"battleId", battle.battleId},
                   {"round", battle.round},
                   {"stype", sid},
                   {"soldierAction", action},
                   {"target", target}});
}

template <bool Cross>
Json::Value setAllSoldierNextStepTactics(Call& call) {
    Live& battle = commanded<Cross>(call);
    const int action = call.number("soldierAction");
    orderAllGroups(battle, call.player(), action);
    return object({{"battleId", battle.battleId}, {"round", battle.round}, {"soldierAction", action}});
}

/// The three lists go together, one kind at a time; a kind that cannot be ordered refuses the whole.
template <bool Cross>
Json::Value setAllSoldierNextStepDiffrentTactics(Call& call) {
    Live& battle = commanded<Cross>(call);
    const std::vector<int> sids = call.numbers("stypes");
    const std::vector<int> actions = call.numbers("actions");
    const std::vector<int> targets = call.numbers("targets");
    require(sids.size() == actions.size() && sids.size() == targets.size(), Code::BadRequest,
            "The lists differ in length.");
    // The orders are tried on a copy, which replaces the battle only after the last has been
    // accepted. If the third of five is refused, the first two leave no trace in the battle
    // itself.
    Live changed = battle;
    for (std::size_t i = 0; i < sids.size(); ++i) orderGroup(changed, call.player(), sids[i], actions[i], targets[i]);
    battle = std::move(changed);
    return object({{"battleId", battle.battleId},
                   {"round", battle.round},
                   {"stypes", joined(sids)},
                   {"actions", joined(actions)},
                   {"targets", joined(targets)}});
}

/// The orders sent with the end are the lord's last word for the round.
template <bool Cross>
Json::Value endCurrentRoundCommand(Call& call) {
    Live& battle = commanded<Cross>(call);
    // Kept before endRound, which may change the battle's round; the reply has to name the round
    // that the lord ended.
    const int round = battle.round;
    const std::vector<int> sids = call.numbers("stypes");
    const std::vector<int> actions = call.numbers("actions");
    const std::vector<int> targets = call.numbers("targets");
    // Lists of unequal length are passed over here, not refused as in
    // setAllSoldierNextStepDiffrentTactics, and the round is ended all the same. Three empty lists
    // simply give no orders. The orders go straight into the battle, without a copy.
    if (sids.size() == actions.size() && sids.size() == targets.size()) {
        for (std::size_t i = 0; i < sids.size(); ++i)
            orderGroup(battle, call.player(), sids[i], actions[i], targets[i]);
    }
    endRound(call.realm, battle, call.player(), call.now);
    return object({{"battleId", battle.battleId}, {"round", round}});
}

template <bool Cross>
Json::Value enterBattleByObserver(Call& call) {
    Live& battle = named<Cross>(call);
    // The last argument tells entering (true) from leaving (false). The observers are counted
    // after this call, so the reply shows the number as it leaves it.
    watchBattle(call.realm, battle, call.player(), true);
    return object({{"battleId", battle.battleId}, {"totalObserver", static_cast<int>(battle.observers.size())}});
}

// Finds the battle with liveBattle directly and does not compare `cross`, so it needs no variant
// for each kind.
Json::Value leaveBattleByObserver(Call& call) {
    watchBattle(call.realm, liveBattle(call.realm, call.number("battleId")), call.player(), false);
    return object();
}

// Builds one table for each kind of battle: the names are the same, but every templated handler is
// bound to that kind.
template <bool Cross>
Replies repliesOf() {
    Replies replies{
        {"getBattleData", getBattleData<Cross>},
        {"setSoldierTactics", setSoldierTactics<Cross>},
        {"setAllSoldierNextStepTactics", setAllSoldierNextStepTactics<Cross>},
        {"setAllSoldierNextStepDiffrentTactics", setAllSoldierNextStepDiffrentTactics<Cross>},
        {"endCurrentRoundCommand", endCurrentRoundCommand<Cross>},
        {"enterBattleByObserver", enterBattleByObserver<Cross>},
    };
    // Only the table of the battles that are not `cross` has this name.
    if (!Cross) replies.push_back({"leaveBattleByObserver", leaveBattleByObserver});
    return replies;
}

}  // namespace

// Turns the flag, known only at run time, into the template argument that the handlers need at
// compile time.
Replies battleControlReplies(bool cross) {
    return cross ? repliesOf<true>() : repliesOf<false>();
}

Replies repliesOfBattle() {
    return battleControlReplies(false);
}

}  // namespace sandbox
