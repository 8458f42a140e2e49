/// The marches of other lords against the player and the wars, as the player is told of them.
#pragma once

#include <deque>
#include <optional>

#include "sandbox/game/Player.h"

namespace sandbox {

/// A hostile march is still listed this long after it arrived.
inline constexpr Time kHostileLingers = 10 * 60;

/// What the watchtower tells of the march: the less the higher `viewLevel` is not, the rest left empty or 0.
Json::Value describeHostile(const parts::troops::Hostile& march);
/// The marches still under way or just arrived.
Json::Value describeHostiles(const Player& player);
/// The push that raises the alarm for it.
Json::Value hostilePush(const parts::troops::Hostile& march);
/// The alarms of the marches still under way, as the login tells them, so that a client that comes back warns of
/// what it heard of before.
Json::Value describeAlerts(const Player& player);
/// The march of another lord comes no more: it leaves the list, and the player at a client hears that it turned back.
void callOffHostile(Player& player, int marchId, int targetCid);
/// A war in the record that both sides get, "my" being the side that declared it.
Json::Value describeWar(const Player& player, const parts::troops::War& war);

/// A declared war counts down this long, and is then under way this long.
inline constexpr Time kWarCountdown = 10 * kMinute;
inline constexpr Time kWarLasts = 24 * kHour;
/// The lord declares war on another: both keep it, a lord at a client hears of it, and when its countdown is over
/// each may scout, plunder and occupy the other's cities. Refused against an ally, and while a war between them goes
/// on.
void declareWar(Player& declarer, Player& target, Time now);
/// The wars whose countdown is over are under way, and the lords at a client hear of it; returns whether any was.
bool enterWars(std::deque<Player>& lords, Time now);
/// The war of the player with another lord as it stands at `now`, under way once its countdown is over; none when
/// there is none or it is over.
std::optional<parts::troops::War> warWith(const Player& player, int otherUid, Time now);

}  // namespace sandbox
