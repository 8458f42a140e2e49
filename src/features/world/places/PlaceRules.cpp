/*
 * Holds the calculations behind the favourites, the overview map and its touches, apart from the
 * widgets, so that results depend on the arguments and fixed tables. Positions pass between tiles,
 * picture points and panel offsets; the picture's y axis runs against the world's, and the two
 * conversions must stay each other's inverse. Coordinates, labels and offsets out of range are
 * brought to a valid value instead of being refused, so callers can pass on raw text and taps.
 */
#include "features/world/places/PlaceRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/TilePosition.h"
#include "features/world/WorldPictures.h"
#include "util/StringUtil.h"

using namespace engine;

namespace place_rules {
namespace {

constexpr float kWorld = TilePosition::kWorldSize;
constexpr double kDoubleTapMs = 300;
constexpr float kDoubleTapReach = 49;
constexpr float kPanReach = 9;
constexpr int kRegionSide = 50;
constexpr int kRegions = TilePosition::kWorldSize / kRegionSide;

/// The regions of open sea, which no province covers, by the tile at their middle.
const std::set<int> kSea = [] {
    std::set<int> sea;
    for (const TilePosition tile :
         {TilePosition{75, 25}, {125, 25},  {225, 25}, {275, 25},  {375, 25},  {125, 75},  {375, 75},  {125, 175},
          {175, 175},           {375, 175}, {25, 225}, {275, 225}, {425, 225}, {25, 275},  {325, 275}, {475, 375},
          {425, 425},           {475, 425}, {25, 475}, {75, 475},  {325, 475}, {425, 475}, {475, 475}}) {
        sea.insert(tile.tileId());
    }
    return sea;
}();

}  // namespace

// A number in range comes back as typed, not formatted anew; below 1 it becomes "1", and above the
// world's size it becomes that size.
std::string restrainCoordinate(std::string_view text) {
    const int value = StringUtil::toInt(text);
    if (value < 1) return "1";
    if (value > TilePosition::kWorldSize) return std::to_string(TilePosition::kWorldSize);
    return std::string(text);
}

FavoriteRows rowsOfTab(FavoriteTabIndex tab, const std::vector<MemMyCityFavour>& cities,
                       const std::vector<MemWildFavour>& favourites, int currentCityId) {
    FavoriteRows rows;
    // Only this tab has cities, and it leaves out the current one. It takes the favourites
    // whatever their label, so one with an unknown label is still found here.
    if (tab == FavoriteTabIndex::All) {
        std::ranges::copy_if(cities, std::back_inserter(rows.cities),
                             [&](const MemMyCityFavour& city) { return city.cid != currentCityId; });
        rows.favourites = favourites;
        return rows;
    }
    std::ranges::copy_if(favourites, std::back_inserter(rows.favourites),
                         [&](const MemWildFavour& favourite) { return favourite.favourType == static_cast<int>(tab); });
    return rows;
}

std::string labelText(int label) {
    return std::to_string(std::clamp(label, 1, kLabels));
}

int labelTab(int label) {
    // Tabs count from 0, so label 3 is tab 2; an unknown label gets the first tab.
    return label >= 1 && label <= kLabels ? label - 1 : 0;
}

std::string favoritePicture(const MemWildFavour& favourite) {
    if (favourite.type != TileKind::City) {
        return world_pictures::tileImageName(favourite.type, favourite.level);
    }
    return world_pictures::cityImageName(favourite.uid, favourite.cityType, favourite.level);
}

bool showsLevel(const MemWildFavour& favourite) {
    return favourite.type != TileKind::City || favourite.uid == world_pictures::kBarbarianUid;
}

Vec2 pictureOfTile(int tileId, Size size) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    // The y axis is flipped: y 0 lies at the picture's full height, and a tile at a quarter of the
    // world's y stands at 750 in a picture 1000 high.
    return {static_cast<float>(tile.x) / kWorld * size.width,
            (kWorld - static_cast<float>(tile.y)) / kWorld * size.height};
}

Vec2 worldOfPicture(Vec2 point, Size size) {
    if (size.width <= 0 || size.height <= 0) return {};
    return {point.x * kWorld / size.width, kWorld - point.y * kWorld / size.height};
}

Vec2 clampOffset(Vec2 offset, Size panel, Size scaledPicture) {
    // A picture 1000 wide in a panel of 660 may move between -340 and 0. A smaller picture would
    // put the lower bound above the upper one, which std::clamp does not allow; min makes it 0, so
    // the picture stays put.
    return {std::clamp(offset.x, std::min(0.0f, panel.width - scaledPicture.width), 0.0f),
            std::clamp(offset.y, std::min(0.0f, panel.height - scaledPicture.height), 0.0f)};
}

bool isDoubleTap(double sinceLastMs, Vec2 last, Vec2 now) {
    // Both limits are exclusive: 299 ms and 48 points on each axis make a double tap, 300 ms or 49
    // points do not.
    return sinceLastMs < kDoubleTapMs && std::abs(std::trunc(now.x - last.x)) < kDoubleTapReach &&
           std::abs(std::trunc(now.y - last.y)) < kDoubleTapReach;
}

bool isPan(Vec2 began, Vec2 ended) {
    // A finger that ends 9 or less away on both axes still counts as a tap.
    return std::abs(ended.x - began.x) > kPanReach || std::abs(ended.y - began.y) > kPanReach;
}

int tileOfWorld(Vec2 world) {
    const auto held = [](float value) {
        // NaN and infinity give 1, because converting them to int is undefined. Fractions are cut
        // off after the clamp: 12.9 becomes 12.
        return std::isfinite(value) ? static_cast<int>(std::clamp(value, 1.0f, kWorld)) : 1;
    };
    return TilePosition{held(world.x), held(world.y)}.tileId();
}

std::vector<bool> layersOfSetting(std::string_view setting) {
    const std::vector<int> values = StringUtil::splitStringToIntList(setting);
    // A setting with the wrong number of values gives an empty list, not a partial one, so callers
    // must be ready for it.
    if (values.size() != static_cast<std::size_t>(kLayers)) return {};
    std::vector<bool> layers;
    for (const int value : values) layers.push_back(value != 0);
    return layers;
}

std::string settingOfLayers(const std::vector<bool>& layers) {
    std::vector<int> values;
    for (const bool on : layers) values.push_back(on ? 1 : 0);
    return StringUtil::getConcatString(values);
}

const std::vector<int>& provincesWithArt() {
    static const std::vector<int> ids = [] {
        std::vector<int> found;
        // hasProvinceArt() does a binary search on the result, so the ids must come out in rising
        // order, and this row by row walk has to match how tile ids grow. Column 1 of row 0 has
        // its middle at (75, 25), which kSea lists, so it is skipped.
        for (int row = 0; row < kRegions; ++row) {
            for (int column = 0; column < kRegions; ++column) {
                const TilePosition middle{column * kRegionSide + kRegionSide / 2, row * kRegionSide + kRegionSide / 2};
                if (!kSea.contains(middle.tileId())) found.push_back(middle.tileId());
            }
        }
        return found;
    }();
    return ids;
}

bool hasProvinceArt(int id) {
    return std::ranges::binary_search(provincesWithArt(), id);
}

// Our province pictures are each drawn centred on their region, so a province stands at its region's middle rather
// than at an offset of its own.
Vec2 provincePosition(int id) {
    return pictureOfTile(id, {kOverlaySide, kOverlaySide});
}

}  // namespace place_rules
