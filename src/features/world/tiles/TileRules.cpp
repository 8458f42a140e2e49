/*
 * Works out the choices and figures behind the map's tile, monster and stamina dialogs from plain
 * arguments, without keeping state. A city's commands are placed in an upper and a lower row
 * according to the relation, with the decree added last when the player governs. The remaining
 * functions are independent of each other and guard their own edges, such as a zero maximum, a
 * negative count or a price too large for an int.
 */
#include "features/world/tiles/TileRules.h"

#include <algorithm>
#include <limits>

#include "features/world/WorldPictures.h"

namespace tile_rules {
namespace {

using enum CityCommand;

/// The decree always takes the right slot of the upper row.
constexpr CommandPlace kDecree{Decree, true, 2};

// Slots follow the order of the list, so {Tactic, War} puts Tactic in slot 0 and War in slot 1.
std::vector<CommandPlace> upper(std::initializer_list<CityCommand> commands) {
    std::vector<CommandPlace> places;
    int slot = 0;
    for (CityCommand command : commands) places.push_back({command, true, slot++});
    return places;
}

void addLower(std::vector<CommandPlace>& places, std::initializer_list<CityCommand> commands) {
    int slot = 0;
    for (CityCommand command : commands) places.push_back({command, false, slot++});
}

}  // namespace

CityCommands cityCommands(CityRelation relation, bool governs, bool isCurrentCity, int ownerUid) {
    CityCommands result;
    auto& shown = result.shown;
    switch (relation) {
        case CityRelation::Own:
            shown = upper({Tactic, Enter});
            if (!isCurrentCity) addLower(shown, {Transfer, Dispatch});
            // Leaves before the decree is added, so the player's own city does not offer it even
            // when governs is true.
            return result;
        case CityRelation::Allied: shown = upper({Dispatch, Transfer}); break;
        case CityRelation::FriendlyAlliance: result.friendNotice = !governs; break;
        case CityRelation::Neutral:
            shown = upper({Tactic, War});
            addLower(shown, {Scout});
            break;
        default:
            // Enemies, wars and the system's cities; only an unknown code also offers a war.
            shown = upper({Tactic});
            // War takes slot 1 by hand because Tactic already holds slot 0; slot 2 stays free for
            // the decree.
            if (relation != CityRelation::Enemy && relation != CityRelation::System &&
                relation != CityRelation::WarEntered && relation != CityRelation::WarDeclared)
                shown.push_back({War, true, 1});
            addLower(shown, {Scout, Pillage, Occupy});
            // Clears only the local copy of the flag, which keeps the decree off system cities
            // held by this owner.
            if (relation == CityRelation::System && ownerUid == world_pictures::kBarbarianUid) governs = false;
            break;
    }
    if (governs) shown.push_back(kDecree);
    return result;
}

std::optional<CityRelation> relationAfterWar(int state) {
    if (state == 0) return CityRelation::WarDeclared;
    if (state == 1) return CityRelation::WarEntered;
    return std::nullopt;
}

bool warConcerns(int declarer, int target, int playerUid, int ownerUid) {
    // A city of the player's own has no war relation to change, whatever the push says.
    if (ownerUid == playerUid) return false;
    return (declarer == playerUid && target == ownerUid) || (declarer == ownerUid && target == playerUid);
}

bool isFriendlyField(int ownercid, int holderUid, int holderUnionId, int playerUid, int playerUnionId) {
    if (ownercid <= 0) return false;
    // The check for a positive id keeps two players without an alliance, both 0, from counting as
    // allies.
    return holderUid == playerUid || (playerUnionId > 0 && playerUnionId == holderUnionId);
}

std::vector<int> fieldYield(TileKind kind, int level) {
    switch (kind) {
        case TileKind::Grass: return {level + 2};
        case TileKind::Lake: return {3 * level + 5, level};
        default: return {2 * level + 3};
    }
}

int nextMonsterLevel(int beaten) {
    constexpr int kHighestLevel = 20;
    return beaten < kHighestLevel ? beaten + 1 : beaten;
}

int bossBloodPercent(std::int64_t hp, std::int64_t fullHp) {
    if (fullHp <= 0) return 0;
    const float share = std::clamp(static_cast<float>(hp) / static_cast<float>(fullHp), 0.0f, 1.0f);
    // The share is spread over 1 to 100 and cut to a whole number: no blood left gives 1, half
    // gives 1 + 49.5 and so 50, full gives 100.
    return static_cast<int>(1 + share * 99);
}

int staminaRefillPrice(int bought, int current, int maximum) {
    // With 45 bought and 70 of 100 left, a point costs 45 / 20 + 5 = 7 and the refill 7 * 30 =
    // 210. Stamina above the maximum costs nothing, and 64 bits hold the product until it is
    // capped.
    const std::int64_t price = (static_cast<std::int64_t>(std::max(bought, 0)) / 20 + 5) *
                               std::max<std::int64_t>(0, static_cast<std::int64_t>(maximum) - current);
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

int recoverySeconds(bool quick, int vip) {
    // At 0 percent these give 180 and 360 seconds, the 3 and 6 minutes of recoveryMinutes; a
    // privilege of 50 shortens them to 120 and 240.
    const float base = quick ? 18000.0f : 36000.0f;
    const float pace = 100.0f + static_cast<float>(std::max(vip, 0));
    return static_cast<int>(base / pace);
}

std::optional<float> barPercent(std::int64_t current, std::int64_t maximum) {
    if (maximum == 0) return std::nullopt;
    return std::clamp(static_cast<float>(current) * 100.0f / static_cast<float>(maximum), 0.0f, 100.0f);
}

}  // namespace tile_rules
