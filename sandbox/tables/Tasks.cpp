/*
 * Defines the tasks as data: each row joins a goal, made of a building kind, a level and a count,
 * to a reward of resources, gems and goods. Whether a goal is met is not decided here. Rows refer
 * to a group by its id and to reward goods by their id in the goods table, so a change there must
 * be carried over here.
 */
#include "sandbox/tables/Tasks.h"

namespace sandbox {
namespace {

using enum Bid;
// Three sizes of reward shared by the rows, so changing one alters every task that uses it.
constexpr Amounts kSmall{0, 1000, 1500, 1000, 500};
constexpr Amounts kMedium{500, 4000, 6000, 5000, 3000};
constexpr Amounts kLarge{3000, 20000, 30000, 25000, 15000};

// A task's second figure is one of these ids, not a position in the array.
constexpr TaskGroup kGroups[] = {
    {1, "City", "Raise a city worthy of your name."},
    {2, "Harvest", "Make the land provide."},
    {3, "Army", "Be ready for those who envy you."},
};

// The tutorial expects the first to be number 399, and to ask for a second house.
constexpr TaskKind kTasks[] = {
    {399, 1, "Room to Grow", "Build a second House", {House, 1}, 2, kSmall, 10, 67},
    {1, 2, "Daily Bread", "Build a Farm", {Farm, 1}, 1, kSmall, 0, 0},
    {2, 2, "Timber!", "Build a Lumber Mill", {LumberMill, 1}, 1, kSmall, 0, 0},
    {3, 2, "Solid Ground", "Build a Quarry", {Quarry, 1}, 1, kSmall, 0, 0},
    {4, 2, "Deep Veins", "Build an Iron Mine", {IronMine, 1}, 1, kSmall, 5, 67},
    {5, 1, "A Greater Seat", "Upgrade the Town Hall to level 2", {TownHall, 2}, 1, kMedium, 20, 68},
    {6, 1, "A Warm Hearth", "Build a Tavern", {Tavern, 1}, 1, kSmall, 0, 0},
    {7, 1, "Honoured Guests", "Build a Hall of Heroes", {HallOfHeroes, 1}, 1, kSmall, 5, 0},
    {8, 3, "The Art of War", "Build a Military School", {MilitarySchool, 1}, 1, kSmall, 0, 0},
    {9, 3, "To Arms", "Build a Barracks", {Barracks, 1}, 1, kMedium, 5, 71},
    {10, 3, "Safe and Sound", "Build the Wall", {Wall, 1}, 1, kMedium, 10, 0},
    {11, 1, "Higher Learning", "Build a College", {College, 1}, 1, kMedium, 0, 67},
    {12, 1, "Friends Abroad", "Build an Embassy", {Embassy, 1}, 1, kMedium, 0, 0},
    {13, 2, "Golden Fields", "Upgrade a Farm to level 4", {Farm, 4}, 1, kMedium, 0, 612},
    {14, 1, "A Thriving Town", "Upgrade the Town Hall to level 5", {TownHall, 5}, 1, kLarge, 50, 69},
    {15, 3, "Veterans", "Upgrade a Barracks to level 6", {Barracks, 6}, 1, kLarge, 20, 72},
    {16, 2, "Land of Plenty", "Upgrade a Farm to level 10", {Farm, 10}, 1, kLarge, 50, 612},
    {17, 3, "Unbreakable", "Upgrade the Wall to level 10", {Wall, 10}, 1, kLarge, 100, 43},
    {18, 1, "Seat of Learning", "Upgrade the College to level 10", {College, 10}, 1, kLarge, 100, 70},
};

}  // namespace

// The order of the rows carries meaning, so do not sort them by `tid`: 399 would move from first
// to last. A zero for `money` or `gid` means that the reward has none, as in "Daily Bread".
std::span<const TaskKind> taskKinds() {
    return kTasks;
}

std::span<const TaskGroup> taskGroups() {
    return kGroups;
}

}  // namespace sandbox
