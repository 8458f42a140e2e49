/*
 * Plays a hunt from its cost in stamina to the march's way home. When a march arrives,
 * `huntMonster` builds the band from the monster's level, has the battle recorded in the lord's
 * reports, and then works from that report: survivors first, then wounded, then the lost life and
 * the loot. What players have done to monsters is kept in the realm's `hunted` map by tile, where
 * no entry means a whole band; `huntMonster` adds entries and `bringBackMonsters` heals or erases
 * them. Stamina and lost lives are both brought up to date from stored times when they are looked
 * at.
 */
#include "sandbox/game/Hunts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Bots.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

// Sets both the face of a band and its number of lives, so a change here moves the two together.
constexpr int kLevelsPerFace = 5;
/// The kinds of soldier in each face's band, weakest face first.
constexpr std::array<std::array<int, 3>, 4> kBandKinds{{{2, 6, 0}, {4, 7, 0}, {5, 6, 7}, {8, 4, 6}}};
// In the same order as `kBandKinds`, as `faceOf` gives the index into both.
constexpr std::array<const char*, 4> kBandNames{"Brigands", "Raiders", "Marauders", "Renegade Knights"};
/// A band holds this many soldiers for each level squared.
constexpr int kBandPerLevelSquared = 40;
/// What a beaten band leaves for each of its levels, and the goods of its crate.
constexpr Amounts kLootPerLevel{.gold = 100, .food = 500, .wood = 400, .rock = 300, .iron = 200};
constexpr int kGoldFromLevel = 6;
constexpr int kFirstCrateGoods = 67;
constexpr int kHuntReport = 34;
/// One soldier in so many of those who fall comes home wounded.
constexpr int kWoundedShare = 3;

std::size_t faceOf(const Monster& monster) {
    // Levels 1 to 5 give face 0, 6 to 10 face 1, 11 to 15 face 2, and everything above face 3. The
    // clamp keeps the index inside the two tables however high the level is.
    return static_cast<std::size_t>(std::clamp((monster.level - 1) / kLevelsPerFace, 0, 3));
}

// Drops the kinds that have nobody left, so that `empty()` on the result means that no soldier
// stands.
Counts living(const Counts& counts) {
    Counts alive;
    for (const auto& [sid, count] : counts) {
        if (count > 0) alive[sid] = count;
    }
    return alive;
}

/// The loot, as much of it as the survivors can carry, the same share of each resource.
Amounts lootOf(const Monster& monster, const March& march) {
    // A level 3 monster leaves no gold, 1500 food, 1200 wood, 900 rock and 600 iron, 4200 in all.
    // With room for 2100 the share is 0.5 and the march takes 750, 600, 450 and 300. Gold is
    // cleared before the sum so that it takes up none of the room, and rounding down keeps the
    // load within it.
    Amounts loot = kLootPerLevel * monster.level;
    if (monster.level < kGoldFromLevel) loot.gold = 0;
    double total = 0;
    for (const Resource& resource : kResources) total += loot.*resource.amount;
    const double share = total > 0 ? std::min(1.0, roomLeft(march) / total) : 0;
    for (const Resource& resource : kResources) loot.*resource.amount = std::floor(loot.*resource.amount * share);
    return loot;
}

}  // namespace

void recoverStamina(parts::world::OfPlayer& world, Time now) {
    // Steps from one due time to the next instead of from `now`, so no part of a wait is lost.
    // With `nextPoint` at 1000 and now at 1800, points fall due at 1000, 1360 and 1720, and the
    // next is set to 2080.
    while (world.stamina < kFullStamina && world.nextPoint != 0 && world.nextPoint <= now) {
        ++world.stamina;
        world.nextPoint += kStaminaPointSeconds;
    }
    // A `nextPoint` of 0 means that no point is being waited for. That must hold at full stamina,
    // or the wait would seem to have begun long before the next hunt was paid.
    if (world.stamina >= kFullStamina) world.nextPoint = 0;
    if (world.stamina < kFullStamina && world.nextPoint == 0) world.nextPoint = now + kStaminaPointSeconds;
}

void spendHuntStamina(Player& player, Time now) {
    auto& world = player.parts.world;
    // Points already due are added before the check, so a lord is not refused for stamina that he
    // has by now.
    recoverStamina(world, now);
    require(world.stamina >= kHuntStamina, Code::NotAllowed, "You have not the stamina for a hunt.");
    world.stamina -= kHuntStamina;
    // Called again for its last step: from full stamina no wait was running, and this starts one.
    // A wait that was running keeps its due time.
    recoverStamina(world, now);
}

double roomLeft(const March& march) {
    // Summed as double, since soldiers times carry can pass the range of an int. Losses can leave
    // a march with more load than its survivors carry, and the room is then 0, not negative.
    double room = 0;
    for (const auto& [sid, count] : march.soldiers) room += static_cast<double>(count) * soldierKind(sid).carry;
    for (const Resource& resource : kResources) room -= march.load.*resource.amount;
    return std::max(0.0, room);
}

Counts woundedOf(const Counts& before, const Counts& left) {
    Counts wounded;
    for (const auto& [sid, count] : before) {
        // Divided for each kind by itself and rounded down: 10 fallen give 3 wounded, 2 fallen
        // give none, and a kind without wounded gets no entry.
        if (const int hurt = (count - countOf(left, sid)) / kWoundedShare; hurt > 0) wounded[sid] = hurt;
    }
    return wounded;
}

void carryWounded(Player& lord, March& march, const Counts& wounded) {
    // `march.soldiers` must already hold the survivors when this is called, since an empty map
    // here means that nobody rides home.
    if (march.soldiers.empty()) return nurseWounded(lord, wounded);
    for (const auto& [sid, count] : wounded) march.wounded[sid] += count;
}

void nurseWounded(Player& lord, const Counts& wounded) {
    for (const auto& [sid, count] : wounded) lord.parts.troops.wounded[sid] += count;
}

Counts monsterBand(const Monster& monster) {
    const auto& kinds = kBandKinds[faceOf(monster)];
    const auto many = static_cast<int>(std::ranges::count_if(kinds, [](int sid) { return sid != 0; }));
    // Level 3 has 40 * 9 = 360 soldiers over the two kinds of its face, 180 of each; level 12 has
    // 5760 over three kinds, 1920 of each. The zeros that fill up a row of `kBandKinds` are not
    // counted as kinds.
    const int each = std::max(1, kBandPerLevelSquared * monster.level * monster.level / many);
    Counts band;
    for (const int sid : kinds) {
        if (sid != 0) band[sid] = each;
    }
    return band;
}

int monsterLives(const Monster& monster) {
    // One life up to level 5, two up to 10, and so on. Unlike the face this has no upper limit:
    // level 21 has five.
    return 1 + (monster.level - 1) / kLevelsPerFace;
}

const char* monsterName(const Monster& monster) {
    return kBandNames[faceOf(monster)];
}

bool bringBackMonsters(Realm& realm, Time now) {
    auto& hunted = realm.parts.world.hunted;
    bool back = false, healed = false;
    // The loop moves on by hand, because erasing an entry makes its own iterator useless and gives
    // back the next one.
    for (auto entry = hunted.begin(); entry != hunted.end();) {
        parts::world::Hunted& monster = entry->second;
        if (monster.goneAt != 0) {
            const bool returns = monster.goneAt + kMonsterReturns <= now;
            back = back || returns;
            entry = returns ? hunted.erase(entry) : std::next(entry);
            continue;
        }
        // A band still on the map heals a life for each while that it goes unbeaten, as a beaten one comes back
        // whole; one wounded before this was kept has had its while.
        const auto lives = static_cast<int>(
            std::clamp<Time>((now - monster.lastLostAt) / kMonsterReturns, 0, std::max(0, monster.livesLost)));
        // With three lives lost, the last at minute 0, and now at minute 70, two heal and
        // `lastLostAt` moves to minute 60, so the ten minutes over count towards the third.
        if (lives > 0) {
            healed = true;
            monster.livesLost -= lives;
            monster.lastLostAt += lives * kMonsterReturns;
        }
        // A healed band needs no entry, and erasing it leaves the same state as one that was never
        // beaten.
        entry = monster.livesLost <= 0 ? hunted.erase(entry) : std::next(entry);
    }
    // One push for each lord however many bands came back; healing alone sends none, though it
    // does count in the result.
    if (back) {
        for (Player& player : realm.players) {
            if (!player.bot.isBot) push(player, Push::MonstersBack, object());
        }
    }
    return back || healed;
}

void huntMonster(Realm& realm, Player& lord, March& march, Time at, Time) {
    const std::optional<Monster> monster = monsterAt(realm, march.targetcid);
    // The monster may have been beaten by somebody else while the march was on its way. It turns
    // round without a battle or a report.
    if (!monster || living(march.soldiers).empty()) {
        turnRound(march, at);
        return;
    }
    const BattleSetup setup = arrayArmies(living(march.soldiers), monsterBand(*monster), {}, 0, 0, kCampField);
    const std::string name = monsterName(*monster);
    const parts::battle::Side band{.cid = monster->tile,
                                   .user = name,
                                   .city = name + "' camp",
                                   .hero = "Leader of the " + name,
                                   .heroLevel = monster->level};
    recordBattle(lord, true, marchSide(lord, march), band, setup);
    // The new report is the last in the list, and the rest of the function reads the outcome from
    // it and completes it there.
    parts::battle::Fought& fought = lord.parts.battle.battles.back();
    fought.kind = kHuntReport;
    fought.time = at;

    // Must come before `carryWounded`, which checks whether anyone is left, and before `lootOf`,
    // which counts what the survivors can carry.
    march.soldiers = living(fought.attack.left);
    carryWounded(lord, march, woundedOf(setup.attack, fought.attack.left));
    if (fought.result == 0) {
        // The first defeat creates the entry. Each further one sets `lastLostAt` anew, so the
        // band's healing starts again from this fight.
        parts::world::Hunted& hunted = realm.parts.world.hunted[monster->tile];
        hunted.lastLostAt = at;
        if (++hunted.livesLost >= monsterLives(*monster)) {
            hunted.goneAt = at;
            if (!lord.bot.isBot) push(lord, Push::MonsterKilled, object({{"wid", gridIdOf(monster->tile)}}));
        }
        auto& beaten = lord.parts.world.monstersBeaten;
        beaten = std::max(beaten, monster->level);
        const Amounts loot = lootOf(*monster, march);
        march.load += loot;
        // The report tells what the hunters won.
        fought.loot = loot;
        // The level picks one of three goods by its remainder: level 6 gives 67, level 7 gives 68,
        // level 8 gives 69.
        ++lord.goods[kFirstCrateGoods + monster->level % 3];
    }
    if (lord.bot.isBot) {
        const std::string goal =
            fmt::format("the {}' camp at ({}, {})", name, monster->tile % kTileRow, monster->tile / kTileRow);
        tellOutcome(realm, lord, goal, fought.result == 0, march.load, false);
    }
    if (march.soldiers.empty()) {
        // The id is copied into the lambda because `march` is itself an element of the list being
        // changed. After the erase `march` must not be touched, hence the return.
        std::erase_if(lord.marches, [id = march.id](const March& other) { return other.id == id; });
        return;
    }
    turnRound(march, at);
}

}  // namespace sandbox
