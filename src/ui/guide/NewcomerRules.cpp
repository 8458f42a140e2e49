/*
 * Answers whether a step of the newcomer's script can still be played, from the buildings of the
 * current city, the hero count and the recommended task. isNewcomerStepValid picks a rule by step
 * number, and the rules are put together from the small predicates above it. They read the stores
 * anew at each call and change nothing, so an answer holds only until the stores change.
 * canSignalStillCome judges a single awaited signal by the buildings now at work.
 */
#include "ui/guide/NewcomerRules.h"

#include <algorithm>

#include "app/TaskUtil.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "routes/City.h"

namespace {

// Step 17 needs this task open, step 18 needs it finished.
constexpr int kSecondHouseTask = 399;
/// The tasks for a second farm, lumber mill, quarry and mine, in that order.
constexpr int kFirstFieldTask = 386;
// The range has to stay unbroken and in the order of fieldKind, because steps 20 to 27 reach a
// task by adding the field's index to the first.
constexpr int kLastFieldTask = 389;

/// The signals that the end of a building's work sends.
constexpr std::pair<std::string_view, BuildingKind> kWorkFinished[] = {
    {"build_farm_complete", BuildingKind::Farmland}, {"build_lumber_complete", BuildingKind::LumberMill},
    {"build_quarry_complete", BuildingKind::Quarry}, {"build_mine_complete", BuildingKind::IronMine},
    {"build_house_complete", BuildingKind::House},
};

// A slot number packs both coordinates: x 3 and y 2 give 23, which is unambiguous only while x
// stays between 0 and 9. The result points into the store's own list, so use it before that list
// changes.
const MemBuilding* buildingAt(CityRegion region, int yx) {
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.inner == static_cast<int>(region) && building.y * 10 + building.x == yx) return &building;
    }
    return nullptr;
}

// Both bounds are inclusive, and an empty slot fails. Step 2 passes 0 and 1, so a house of level 0
// still counts.
bool hasAt(int yx, BuildingKind kind, int lowestLevel, int highestLevel) {
    const MemBuilding* building = buildingAt(CityRegion::Inner, yx);
    return building && building->bid == kind && building->level >= lowestLevel && building->level <= highestLevel;
}

/// The player has exactly `owned` of the kind, and room for one more on the slot.
bool canStart(BuildingKind kind, int owned, int yx) {
    // This leans on the order of the enum: kinds up to IronMine are looked up on the outer ground,
    // later ones on the inner.
    const auto region = kind <= BuildingKind::IronMine ? CityRegion::Outer : CityRegion::Inner;
    const auto count = std::count_if(cityStore().buildings.begin(), cityStore().buildings.end(),
                                     [kind](const MemBuilding& building) { return building.bid == kind; });
    // The count runs over the whole city, so a building of the kind on another slot matters too.
    return count == owned && isSlotFree(region, yx);
}

bool onlyAHouseIsUpgrading() {
    // A house of level 1 adds 1 and other work adds 2, so the sum is 1 just when a single such
    // house is the only work. Two houses give 2, a house and a farm 3, no work 0.
    int weight = 0;
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.state == BuildingState::Upgrading)
            weight += building.bid == BuildingKind::House && building.level == 1 ? 1 : 2;
    }
    return weight == 1;
}

bool isRecommended(int tid, int state) {
    const MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    return task.tid == tid && task.state == state;
}

bool recommendedIsFinished() {
    const MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    // A tid of 0 is taken as no recommendation.
    return task.tid != 0 && task.state == MemTaskItemInfo::kStateFinished;
}

bool asksForASecond(BuildingKind kind, int tid, int yx) {
    return !Settings::kHideTaskTag.get() && canStart(kind, 1, yx) && isRecommended(tid, MemTaskItemInfo::kStateOpen);
}

bool rewardWaits(int tid) {
    // Either count is enough to show that a reward waits, but the recommended task must be the one
    // asked about.
    return (TaskUtil::getTaskCompleteCount() > 0 || playerStore().taskCompleteCount > 0) &&
           isRecommended(tid, MemTaskItemInfo::kStateFinished);
}

bool aFieldTaskIsOpen() {
    const MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    return task.tid >= kFirstFieldTask && task.tid <= kLastFieldTask && task.state != MemTaskItemInfo::kStateFinished;
}

/// The four kinds of field in the order in which the script takes them, from 0.
BuildingKind fieldKind(int index) {
    // The field kinds must follow one another in the enum, starting with Farmland; the index runs
    // from 0 to 3.
    return static_cast<BuildingKind>(static_cast<int>(BuildingKind::Farmland) + index);
}

}  // namespace

bool isSlotFree(CityRegion region, int yx) {
    return !buildingAt(region, yx);
}

bool isNewcomerStepValid(int step, int yx) {
    const bool inInnerCity = routes::currentGround() == CitySceneType::InCity;
    // Steps 5 to 8 build one field of each kind; 20 to 27 build a second of each and collect its reward.
    if (step >= 5 && step <= 8) return canStart(fieldKind(step - 5), 0, yx);
    if (step >= 20 && step <= 27) {
        // Integer division pairs the steps: 20 and 21 give field 0, 26 and 27 give field 3. Step
        // 25 gives field 2 and task 388, and being odd it asks for the reward.
        const int field = (step - 20) / 2;
        const int tid = kFirstFieldTask + field;
        return step % 2 == 0 ? asksForASecond(fieldKind(field), tid, yx) : rewardWaits(tid);
    }
    switch (step) {
        case 1: return canStart(BuildingKind::House, 0, yx);
        case 2: return inInnerCity && hasAt(yx, BuildingKind::House, 0, 1);
        case 3: return onlyAHouseIsUpgrading();
        case 4: return inInnerCity;
        case 10: return canStart(BuildingKind::Hotel, 0, yx);
        case 11: return canStart(BuildingKind::Office, 0, yx);
        case 12: return hasAt(yx, BuildingKind::Hotel, 1, 1) && playerStore().totalHeroCount == 0;
        // Steps 12 and 13 differ in the heroes owned, none and then exactly one, so the second
        // becomes valid only after a first hero has joined.
        case 13: return hasAt(yx, BuildingKind::Office, 1, 1) && playerStore().totalHeroCount == 1;
        // It leads to the recommended task's reward in the task list, which must be there to collect.
        case 15: return playerStore().taskCompleteCount > 0 && recommendedIsFinished();
        case 17: return asksForASecond(BuildingKind::House, kSecondHouseTask, yx);
        case 18: return rewardWaits(kSecondHouseTask);
        case 19: return inInnerCity && aFieldTaskIsOpen();
        case 28: return isRecommended(kGovernmentTask, MemTaskItemInfo::kStateOpen);
        // Steps 9, 14 and 16 have no condition. A number without a rule, such as 0 or 29, is
        // invalid.
        default: return step == 9 || step == 14 || step == 16;
    }
}

bool canSignalStillCome(std::string_view signal) {
    const auto work = std::ranges::find(kWorkFinished, signal, &std::pair<std::string_view, BuildingKind>::first);
    if (work == std::end(kWorkFinished)) return true;
    return std::ranges::any_of(cityStore().buildings, [kind = work->second](const MemBuilding& building) {
        return building.bid == kind && building.state == BuildingState::Upgrading;
    });
}
