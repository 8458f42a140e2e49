/*
 * Sets the limits of a resource request and handles its text form. needText writes an amount for
 * each code, and isResourceStrAllZero splits such a text back into pairs to see whether anything
 * is asked for.
 */
#include "features/chat/reinforce/ReinforceRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/TilePosition.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace reinforce {
namespace {

struct Band {
    int level;
    int most;
};

constexpr Band kBands[] = {{2, 30'000},  {3, 50'000},  {4, 100'000},   {5, 200'000},   {6, 300'000},
                           {7, 500'000}, {8, 800'000}, {9, 1'000'000}, {10, 1'500'000}};
constexpr int kOtherwise = 20'000;

}  // namespace

int mostOf(int governmentLevel) {
    // The level must match exactly: 4 gives 100,000, while 0, 1 or 11 find no band and give
    // 20,000.
    const auto* band = std::find_if(std::begin(kBands), std::end(kBands),
                                    [&](const Band& each) { return each.level == governmentLevel; });
    return band == std::end(kBands) ? kOtherwise : band->most;
}

std::string needText(const std::map<int, int>& amounts) {
    std::map<int, int> all;
    // Walking kNeeds gives missing codes a 0 and drops unknown ones; the map then sorts by code,
    // so gold moves from first to last.
    for (const Need need : kNeeds) {
        const auto found = amounts.find(static_cast<int>(need));
        all[static_cast<int>(need)] = found == amounts.end() ? 0 : found->second;
    }
    return StringUtil::getConcatString(all);
}

bool isResourceStrAllZero(std::string_view text) {
    const auto amounts = StringUtil::splitStringToHashmap<int, int>(text);
    // A negative amount counts as nothing asked, just like 0.
    return std::none_of(amounts.begin(), amounts.end(), [](const auto& pair) { return pair.second > 0; });
}

std::string destinationName(int cid, const std::string& name) {
    const TilePosition place = TilePosition::fromTileId(cid);
    return fmt::format("{} ({}, {})", name.empty() ? tr("common_text_city") : name, place.x, place.y);
}

}  // namespace reinforce
