/*
 * Holds the table of stratagems, looks one up by id and turns one into the JSON that the client
 * reads. What `strength` measures depends on the stratagem: Forced March has 2 for twice as fast,
 * Turn Back 60 for seconds, and Caltrops 30 for percent. Code that applies a stratagem must
 * therefore know its id before it uses the figure.
 */
#include "sandbox/tables/Tricks.h"

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

using enum TrickTarget;

// Brisk enough to watch one run out while playing.
constexpr TrickKind kTricks[] = {
    {kForcedMarch, "Forced March", OwnCity, 2, 30 * kMinute, 1, 2,
     "The city's marches under way go twice as fast for the rest of their way."},
    {2, "War Drums", OwnCity, 3, 30 * kMinute, 2, 10, "Your soldiers fight harder for a while."},
    {3, "Full Granaries", OwnCity, 2, kHour, 3, 2, "The fields yield twice as much for a while."},
    {4, "Market Day", OwnCity, 2, kHour, 4, 20, "The city produces more for a while."},
    {5, "Open Gates", OwnCity, 4, 10 * kMinute, 5, 0, "Lets your troops march out under a siege."},
    {6, "Sow Discord", OtherCity, 3, 30 * kMinute, 6, 10, "Turns a city's people against their lord."},
    {7, "Poisoned Wells", OtherCity, 4, 30 * kMinute, 7, 10, "A city's soldiers fall sick for a while."},
    {8, "Burn the Stores", OtherCity, 4, 10 * kMinute, 8, 0, "No troop may march out of that city."},
    {9, "Sudden Strike", OtherCity, 6, 5 * kMinute, 9, 0, "Ends a city's peace at once."},
    // On troops: the ids by which a march's detail tells what each does to the march.
    {kTurnBack, "Turn Back", OwnTroop, 1, 0, 10, 60,
     "Turns one of your marches round at once: it is home within a minute."},
    {kCaltrops, "Caltrops", EnemyTroop, 3, 10 * kMinute, 11, 30, "Slows a march that comes against you."},
    {kSwiftFeet, "Swift Feet", OwnTroop, 2, 10 * kMinute, 13, 30, "Hastens one of your marches."},
};

}  // namespace

std::span<const TrickKind> trickKinds() {
    return kTricks;
}

// Searches by id because ids are not positions: they start at 1 and skip 12, so 12 is refused like
// any other unknown id.
const TrickKind& trickKind(int id) {
    return getBy(kTricks, &TrickKind::id, id, "stratagem");
}

// Sends the description and the name twice, under different keys. Duration, effect and strength
// are left out, so a client cannot learn them from this object.
Json::Value describeTrickKind(const TrickKind& kind) {
    return object({{"id", kind.id},
                   {"name", kind.name},
                   {"cost", kind.cost},
                   {"usetype", static_cast<int>(kind.target)},
                   {"description", kind.description},
                   {"manual", kind.description},
                   {"useMsg", kind.name}});
}

}  // namespace sandbox
