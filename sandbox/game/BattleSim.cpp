/*
 * Plays out a siege on a line of positions, round by round, and writes each action as a row of
 * numbers. The wall stands near the low end; attackers start at the far end and walk down towards
 * it. A Fight loads a BattleSetup into groups of its own and changes only those. fightBattle runs
 * one to its end, while fightRound plays a single round and writes the state back, so that a
 * battle can continue over many calls with the same setup. Nothing is left to chance: the same
 * setup gives the same fight.
 */
#include "sandbox/game/BattleSim.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

constexpr int kWallPosition = 100;
// These codes go into the steps as numbers, and the orders in a setup use the same ones for
// holding and falling back, so their values must not change.
constexpr int kAttack = 1, kResist = 2;
constexpr int kSoldier = 1, kDefence = 2, kWall = 3;
constexpr int kForward = 1, kHold = 2, kBack = 3;
// Lies outside the soldier types 1 to 12, so it matches no group. Once the wall is down, such an
// order falls back to the nearest enemy of any type.
constexpr int kTargetWall = 18;
constexpr int kSoldierTypes = 12;
/// Melee reach, and how far a group walks in a round for each 100 of its map speed.
constexpr int kMeleeRange = 60;
constexpr int kStepPerSpeed = 60;
constexpr int kLongestStep = 420;
/// Reach of the defences from the wall: towers far, the rest at its foot.
constexpr int kTowerReach = 700, kFootReach = 200;

struct Group {
    int side, sid, count, position;
};

int speedOf(int sid) {
    // A map speed of 300 walks 180 in a round; 50 would walk 30 but is raised to 60, and 1000 is
    // cut from 600 to 420.
    return std::clamp(soldierKind(sid).speed * kStepPerSpeed / 100, 60, kLongestStep);
}

/// The soldier type 1..12 that a soldier id is of, as orders name their targets.
int typeOf(int sid) {
    // Ids repeat their types every twelve: 12 is type 12, 13 is type 1 again. An id below 1 counts
    // as 1.
    return (std::max(sid, 1) - 1) % kSoldierTypes + 1;
}

int orderOf(const Counts& orders, int sid) {
    const auto at = orders.find(sid);
    // 0 stands for no order: it equals none of the movement codes, and as a target it means any
    // type.
    return at == orders.end() ? 0 : at->second;
}

int rangeOf(int sid) {
    return std::max(soldierKind(sid).range, kMeleeRange);
}

/// Soldiers of `target` hp that `count` of attack `ap` fell, at least one while any fight.
int felled(std::int64_t count, int ap, int targetHp, int before) {
    // This also keeps the clamp below valid, since its upper bound must not be less than 1.
    if (count <= 0 || before <= 0) return 0;
    // 100 soldiers of attack 10 do 500 damage and fell 16 of 30 hp each. The 64-bit count keeps
    // the product from overflowing with large armies.
    const std::int64_t damage = count * ap / 2;
    return static_cast<int>(std::clamp<std::int64_t>(damage / std::max(targetHp, 1), 1, before));
}

struct Step {
    // Slots: 0 to 2 side, kind and id of the actor; 3 and 4 its move and distance; 5 whether it
    // struck; 6 its force; 7 and 8 the target's kind and id; 9 to 11 the target before, its loss
    // and after; 12 and 13 the blow struck back; 14 and 16 the actor's count before and after; 15
    // its loss. Slots not filled stay 0.
    std::array<int, 17> v{};

    std::string text() const { return fmt::format("{}", fmt::join(v, ",")); }
};

class Fight {
public:
    // The setup is kept by reference and must outlive the Fight. Without a wall level, wall hp and
    // defences are ignored.
    explicit Fight(const BattleSetup& setup) : setup_(setup), wallHp_(setup.wallLevel > 0 ? setup.wallHp : 0) {
        for (const auto& [sid, count] : setup.attack) add(kAttack, sid, count, setup.attackPos);
        for (const auto& [sid, count] : setup.resist) add(kResist, sid, count, setup.resistPos);
        if (setup.wallLevel > 0) defences_ = setup.defences;
    }

    BattleOutcome run() {
        BattleOutcome outcome;
        while (static_cast<int>(outcome.rounds.size()) < setup_.maxRounds && !over()) outcome.rounds.push_back(round());
        for (const Group& g : groups_) (g.side == kAttack ? outcome.attackLeft : outcome.resistLeft)[g.sid] = g.count;
        outcome.defencesLeft = defences_;
        outcome.wallHpLeft = wallHp_;
        outcome.result = result();
        return outcome;
    }

    // 1 when no attacker is left, even if the defenders are gone too; 0 when both the army and the
    // wall have fallen; 2 while undecided, also when the rounds run out.
    int result() const { return !alive(kAttack) ? 1 : (!alive(kResist) && wallHp_ <= 0) ? 0 : 2; }
    bool over() const { return !alive(kAttack) || (!alive(kResist) && wallHp_ <= 0); }

    std::string round() {
        std::vector<std::string> steps;
        // Faster groups act first; the defences answer once everyone has moved.
        std::vector<std::size_t> order(groups_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Indices are sorted, not the groups, so groups_ keeps its order. Attackers were added
        // first and the sort is stable, so at equal speed they act first.
        std::ranges::stable_sort(
            order, [this](std::size_t a, std::size_t b) { return speedOf(groups_[a].sid) > speedOf(groups_[b].sid); });
        for (std::size_t index : order) {
            // Checked at each turn, because a group may have been felled earlier in the same
            // round.
            if (groups_[index].count > 0 && !over()) steps.push_back(act(groups_[index]).text());
        }
        for (auto& [type, count] : defences_) {
            if (count > 0 && alive(kAttack)) steps.push_back(defend(type, count).text());
        }
        return fmt::format("{};", fmt::join(steps, ";"));
    }

    /// Where the fight stands, back into the setup that it began from.
    void writeBack(BattleSetup& setup) const {
        // Groups that were wiped out are written with a count of 0.
        for (const Group& g : groups_) {
            (g.side == kAttack ? setup.attack : setup.resist)[g.sid] = g.count;
            (g.side == kAttack ? setup.attackPos : setup.resistPos)[g.sid] = g.position;
        }
        // Without a wall the defences were never loaded, and writing them back would empty those
        // of the setup.
        if (setup.wallLevel > 0) setup.defences = defences_;
        setup.wallHp = wallHp_;
    }

private:
    void add(int side, int sid, int count, const Counts& positions) {
        const auto at = positions.find(sid);
        // Groups without a position start at their own end of the field.
        const int fallback = side == kAttack ? setup_.fieldRange : 0;
        groups_.push_back({side, sid, std::max(count, 0), at == positions.end() ? fallback : at->second});
    }

    bool alive(int side) const {
        return std::ranges::any_of(groups_, [side](const Group& g) { return g.side == side && g.count > 0; });
    }

    const Counts& actions(int side) const { return side == kAttack ? setup_.attackActions : setup_.resistActions; }
    const Counts& targets(int side) const { return side == kAttack ? setup_.attackTargets : setup_.resistTargets; }

    /// The nearest living enemy group of the ordered type, or of any type when none of it is left.
    Group* nearestEnemy(const Group& actor) {
        const int wanted = orderOf(targets(actor.side), actor.sid);
        if (Group* ordered = nearestEnemy(actor, wanted)) return ordered;
        return nearestEnemy(actor, 0);
    }

    Group* nearestEnemy(const Group& actor, int type) {
        Group* nearest = nullptr;
        for (Group& g : groups_) {
            if (g.side == actor.side || g.count <= 0 || (type != 0 && typeOf(g.sid) != type)) continue;
            // At equal distance the group added first stays the target.
            if (!nearest || std::abs(g.position - actor.position) < std::abs(nearest->position - actor.position))
                nearest = &g;
        }
        return nearest;
    }

    Step act(Group& actor) {
        Step step;
        auto& v = step.v;
        v[0] = actor.side;
        v[1] = kSoldier;
        v[2] = actor.sid;
        v[14] = v[16] = actor.count;
        const bool forWall = actor.side == kAttack && orderOf(targets(kAttack), actor.sid) == kTargetWall;
        Group* enemy = forWall && wallHp_ > 0 ? nullptr : nearestEnemy(actor);
        // Attackers who have beaten the army in the field, or are sent at it, go for the wall.
        const bool atWall = actor.side == kAttack && !enemy && wallHp_ > 0;
        const int action = orderOf(actions(actor.side), actor.sid);
        const int goal = enemy ? enemy->position : atWall ? kWallPosition : actor.position;
        const int gap = std::abs(goal - actor.position);
        const int range = rangeOf(actor.sid);
        int walk = 0;
        // Stops 30 inside its reach. With reach 60 and speed 180, a gap of 100 gives a walk of 70,
        // and a gap of 500 the full 180.
        if (gap > range) walk = std::min(speedOf(actor.sid), gap - range + kMeleeRange / 2);
        // The defenders' shooters keep behind the wall.
        if ((actor.side == kResist && range > kMeleeRange * 4) || action == kHold) walk = 0;
        int towards = goal < actor.position ? -1 : 1;
        if (action == kBack) {
            // Falling back goes at half speed and replaces the walk worked out above, even when an
            // enemy is in reach.
            towards = -towards;
            walk = speedOf(actor.sid) / 2;
        }
        const int from = actor.position;
        actor.position = std::clamp(actor.position + towards * walk, 0, setup_.fieldRange);
        // Measured again, since the edge of the field may have cut the walk short.
        walk = std::abs(actor.position - from);
        v[3] = action == kBack ? kBack : walk > 0 ? kForward : kHold;
        v[4] = walk;
        const SoldierStats own{soldierKind(actor.sid).hp, soldierKind(actor.sid).ap};
        // The distance is taken after the move, so a group can walk up and strike in one round.
        if (std::abs(goal - actor.position) > range || (!enemy && !atWall)) return step;

        v[5] = 1;
        if (atWall) {
            const int damage = std::max(1, actor.count * own.ap / 20);
            v[6] = damage;
            v[7] = kWall;
            v[9] = wallHp_;
            // The blow is limited to the hp left, so the wall stops at exactly 0, which over() and
            // result() test for.
            v[10] = std::min(damage, wallHp_);
            wallHp_ -= v[10];
            v[11] = wallHp_;
            return step;
        }
        const UnitKind& target = soldierKind(enemy->sid);
        v[6] = actor.count * own.ap;
        v[7] = kSoldier;
        v[8] = enemy->sid;
        v[9] = enemy->count;
        v[10] = felled(actor.count, own.ap, target.hp, enemy->count);
        enemy->count -= v[10];
        v[11] = enemy->count;
        // Those who survive hand to hand strike back.
        if (enemy->count > 0 && std::abs(enemy->position - actor.position) <= rangeOf(enemy->sid)) {
            v[12] = 1;
            v[13] = enemy->count * target.ap / 2;
            // The blow back is weaker: attack is halved here and the damage again in felled. 40
            // survivors of attack 10 fell 3 of 30 hp.
            v[15] = felled(enemy->count, target.ap / 2, own.hp, actor.count);
            actor.count -= v[15];
        }
        v[16] = actor.count;
        return step;
    }

    Step defend(int type, int& count) {
        Step step;
        auto& v = step.v;
        v[0] = kResist;
        v[1] = kDefence;
        v[2] = type;
        // Type 3 is the towers: they reach far and are not used up.
        const int reach = type == 3 ? kTowerReach : kFootReach;
        Group* target = nullptr;
        for (Group& g : groups_) {
            // The lowest position wins, which is the attacker who has come furthest. One already
            // past the wall is in reach as well.
            if (g.side == kAttack && g.count > 0 && g.position - kWallPosition <= reach &&
                (!target || g.position < target->position))
                target = &g;
        }
        v[14] = count;
        v[16] = count;
        if (!target) return step;
        const UnitKind& kind = defenceKind(type);
        // Other defences spend a third of their number on each strike, at least one: 10 become 7.
        // Without a target none are spent.
        const int used = type == 3 ? 0 : std::max(1, count / 3);
        v[5] = 1;
        v[6] = (type == 3 ? count : used) * kind.ap;
        v[7] = kSoldier;
        v[8] = target->sid;
        v[9] = target->count;
        v[10] = felled(type == 3 ? count : used, kind.ap, soldierKind(target->sid).hp, target->count);
        target->count -= v[10];
        v[11] = target->count;
        v[15] = used;
        count -= used;
        v[16] = count;
        return step;
    }

    struct SoldierStats {
        int hp, ap;
    };

    const BattleSetup& setup_;
    std::vector<Group> groups_;
    Counts defences_;
    int wallHp_;
};

}  // namespace

BattleSetup arrayArmies(Counts attack, Counts resist, Counts defences, int wallLevel, int wallHp, int fieldRange) {
    BattleSetup setup{.attack = std::move(attack),
                      .resist = std::move(resist),
                      .defences = std::move(defences),
                      .wallLevel = wallLevel,
                      .wallHp = wallHp,
                      .fieldRange = fieldRange};
    int rank = 0;
    // The attackers form up a little inside their edge, so that their formations stand on the field.
    constexpr int kFormUp = 150;
    // On a field of 1000 the groups stand at 850, 830 and 810, then at 850 again.
    for (const auto& [sid, count] : setup.attack) setup.attackPos[sid] = setup.fieldRange - kFormUp - 20 * (rank++ % 3);
    for (const auto& [sid, count] : setup.resist) {
        const bool shooter = soldierKind(sid).range > kMeleeRange * 4;
        // Shooters, whose range is over 240, wait close to the wall; the rest stand ahead of them
        // at 260 to 350, spread by id.
        setup.resistPos[sid] = shooter ? 130 : 260 + 30 * (sid % 4);
    }
    return setup;
}

BattleOutcome fightBattle(const BattleSetup& setup) {
    return Fight(setup).run();
}

std::string fightRound(BattleSetup& setup) {
    // Each call starts anew from the setup, so counts, positions and wall hp carry over only
    // through writeBack. maxRounds is not looked at here.
    Fight fight(setup);
    std::string text = fight.round();
    fight.writeBack(setup);
    return text;
}

bool isBattleOver(const BattleSetup& setup) {
    return Fight(setup).over();
}

int battleResult(const BattleSetup& setup) {
    return Fight(setup).result();
}

}  // namespace sandbox
