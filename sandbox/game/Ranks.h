/// The leaderboards: the realm's players, bots and lords, their alliances, heroes and cities, and the cards that their
/// rows open, which know the lords of the far provinces too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// Rows of a ranking on each page.
inline constexpr int kRankPageSize = 20;

/// Seeds the lords and alliances of the far provinces, unless the realm has them already.
void seedRivals(Realm& realm);

/// One page of the ranking `rankType`, with "page", "totalPage" and "rankList"; rows whose names hold `search` only,
/// when it is not empty. Refuses a ranking that there is not.
Json::Value describeRankPage(Realm& realm, const std::string& rankType, int page, const std::string& search = {});
/// The soldiers of all of a player's cities, as the leaderboards count his power.
int soldiersOf(const Player& player);
/// The place of `player`, or of his alliance, in a ranking of lords or alliances; 0 when he has none.
int placeIn(Realm& realm, const Player& player, const std::string& rankType);
/// The lord's place on the prestige board, which his card shows too; 0 when he is not on it.
int lordRank(Realm& realm, int uid);
/// The alliance's place on the prestige board, which its hall shows too; 0 for none.
int allianceRank(Realm& realm, int unionId);
/// The place of the lord or alliance of that name in the ranking; 0 when it is not on it.
int placeOfName(Realm& realm, const std::string& rankType, const std::string& name);

/// A player's card by uid or by name; none for a lord that there is not.
std::optional<Json::Value> describeLordDetail(Realm& realm, int uid);
std::optional<Json::Value> describeLordDetailByName(Realm& realm, const std::string& name);
/// How many lords of the realm have a nobility from `lowest` to `highest`.
int lordsOfNobility(Realm& realm, int lowest, int highest);
/// A hero's card by the id that the hero ranking gives; none for one that there is not.
std::optional<Json::Value> describeHeroDetail(Realm& realm, std::int64_t hid);
/// An alliance's card by id; none for one that there is not.
std::optional<Json::Value> describeAllianceDetail(Realm& realm, int unionId);
/// Whether the alliance is one of the far provinces, which takes no applications from here.
bool isFarAlliance(Realm& realm, int unionId);

}  // namespace sandbox
