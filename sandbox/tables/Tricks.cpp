#include "sandbox/tables/Tricks.h"

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

using enum TrickTarget;

// Brisk enough to watch one run out while playing.
constexpr TrickKind kTricks[] = {
    {1, "Forced March", OwnCity, 2, 30 * kMinute, 1, 2, "Your troops march out twice as fast for a while."},
    {2, "War Drums", OwnCity, 3, 30 * kMinute, 2, 10, "Your soldiers fight harder for a while."},
    {3, "Full Granaries", OwnCity, 2, kHour, 3, 2, "The fields yield twice as much for a while."},
    {4, "Market Day", OwnCity, 2, kHour, 4, 20, "The city produces more for a while."},
    {5, "Open Gates", OwnCity, 4, 10 * kMinute, 5, 0, "Lets your troops march out under a siege."},
    {6, "Sow Discord", OtherCity, 3, 30 * kMinute, 6, 10, "Turns a city's people against their lord."},
    {7, "Poisoned Wells", OtherCity, 4, 30 * kMinute, 7, 10, "A city's soldiers fall sick for a while."},
    {8, "Burn the Stores", OtherCity, 4, 10 * kMinute, 8, 0, "No troop may march out of that city."},
    {9, "Sudden Strike", OtherCity, 6, 5 * kMinute, 9, 0, "Ends a city's peace at once."},
    {10, "Caltrops", EnemyTroop, 3, 10 * kMinute, 10, 30, "Slows a march that comes against you."},
    {11, "Swift Feet", OwnTroop, 2, 10 * kMinute, 11, 30, "Hastens one of your marches."},
    {12, "Turn Back", OwnTroop, 1, 0, 12, 0, "Brings one of your marches home at once."},
    {13, "Thick Fog", EnemyTroop, 3, 10 * kMinute, 13, 0, "Hides your city from a march that comes."},
};

}  // namespace

std::span<const TrickKind> trickKinds() {
    return kTricks;
}

const TrickKind& trickKind(int id) {
    return getBy(kTricks, &TrickKind::id, id, "stratagem");
}

}  // namespace sandbox
