/*
 * Stamina is brought up to date on demand, from the time passed in, rather than by a running
 * timer.
 */
#include "sandbox/game/Stamina.h"

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

constexpr Time kStaminaPointSeconds = 360;

}  // namespace

void recoverStamina(parts::world::OfPlayer& world, Time now) {
    while (world.stamina < kFullStamina && world.nextPoint != 0 && world.nextPoint <= now) {
        ++world.stamina;
        // Counts from the due time, not from `now`, so a late call loses no part of a point.
        world.nextPoint += kStaminaPointSeconds;
    }
    if (world.stamina >= kFullStamina) world.nextPoint = 0;
    if (world.stamina < kFullStamina && world.nextPoint == 0) world.nextPoint = now + kStaminaPointSeconds;
}

void spendHuntStamina(Player& player, Time now) {
    auto& world = player.parts.world;
    recoverStamina(world, now);
    require(world.stamina >= kStaminaPerHunt, Code::NotAllowed, "You have too little stamina.");
    world.stamina -= kStaminaPerHunt;
    // Full stamina has no `nextPoint`; this call sets one after spending.
    recoverStamina(world, now);
}

}  // namespace sandbox
