/*
 * Builds and changes the rows of the city list as plain values, without touching a widget. The
 * kind of an entry rests on its cid alone: two reserved negative ids stand for the free and the
 * locked slot, and typeOf tells them apart from real cities. cityEntries lays out a fresh list,
 * removeCity edits one in place, and countText counts the real cities in either. Both builders
 * leave the locked slot last, which the next removal relies on.
 */
#include "features/cityadmin/cities/CityListRules.h"

#include <algorithm>

#include "data/TilePosition.h"
#include "util/LocalizationManager.h"

namespace cityListRules {

SwitchCityType typeOf(const MemCityShortInfo& entry) {
    if (entry.cid == kEmptySlot) return SwitchCityType::Empty;
    if (entry.cid == kLockedSlot) return SwitchCityType::Locked;
    return SwitchCityType::Own;
}

std::vector<MemCityShortInfo> cityEntries(const std::vector<MemCityShortInfo>& cities, int cityLimit) {
    std::vector<MemCityShortInfo> entries = cities;
    // The clamp comes before the cast, because a negative limit turned into an unsigned size would
    // be huge. With 2 cities and a limit of 5, three empty slots follow; with 6 cities none does,
    // and no city is cut.
    const auto slots = static_cast<std::size_t>(std::clamp(cityLimit, 0, kMostCities));
    while (entries.size() < slots) entries.push_back({.cid = kEmptySlot});
    entries.push_back({.cid = kLockedSlot});
    return entries;
}

void removeCity(std::vector<MemCityShortInfo>& entries, int cid) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const MemCityShortInfo& entry) { return entry.cid == cid; });
    // Slots have ids too, so a cid of -1 would find an empty slot; the type check keeps slots from
    // being removed.
    if (found == entries.end() || typeOf(*found) != SwitchCityType::Own) return;
    entries.erase(found);
    // Takes the locked slot off the end so that the new empty slot lands before it: own, own,
    // empty, locked becomes own, empty, empty, locked, at the same length.
    if (!entries.empty()) entries.pop_back();
    entries.push_back({.cid = kEmptySlot});
    entries.push_back({.cid = kLockedSlot});
}

std::string countText(const std::vector<MemCityShortInfo>& entries, int cityLimit) {
    const auto cities = std::count_if(entries.begin(), entries.end(), [](const MemCityShortInfo& entry) {
        return typeOf(entry) == SwitchCityType::Own;
    });
    return std::to_string(cities) + "/" + std::to_string(cityLimit);
}

std::string positionText(int cid) {
    if (cid <= 0) return "(???, ?]";
    const TilePosition place = TilePosition::fromTileId(cid);
    return "(" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")";
}

std::string nameWithPosition(const std::string& name, int cid) {
    const TilePosition place = TilePosition::fromTileId(cid);
    return (name.empty() ? tr("common_text_city") : name) + " (" + std::to_string(place.x) + ", " +
           std::to_string(place.y) + ")";
}

}  // namespace cityListRules
