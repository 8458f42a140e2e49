/*
 * Keeps the ladder of ranks from 0 to the king's 11. One table, indexed by rank, supplies the
 * salary, the requirements and the screen that shows both. Salary and promotion go by the rank
 * held in `user.nobility`; a running medal raises just the rank that `realNobility` reports. A
 * salary is paid at most once a server day, which the stored day number of the last payment
 * ensures.
 */
#include "sandbox/game/Nobility.h"

#include <algorithm>
#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Snapshot.h"

namespace sandbox {
namespace {

// The type numbers under which the reward lists name the three currencies. `paySalary` adds to the
// fields directly, so a currency added here must be added there too.
constexpr int kGold = 5;
constexpr int kFood = 1;
constexpr int kGems = 7;

/// What a rank asks of the lord who rises to it, and what it pays each day.
struct RankTerms {
    // Prestige and heroes are thresholds, not a price: rising in rank takes neither away.
    int prestige;
    int heroes;
    int gold;
    int food;
    int gems;
};
// The row's position is the rank. A missing row at the end would still compile and be filled with
// zeros, making that rank ask and pay nothing.
constexpr std::array<RankTerms, kKingRank + 1> kRanks{{
    {0, 0, 0, 0, 0},
    {1'000, 1, 500, 2'000, 5},
    {3'000, 1, 1'000, 4'000, 10},
    {8'000, 1, 2'000, 8'000, 15},
    {20'000, 1, 4'000, 12'000, 20},
    {45'000, 1, 6'000, 18'000, 30},
    {90'000, 2, 9'000, 25'000, 40},
    {160'000, 3, 12'000, 35'000, 50},
    {260'000, 4, 16'000, 50'000, 60},
    {400'000, 5, 20'000, 70'000, 80},
    {600'000, 6, 25'000, 90'000, 100},
    {1'000'000, 8, 40'000, 150'000, 200},
}};

struct Medal {
    int gid;
    int rank;
};
constexpr Medal kMedals[] = {{117, 4}, {124, 6}};

// Keeps table lookups in range: -1 becomes 0 and 12 becomes 11. The nobility screen relies on this
// when it asks for the salary after the king's, and gets the king's again.
int clampedRank(int rank) {
    return std::clamp(rank, 0, kKingRank);
}

Json::Value salaryOf(int rank) {
    const RankTerms& terms = kRanks[static_cast<std::size_t>(clampedRank(rank))];
    Json::Value list = array();
    // Amounts of zero are left out, so rank 0 has an empty list.
    for (const auto& [type, count] : {std::pair{kGold, terms.gold}, {kFood, terms.food}, {kGems, terms.gems}}) {
        if (count > 0) list.append(object({{"type", type}, {"count", count}}));
    }
    return list;
}

Json::Value requirementsOf(const Player& player, int rank) {
    const RankTerms& terms = kRanks[static_cast<std::size_t>(clampedRank(rank))];
    const auto row = [](const char* name, int goal, int owned) {
        return object({{"name", name}, {"content", name}, {"goalCount", goal}, {"ownerCount", owned}, {"reduce", 0}});
    };
    return array({row("Prestige", terms.prestige, player.user.prestige),
                  row("Heroes", terms.heroes, static_cast<int>(player.heroes.size()))});
}

// Tests the same two figures that `requirementsOf` shows; a new requirement belongs in both.
// Exactly reaching a threshold is enough.
bool meets(const Player& player, int rank) {
    const RankTerms& terms = kRanks[static_cast<std::size_t>(clampedRank(rank))];
    return player.user.prestige >= terms.prestige && std::ssize(player.heroes) >= terms.heroes;
}

bool salaryDue(const Player& player) {
    // Rank 0 never has a salary due. Whoever is paid and then promoted on the same day waits until
    // the next day for the higher salary.
    return player.user.nobility > 0 && player.parts.player.salaryDay != player.now / kDay;
}

}  // namespace

Json::Value describeNobility(int rank) {
    const int held = clampedRank(rank);
    // The cities rise with the rank: one at rank 0, four at rank 3. `sarary` carries the gold
    // alone; the full salary is in the reward lists.
    return object({{"id", held},
                   {"name", nobilityName(held)},
                   {"cityCount", held + 1},
                   {"sarary", kRanks[static_cast<std::size_t>(held)].gold},
                   {"tid", held}});
}

int medalRank(int gid) {
    return getBy(kMedals, &Medal::gid, gid, "medal").rank;
}

int realNobility(const Player& player) {
    const int medal = player.parts.shop.medal;
    const bool running = medal != 0 && medalEndOf(player, medal) != 0;
    // The medal lends a rank but never lowers one: medal 117 lifts rank 2 to 4 and leaves rank 5
    // as it is.
    return std::max(player.user.nobility, running ? medalRank(medal) : 0);
}

Json::Value describeNobilityState(const Player& player) {
    const int rank = clampedRank(player.user.nobility);
    Json::Value state = object({{"nobilityInfo", describeNobility(rank)},
                                {"realNobilityInfo", describeNobility(realNobility(player))},
                                {"rewardList", salaryOf(rank)},
                                {"nextRewardList", salaryOf(rank + 1)},
                                {"kingRewardList", salaryOf(kKingRank)},
                                {"requireList", rank < kKingRank ? requirementsOf(player, rank + 1) : array()},
                                {"couldGetReward", salaryDue(player)}});
    // Left out at the king's rank, which has nothing above it.
    if (rank < kKingRank) state["nextNobility"] = describeNobility(rank + 1);
    const int medal = player.parts.shop.medal;
    if (const Time end = medal != 0 ? medalEndOf(player, medal) : 0; end != 0) {
        state["nobilityBuffer"] = object({{"id", medal}, {"gid", medal}, {"endtime", static_cast<Json::Int64>(end)}});
    }
    return state;
}

void paySalary(Player& player) {
    require(salaryDue(player), Code::NotAllowed, "Today's salary has been paid.");
    // Goes by the rank held, so a medal does not raise the pay. Gold and food go to the current
    // city, gems to the account.
    const RankTerms& terms = kRanks[static_cast<std::size_t>(clampedRank(player.user.nobility))];
    player.city.stock.gold += terms.gold;
    player.city.stock.food += terms.food;
    player.user.money += terms.gems;
    player.parts.player.salaryDay = player.now / kDay;
}

void raiseNobility(Player& player) {
    // From rank 9 the next is 10, which can be earned; from rank 10 it is 11, which is refused
    // whatever the player has.
    const int next = player.user.nobility + 1;
    // The crown is not earned: it goes with the capital.
    require(next < kKingRank, Code::NotAllowed, "There is no higher rank to earn.");
    require(meets(player, next), Code::ConditionsNotMet, "You do not yet meet the requirements of the next rank.");
    player.user.nobility = next;
}

}  // namespace sandbox
