/*
 * Derives a march's look from its record and the player's side, without keeping any state. Colour
 * and dashes depend on who owns the march and what its task is. The figure comes from turning the
 * line's angle into one of eight directions, which then picks the frames, the mirroring and the
 * anchor from tables.
 */
#include "ui/map/MarchRules.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

using engine::Color3;
using engine::Vec2;

namespace march_rules {
namespace {

constexpr Color3 kOwn{26, 230, 205};
constexpr Color3 kHostile{245, 62, 62};
constexpr Color3 kOther{255, 255, 255};

// Anticlockwise from the right in steps of 45 degrees. The values index kFacings and kAnchors, so
// the order must match both tables.
enum Direction { East, NorthEast, North, NorthWest, West, SouthWest, South, SouthEast };

struct Facing {
    const char* frameSet;
    bool mirrored;
};
/// The three eastward directions use the westward frames mirrored.
constexpr std::array<Facing, 8> kFacings{{{"west", true},
                                          {"northwest", true},
                                          {"north", false},
                                          {"northwest", false},
                                          {"west", false},
                                          {"southwest", false},
                                          {"south", false},
                                          {"southwest", true}}};

// Anchors of the figures by direction: scout, attack, dispatch.
constexpr std::array<std::array<Vec2, 3>, 8> kAnchors{{
    {{{0.49666667f, 0.44333333f}, {0.45f, 0.41333333f}, {0.50333333f, 0.44f}}},
    {{{0.52f, 0.46333334f}, {0.45f, 0.37333333f}, {0.50333333f, 0.47333333f}}},
    {{{0.47f, 0.45333335f}, {0.51666665f, 0.40333334f}, {0.49666667f, 0.42666668f}}},
    {{{0.48f, 0.46333334f}, {0.55f, 0.37333333f}, {0.49666667f, 0.47333333f}}},
    {{{0.50333333f, 0.44333333f}, {0.55f, 0.41333333f}, {0.49666667f, 0.44f}}},
    {{{0.49333334f, 0.44f}, {0.54f, 0.44f}, {0.50333333f, 0.40666667f}}},
    {{{0.46666667f, 0.42f}, {0.51666665f, 0.45f}, {0.49666667f, 0.44333333f}}},
    {{{0.50666666f, 0.44f}, {0.46f, 0.44f}, {0.49666667f, 0.40666667f}}},
}};
constexpr Vec2 kNationalWarAnchor{0.5f, 0.40166667f};
constexpr float kScoutScale = 1.4f;

/// Each direction takes the angles above its lower bound up to its upper bound, that included.
Direction directionOf(float degrees) {
    // East straddles zero and so cannot come from the formula below: 350 and 10 both land here.
    // Written as a negation, the test also sends an angle that is not a number to East.
    if (!(degrees > 22.5f && degrees <= 337.5f)) return East;
    // For 90 degrees, 67.5 / 45 is 1.5, rounded up to 2, which is North. The upper limit 337.5
    // gives 7, SouthEast.
    return static_cast<Direction>(static_cast<int>(std::ceil((degrees - 22.5f) / 45)));
}

bool attacksThePlayer(StartTroopOrder task) {
    using enum StartTroopOrder;
    return task == Scout || task == Plunder || task == Occupy || task == Boss || task == Monster;
}

}  // namespace

bool isFriend(const MemTroopInWorld& troop, const Side& side) {
    return troop.unionId == side.unionId || side.friendlyUnions.contains(troop.unionId);
}

Color3 pathColor(const MemTroopInWorld& troop, const Side& side) {
    // The player's own marches are settled first, so the later rules only judge those of others.
    if (troop.uid == side.uid) return kOwn;
    // Only the player's own alliance counts here; a march of a friendly one is still shown as
    // hostile.
    if (troop.task == StartTroopOrder::Occupation) return troop.unionId == side.unionId ? kOwn : kHostile;
    // The city lookup is optional; without it, no march is marked as an attack on the player.
    if (side.ownsCity && side.ownsCity(troop.targetcid) && attacksThePlayer(troop.task)) return kHostile;
    return kOther;
}

bool showsAllFeet(const MemTroopInWorld& troop, const Side& side, bool friendly) {
    if (troop.task == StartTroopOrder::Occupation || troop.uid == side.uid) return true;
    // Without an alliance, the paths of others are never shown in full, whatever `friendly` says.
    if (side.unionId < 1) return false;
    return troop.unionId != side.unionId ? friendly : true;
}

float travelled(float tiles, double remainingSeconds, double speed) {
    // Also keeps the division below from a length of zero.
    if (tiles <= 0) return 1;
    // The distance still to go is taken from the whole: 10 tiles at speed 0.5 with 8 seconds left
    // gives 1 - 4 / 10 = 0.6. The result is not clamped, so more time left than the line needs
    // gives a negative share.
    return static_cast<float>(1 - speed * remainingSeconds / tiles);
}

std::string Figure::framePattern() const {
    // The doubled braces survive formatting as "{}", as in "world_troop_icon_scout_west_{}.png".
    return fmt::format("world_troop_icon_{}_{}_{{}}.png", kind, frameSet);
}

int Figure::firstFrame() const {
    // The frames of this kind are numbered from 0, the others from 1.
    return kind == "nationalwar" ? 0 : 1;
}

float Figure::frameDelay() const {
    return kind == "nationalwar" ? 0.2f : 0.15f;
}

Figure figureOf(StartTroopOrder task, float degrees) {
    using enum StartTroopOrder;
    const Direction direction = directionOf(degrees);
    const Facing facing = kFacings[direction];
    // Handled first, as this kind has one anchor for all directions and no column in kAnchors.
    if (task == Occupation) return {"nationalwar", facing.frameSet, facing.mirrored, kNationalWarAnchor};
    // The number indexes both kKinds and the columns of kAnchors, so the two must keep the same
    // order. Tasks not named here use the attack figure.
    const int kind = task == Scout ? 0 : task == Transport || task == Dispatch ? 2 : 1;
    static constexpr std::array<const char*, 3> kKinds{"scout", "attack", "dispatch"};
    // A scout at 0 degrees heads East: the "west" frames mirrored, the first anchor of the first
    // row, and scale 1.4.
    return {kKinds[kind], facing.frameSet, facing.mirrored, kAnchors[direction][kind],
            task == Scout ? kScoutScale : 1.5f};
}

}  // namespace march_rules
