/*
 * Completes a decoded march and merges newer replies into a stored one.
 */
#include "data/records/Troop.h"

#include <algorithm>

void MemTroop::onDecode(const Json::Value& object) {
    auto amounts = StringUtil::splitStringToIntList(json::get<std::string>(object, "resource"));
    // Fits the list to the array: missing amounts become 0 and surplus ones are dropped. Without
    // it a longer list would be copied past the array's end.
    amounts.resize(resource.size());
    std::copy(amounts.begin(), amounts.end(), resource.begin());
}

void MemReportTroop::refresh(const MemReportTroop& other) {
    MemReportTroop merged = other;
    for (const auto name : {&MemReportTroop::fromcity, &MemReportTroop::targetcity, &MemReportTroop::username,
                            &MemReportTroop::unionname}) {
        if ((merged.*name).empty()) merged.*name = this->*name;
    }
    *this = std::move(merged);
}

void MemReportTroop::refreshBackQueue(const MemReportTroop& other) {
    // Replaces just the MemTroop part; members of the derived record not assigned below keep their
    // values.
    MemTroop::operator=(other);
    isGather = other.isGather;
    gatherStartTime = other.gatherStartTime;
    gatherSecondTime = other.gatherSecondTime;
    gatherFoodStore = other.gatherFoodStore;
    battleOperation = other.battleOperation;
    trickList = other.trickList;
}
