#pragma once

#include <map>

/// Chosen soldiers by kind, in ascending kind. A kind first met is held whatever its count; a held kind set to 0 or
/// less is dropped.
using SoldierChoice = std::map<int, int>;

inline void setChosen(SoldierChoice& choice, int sid, int count) {
    const auto entry = choice.find(sid);
    if (entry == choice.end()) {
        choice.emplace(sid, count);
    } else if (count > 0) {
        entry->second = count;
    } else {
        choice.erase(entry);
    }
}

inline int chosenOf(const SoldierChoice& choice, int sid) {
    const auto entry = choice.find(sid);
    return entry == choice.end() ? 0 : entry->second;
}
