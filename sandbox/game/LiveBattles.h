/// Battles fought round by round: a march onto a defended city opens one, both lords command their groups before
/// each round's deadline, and anyone may watch until it ends.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

/// How long a round may be commanded.
inline constexpr Time kRoundSeconds = 30;
/// The wall's strength in a battle, for each of its levels.
inline constexpr int kWallHpPerLevel = 600;

/// Opens the battle of a march that has reached a city of another lord who has soldiers there. Returns null, and
/// leaves the march alone, when there is no such city or nobody defends it.
parts::battle::Live* openLiveBattle(Realm& realm, Player& attacker, March& march, Time now);
/// Opens a battle of two armies in the open field, with no march or city behind either; each side names its lord,
/// and its soldiers as they set out. A `cross` battle is fought under the cross-server battle's messages.
parts::battle::Live& openFieldBattle(Realm& realm, parts::battle::Side attack, parts::battle::Side resist, Time now,
                                     bool cross = false);
/// A new id for a battle, live or fought at once, that no other battle of the realm has.
int nextBattleId(Realm& realm);
/// Plays the rounds that are due: at their deadline, or once both sides have ended them. Returns whether any was.
bool runLiveBattles(Realm& realm, Time now);

/// The battle by its id, refused when there is none.
parts::battle::Live& liveBattle(Realm& realm, int battleId);
/// A lord's id in the battle's messages: his own, or the cross-server one.
int battleUid(const parts::battle::Live& battle, int uid);
/// The reply to "getBattleData", as the player sees it.
Json::Value describeLiveBattle(const Realm& realm, const parts::battle::Live& battle);

/// One kind's orders; refused unless the player commands a side that has that kind.
void orderGroup(parts::battle::Live& battle, const Player& player, int sid, int action, int target);
void orderAllGroups(parts::battle::Live& battle, const Player& player, int action);
/// The player has given his orders for the round; the round is played when the other side has too.
void endRound(Realm& realm, parts::battle::Live& battle, const Player& player, Time now);

/// A lord shares the battle with his alliance, once, in its first two rounds.
void shareBattle(parts::battle::Live& battle, const Player& player);

/// A watcher comes or goes; the lords are no watchers. Everyone in the battle hears the new count.
void watchBattle(Realm& realm, parts::battle::Live& battle, const Player& player, bool watching);

}  // namespace sandbox
