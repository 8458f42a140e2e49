/*
 * Holds horses by `aid`; a pointer from the lookup is invalid once `setHorseList` has replaced the
 * list.
 */
#include "data/HorseDataManager.h"

void HorseDataManager::setHorseList(const std::vector<MemUserArmorInfo>& horses) {
    horses_.clear();
    for (const MemUserArmorInfo& horse : horses) horses_[horse.aid] = horse;
}

MemUserArmorInfo* HorseDataManager::getHorseDataByAid(int aid) {
    const auto found = horses_.find(aid);
    return found == horses_.end() ? nullptr : &found->second;
}
