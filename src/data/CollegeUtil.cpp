/*
 * Finds pictures and names of technologies and tests whether one can be studied, reading the
 * shared stores at each call and keeping no copy of them. The full test asks the other conditions
 * first and the resources only when those hold.
 */
#include "data/CollegeUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/Writable.h"
#include "util/PicturePath.h"

std::string CollegeUtil::getTechIcon(int tid) {
    return pictureOr(fmt::format("KarthaneUI/college_ui/college_ui_icon_{}.jpg", tid),
                     "KarthaneUI/college_ui/college_ui_icon_default.jpg");
}

std::string CollegeUtil::getTechName(int tid) {
    const MemTechnicInfo* info = writableKinds().getTechnicInfo(tid);
    return info ? info->name : "";
}

bool CollegeUtil::dealMatchOtherCondition(const MemCollegeTech& tech) {
    return std::ranges::all_of(tech.conditions, &MemBarrackArmyCondition::canUpgrade);
}

bool CollegeUtil::dealMatchResourceCondition(const MemCollegeTech& tech) {
    const MemCityResource& city = writableCity().cityResource;
    // A stock equal to the need is enough. Both sides are compared as floats, so very large
    // amounts are compared only to float precision.
    const auto covers = [](float amount, int need) { return amount >= static_cast<float>(need); };
    return covers(city.food, tech.foodNeed) && covers(city.wood, tech.woodNeed) && covers(city.rock, tech.rockNeed) &&
           covers(city.iron, tech.ironNeed) && covers(city.gold, tech.goldNeed);
}

bool CollegeUtil::dealMatchAllCondition(const MemCollegeTech& tech) {
    return dealMatchOtherCondition(tech) && dealMatchResourceCondition(tech);
}
