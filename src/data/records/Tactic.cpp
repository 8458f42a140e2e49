/*
 * Completes decoded tactics with the scouting entries, shifts the numbering of defences, and looks
 * up orders by kind of soldier.
 */
#include "data/records/Tactic.h"

#include <algorithm>

#include "data/Kinds.h"

namespace {

constexpr int kScout = static_cast<int>(SoldierType::Scout);

// A linear search in which the first match wins. The pointer leads into the vector itself, so
// edits reach the tactic, but it dangles once the vector reallocates.
template <class Entry>
Entry* findBySid(std::vector<Entry>& entries, int sid) {
    for (Entry& entry : entries) {
        if (entry.stype == sid) return &entry;
    }
    return nullptr;
}

}  // namespace

void MemResistDefence::onDecode(const Json::Value& object) {
    // A received kSoldierTypeCount + 2 becomes 2; negative input is first raised to 0, giving
    // -kSoldierTypeCount.
    stype = std::max(json::get<int>(object, "stype"), 0) - kSoldierTypeCount;
}

void MemResistDefence::onEncode(Json::Value& object) const {
    // Undoes the shift of onDecode, so 2 goes out as kSoldierTypeCount + 2.
    json::set(object, "stype", stype + kSoldierTypeCount);
}

void MemResistDepatrol::decode(int newAction, int newJoin) {
    *this = {.stype = kScout, .join = newJoin, .action = newAction, .target = kScout};
}

void MemResistTactic::onDecode(const Json::Value&) {
    depatrol.decode(depatrolAction, depatrolJoin);
}

MemResistDeplunder* MemResistTactic::getMemResistDeplunderBySid(int sid) {
    return findBySid(deplunders, sid);
}

MemResistDeinvade* MemResistTactic::getMemResistDeinvadeBySid(int sid) {
    return findBySid(deinvades, sid);
}

MemResistDefence* MemResistTactic::getMemResistDefenceBySid(int sid) {
    return findBySid(defences, sid);
}

void MemAttackTactic::onDecode(const Json::Value&) {
    // Patrol is not in VT_FIELDS, so it is rebuilt from patrolAction.
    patrol = {.action = patrolAction, .target = kScout, .stype = kScout};
}

MemAttackInvade* MemAttackTactic::getMemAttackInvadeBySid(int sid) {
    return findBySid(invades, sid);
}

MemAttackBase* MemAttackTactic::getMemAttackPlunderBySid(int sid) {
    return findBySid(plunders, sid);
}

MemAttackBase* MemAttackTactic::getMemAttackFieldBySid(int sid) {
    return findBySid(field, sid);
}
