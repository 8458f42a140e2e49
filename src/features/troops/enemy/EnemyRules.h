#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Troop.h"
#include "data/records/Union.h"

/// What the intelligence on the enemy's marches and wars decides from the records alone.
namespace enemyRules {

/// What the server withholds is shown so.
inline constexpr const char* kUnknown = "????";

/// The sentence of a hostile march: its text key and the values of its placeholders, which grow with the watch level.
struct Message {
    std::string key;
    std::vector<std::string> arguments;
};
/// `targetPrefix` comes before the name of a city, not of a field.
Message troopMessage(const MemEnemyReportTroop& march, std::int64_t now, const std::string& targetPrefix);

/// The wars under way first, then those declared, each in the order given; wars of any other state are left out.
std::vector<MemDeclareWar> listedWars(const std::vector<MemDeclareWar>& wars);

/// The other side of a war, as the player sees it: its lord and "[tag] alliance", or "--" without one.
struct WarSide {
    std::string user;
    std::string alliance;
};
WarSide otherSide(const MemDeclareWar& war, int playerUid);

/// The number at the start of a typed threshold: after blanks, a sign and digits; 0 when there is none or it is
/// negative, and the largest threshold for one too long.
int readThreshold(const std::string& typed);

}  // namespace enemyRules
