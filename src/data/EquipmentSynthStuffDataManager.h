#pragma once

#include <array>
#include <utility>
#include <vector>

#include "data/RecordTable.h"
#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "util/Singleton.h"

/// One value for each equipment colour, from white to orange.
template <class T>
using ByEquipmentColor = std::array<T, 5>;

/// The player's forge materials, and the odds of the colours that forging them gives.
class EquipmentSynthStuffDataManager : public Singleton<EquipmentSynthStuffDataManager> {
public:
    void setData(std::vector<MemStuff> materials) { materials_.assign(std::move(materials)); }
    void addStuff(const std::vector<MemStuff>& materials);
    /// A material that runs out is forgotten.
    void useStuff(int cfgId, int count);

    /// Null when the player has none.
    const MemStuff* getStuffsByCfgId(int cfgId) const { return materials_.find(cfgId); }
    std::vector<MemStuff> getStuffsByGroup(int group) const;
    /// The best material left for each slot's group. A slot that cannot be filled is left out.
    std::vector<MemStuff> getStuffsByNeed(const std::vector<int>& groups) const;
    /// Best colour first.
    static void sortStuffByColor(std::vector<MemStuff>& materials);

    void setArmotSynthProp(const MemArmorSynthPropParam& weights) { weights_ = weights; }
    /// The chance of each colour, from the number of chosen materials of each. All 0 until the weights have arrived.
    ByEquipmentColor<float> calEquipmentTypeProb(const ByEquipmentColor<int>& chosen) const;

private:
    RecordTable<MemStuff, &MemStuff::cfgId> materials_;
    MemArmorSynthPropParam weights_;
};
