/*
 * Turns a battle type and a kind into the fields of the attack or resist tactic that hold its
 * setting. settingOf() and write() both go through withEntry(), which picks the list and the
 * phase, so reading and writing meet the same fields; the two patrol types have single fields
 * instead of lists and are handled before it. The rest tells which values an editor may offer,
 * which switch belongs to an overview, and whether a reply or the defaults are decoded. Nothing is
 * kept here between calls: the state lives in the caller's records.
 */
#include "ui/tactic/TacticRules.h"

#include <algorithm>
#include <utility>

#include "data/Kinds.h"

namespace tacticRules {
namespace {

constexpr int kScout = static_cast<int>(SoldierType::Scout);
/// In the wall phase of an occupation these kinds may also aim at the third defence.
constexpr int kDefenceAimers[] = {6, 10, 12};

// The first match wins when a kind is listed twice; null when it is absent.
template <class Entry>
const Entry* findBySid(const std::vector<Entry>& entries, int sid) {
    for (const Entry& entry : entries) {
        if (entry.stype == sid) return &entry;
    }
    return nullptr;
}

template <class Entry>
Entry* findBySid(std::vector<Entry>& entries, int sid) {
    // The argument was not const to begin with, so the cast only removes what as_const() added.
    return const_cast<Entry*>(findBySid(std::as_const(entries), sid));
}

// Tells whether the value differed; these answers add up to the result of write(), by which the
// editor decides whether to send anything.
bool assign(int& field, int value) {
    if (field == value) return false;
    field = value;
    return true;
}

/// The action, the target and the join of an entry, or of its second phase.
template <class Entry>
Setting readOf(const Entry& entry, bool second) {
    Setting setting;
    // Entry types with an action2 hold two phases in one record; for the others the second flag
    // has no effect.
    if constexpr (requires { entry.action2; }) {
        setting.action = second ? entry.action2 : entry.action;
        setting.target = second ? entry.target2 : entry.target;
    } else {
        setting.action = entry.action;
        setting.target = entry.target;
    }
    // The join is a single field, so where an entry has two phases both share it.
    if constexpr (requires { entry.join; }) setting.join = entry.join;
    return setting;
}

template <class Entry>
bool writeInto(Entry& entry, bool second, const Setting& setting) {
    bool changed = false;
    if constexpr (requires { entry.action2; }) {
        // The |= runs both assign() calls; with || a changed action would leave the target
        // unwritten.
        changed |= assign(second ? entry.action2 : entry.action, setting.action);
        changed |= assign(second ? entry.target2 : entry.target, setting.target);
    } else {
        changed |= assign(entry.action, setting.action);
        changed |= assign(entry.target, setting.target);
    }
    if constexpr (requires { entry.join; }) {
        // A setting without a join leaves the stored one alone.
        if (setting.join) changed |= assign(entry.join, *setting.join);
    }
    return changed;
}

/// Calls `use` with the entry of the setting and whether it is the second phase; false when there is none.
template <class RecordsRef, class Use>
bool withEntry(RecordsRef& records, BattleType type, int sid, Use use) {
    // Generic because the lists hold different entry types, const or not as the records are.
    const auto visit = [&](auto* entry, bool second) {
        if (!entry) return false;
        use(*entry, second);
        return true;
    };
    switch (type) {
        case BattleType::Deplunder: return visit(findBySid(records.resist.deplunders, sid), false);
        case BattleType::DeinvadeWall: return visit(findBySid(records.resist.deinvades, sid), false);
        // The street is the second phase of the same entry whose first phase is the wall.
        case BattleType::DeinvadeStreet: return visit(findBySid(records.resist.deinvades, sid), true);
        case BattleType::Defence: return visit(findBySid(records.resist.defences, sid), false);
        case BattleType::Plunder: return visit(findBySid(records.attack.plunders, sid), false);
        case BattleType::InvadeWall: return visit(findBySid(records.attack.invades, sid), false);
        case BattleType::InvadeStreet: return visit(findBySid(records.attack.invades, sid), true);
        case BattleType::Field: return visit(findBySid(records.attack.field, sid), false);
        case BattleType::Depatrol:
        case BattleType::Patrol: return false;
    }
    return false;
}

}  // namespace

bool isAttack(BattleType type) {
    // Relies on the order of BattleType: Depatrol (4) is the last of the defending types and
    // Plunder (5) the first attacking one.
    return type >= BattleType::Plunder;
}

bool hasJoin(BattleType type) {
    // Covers Deplunder, DeinvadeWall and DeinvadeStreet by their order; Defence lies between them
    // and Depatrol and has no join.
    return type <= BattleType::DeinvadeStreet || type == BattleType::Depatrol;
}

std::optional<Setting> settingOf(const Records& records, BattleType type, int sid) {
    // A patrol has one setting per tactic, so sid plays no part and the target is fixed.
    if (type == BattleType::Depatrol)
        return Setting{.action = records.resist.depatrolAction, .target = kScout, .join = records.resist.depatrolJoin};
    if (type == BattleType::Patrol) return Setting{.action = records.attack.patrolAction, .target = kScout};
    std::optional<Setting> found;
    withEntry(records, type, sid, [&](const auto& entry, bool second) { found = readOf(entry, second); });
    return found;
}

bool write(Records& records, BattleType type, int sid, const Setting& setting) {
    if (type == BattleType::Depatrol) {
        MemResistTactic& resist = records.resist;
        bool changed = assign(resist.depatrolAction, setting.action);
        // Without a join in the setting the field is assigned its own value, which counts as no
        // change.
        changed |= assign(resist.depatrolJoin, setting.join.value_or(resist.depatrolJoin));
        // Decoded again from the two fields just written, so that depatrol does not lag behind
        // them.
        resist.depatrol.decode(resist.depatrolAction, resist.depatrolJoin);
        return changed;
    }
    if (type == BattleType::Patrol) {
        const bool changed = assign(records.attack.patrolAction, setting.action);
        records.attack.patrol.action = records.attack.patrolAction;
        return changed;
    }
    // Stays false when the kind has no entry; none is added.
    bool changed = false;
    withEntry(records, type, sid, [&](auto& entry, bool second) { changed = writeInto(entry, second, setting); });
    return changed;
}

std::vector<int> choices(ChooseType choose, BattleType type, int sid) {
    switch (choose) {
        case ChooseType::Action: return {kAdvance, kHold, kFallBack};
        case ChooseType::Join: return {0, 1};
        case ChooseType::Target: break;
    }
    std::vector<int> targets;
    for (int kind = 1; kind <= kSoldierTypeCount; ++kind) targets.push_back(kind);
    // Kind 10 attacking a wall gets the wall and the defence after the soldiers, kind 7 only the
    // wall; other battles offer soldiers alone.
    if (type == BattleType::InvadeWall) {
        targets.push_back(kTargetWall);
        if (std::ranges::find(kDefenceAimers, sid) != std::end(kDefenceAimers)) targets.push_back(kTargetDefence);
    }
    return targets;
}

// The pointer leads into the caller's operation and lasts no longer than that. npc matters only
// for TroopPlunder and TroopCity.
int* switchOf(MemBattleOperation& operation, TacticType type, bool npc) {
    switch (type) {
        case TacticType::ResistPlunder: return &operation.antiPlunder;
        case TacticType::ResistCity: return &operation.antiInvade;
        case TacticType::TroopPlunder: return npc ? &operation.plunderNpcCity : &operation.plunderPlayerCity;
        case TacticType::TroopCity: return npc ? &operation.invadeNpcCity : &operation.invadePlayerCity;
        case TacticType::TroopWild: return &operation.field;
        case TacticType::ResistDetect:
        case TacticType::TroopDetect: return nullptr;
    }
    return nullptr;
}

namespace {

template <class Tactic>
Tactic decodedOrDefault(const Json::Value& reply, const char* firstList, const std::optional<Json::Value>& defaults) {
    // jsoncpp refuses a lookup by name on a value such as an array or a string, so those count as
    // having no list.
    const Json::Value& list = reply.isObject() ? reply[firstList] : Json::Value::nullSingleton();
    // A filled first list is enough to take the whole reply; the defaults are not mixed into it.
    if (list.isArray() && !list.empty()) return json::read<Tactic>(reply);
    if (!defaults || !defaults->isObject()) return json::read<Tactic>(Json::Value(Json::objectValue));
    return json::read<Tactic>(*defaults);
}

}  // namespace

MemResistTactic resistOrDefault(const Json::Value& reply, const std::optional<Json::Value>& defaults) {
    return decodedOrDefault<MemResistTactic>(reply, "defences", defaults);
}

MemAttackTactic attackOrDefault(const Json::Value& reply, const std::optional<Json::Value>& defaults) {
    return decodedOrDefault<MemAttackTactic>(reply, "plunders", defaults);
}

}  // namespace tacticRules
