#pragma once

#include <string>
#include <vector>

#include "data/Nobility.h"
#include "data/records/Nobility.h"

/// What the nobility screen decides from plain values: the pictures and names of salary rewards, where a reward sits
/// in its grid, the pictures of a rank's tile in the list, and the text of the salary's toast.
namespace nobility {

/// The highest rank that is earned; above it the king's panel shows in place of the next rank.
inline constexpr int kHighestEarned = 10;
/// At or below this rank the list starts at its bottom, where the low ranks are.
inline constexpr int kLowRanks = 5;
inline constexpr int kRewardColumns = 4;

/// A reward's icon and name; both empty for a type that salaries do not pay.
struct RewardLook {
    std::string icon;
    std::string name;
};
RewardLook rewardLook(int type);

/// The lower left corner of reward `index` in a panel `panelHeight` high, four to a row from the top.
struct GridPlace {
    float x;
    float y;
};
GridPlace rewardPlace(int index, float itemWidth, float itemHeight, float panelHeight);

/// The icon of a rank; a rank that there is not shows the lowest one's.
std::string rankIcon(int rank);

/// The look of a rank's tile in the list while the player holds `current`.
struct TileLook {
    std::string iconBack;  ///< empty: hidden
    int iconBackZ;
    std::string nameBack;  ///< empty: hidden
    std::string upgrade;   ///< empty: hidden
    float nameY;
    bool grey;
};
TileLook tileLook(int rank, int current);

/// "You received: Gold x1000  Gems x20\nFood x5000", two rewards to a line.
std::string salaryToast(const std::vector<MemNobilityRewardInfo>& rewards);

}  // namespace nobility
