/*
 * Keeps the player's forge materials by configuration id and works out the colour odds of forging
 * with them. Adding merges counts, and spending removes a material that reaches zero. Choosing
 * materials for slots returns copies and spends nothing. The odds depend on weights that are set
 * separately.
 */
#include "data/EquipmentSynthStuffDataManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "util/Saturate.h"

void EquipmentSynthStuffDataManager::addStuff(const std::vector<MemStuff>& materials) {
    for (const MemStuff& material : materials) {
        if (material.count <= 0) continue;
        if (MemStuff* stored = materials_.find(material.cfgId)) {
            stored->count = saturatedSum(stored->count, material.count);
        } else {
            materials_.add(material);
        }
    }
}

void EquipmentSynthStuffDataManager::useStuff(int cfgId, int count) {
    MemStuff* stored = materials_.find(cfgId);
    if (!stored) return;
    // Subtracted as double, so extreme counts cannot overflow int before the result is clamped.
    stored->count = saturatedInt(static_cast<double>(stored->count) - count);
    if (stored->count <= 0) materials_.remove(cfgId);
}

std::vector<MemStuff> EquipmentSynthStuffDataManager::getStuffsByGroup(int group) const {
    std::vector<MemStuff> found;
    std::copy_if(materials_.begin(), materials_.end(), std::back_inserter(found),
                 [group](const MemStuff& material) { return material.group == group; });
    return found;
}

std::vector<MemStuff> EquipmentSynthStuffDataManager::getStuffsByNeed(const std::vector<int>& groups) const {
    std::vector<MemStuff> chosen;
    IntMap taken;
    for (const int group : groups) {
        auto candidates = getStuffsByGroup(group);
        sortStuffByColor(candidates);
        const auto best = std::find_if(candidates.begin(), candidates.end(), [&](const MemStuff& material) {
            // `taken` holds what earlier slots have claimed. With one piece of a material owned, a
            // second slot of the same group fails 1 > 1 and gets the next best.
            return material.count > taken[material.cfgId];
        });
        if (best == candidates.end()) continue;
        ++taken[best->cfgId];
        chosen.push_back(*best);
    }
    return chosen;
}

void EquipmentSynthStuffDataManager::sortStuffByColor(std::vector<MemStuff>& materials) {
    std::stable_sort(materials.begin(), materials.end(),
                     [](const MemStuff& a, const MemStuff& b) { return a.type > b.type; });
}

ByEquipmentColor<float> EquipmentSynthStuffDataManager::calEquipmentTypeProb(
    const ByEquipmentColor<int>& chosen) const {
    ByEquipmentColor<float> odds{};
    int better = std::accumulate(chosen.begin(), chosen.end(), 0);
    int asGoodOrWorse = 0;
    for (std::size_t color = 0; color < odds.size(); ++color) {
        // Subtracted first, so `better` counts strictly better colours only.
        better -= chosen[color];
        asGoodOrWorse += chosen[color];
        // The result is never worse than the worst material, and orange always has a chance.
        if (asGoodOrWorse == 0 && color + 1 < odds.size()) continue;
        // The first five weights are factors, the next five bases. For chosen {2, 1, 0, 0, 0},
        // white gets base + (8 + 1) × factor and green base + (1 + 0) × factor, before all are
        // divided by the total.
        const double factor = weights_.values[color];
        const double base = weights_.values[odds.size() + color];
        odds[color] = static_cast<float>(base + (std::pow(chosen[color], 3) + better) * factor);
    }
    const float total = std::accumulate(odds.begin(), odds.end(), 0.0f);
    if (std::abs(total) < 1e-6f) return {};
    for (float& chance : odds) chance /= total;
    return odds;
}
