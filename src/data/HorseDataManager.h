#pragma once

#include <map>
#include <vector>

#include "data/records/Equipment.h"
#include "util/Singleton.h"

/// The player's horses as the stable's list last told them, by armour id, for the training slots. The training
/// replies patch the records in place.
class HorseDataManager : public Singleton<HorseDataManager> {
public:
    bool init() { return true; }
    /// Replaces every horse; of two with one id the later stays.
    void setHorseList(const std::vector<MemUserArmorInfo>& horses);
    /// Null for a horse that the last list did not hold. The record may be changed through it.
    MemUserArmorInfo* getHorseDataByAid(int aid);
    /// Puts in a horse that the list did not hold yet, or replaces the one it did.
    void putHorse(const MemUserArmorInfo& horse) { horses_[horse.aid] = horse; }

private:
    std::map<int, MemUserArmorInfo> horses_;
};
