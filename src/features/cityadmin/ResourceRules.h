#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"

/// What the resource screens show, from the server's figures: the rows of a resource's tab, the sources of its bonus,
/// and the codes by which the server names a resource's packs, boosts and buffs.
namespace resourceRules {

/// The tabs of the resource panel, in their order.
enum class NewResourceTabIndex { Food = 0, Wood = 1, Stone = 2, Iron = 3, Silver = 4 };
inline constexpr int kTabCount = 5;

NewResourceTabIndex tabOf(ResourceType type);
ResourceType resourceOf(NewResourceTabIndex tab);

/// The "subType" of the resource packs of a tab.
int packCode(NewResourceTabIndex tab);
/// The "speedType" of the goods that boost a resource: 0 food ... 3 iron, 5 silver; 0 for another type.
int speedTypeOf(ResourceType type);
/// The "bufType" of a resource's production buff: its type, and 15 for silver.
int buffTypeOf(ResourceType type);
/// The picture of a production buff of this kind; empty for a kind that has none of its own, and the goods id to
/// show instead in `goodsIcon`.
std::string buffIcon(int buffType);
int buffGoodsIcon(int buffType);

enum class Figure { PerHour, Percent, Limit };
/// How a row's value is coloured: as usual, short of what it could be, or below the full charge.
enum class Tone { Plain, Reduced, Spared };
enum class ShowButtonType { None, Breakdown, Notice };

struct FigureRow {
    std::string key;
    std::int64_t value = 0;
    Figure figure = Figure::PerHour;
    Tone tone = Tone::Plain;
    ShowButtonType button = ShowButtonType::None;

    bool operator==(const FigureRow&) const = default;
};

struct Figures {
    /// The gain in an hour that the tab's title shows.
    std::int64_t gain = 0;
    std::vector<FigureRow> rows;
};

/// A tab's title and rows, in their order.
Figures figuresOf(NewResourceTabIndex tab, const ProductInfo& product, const MemCityResource& city);

struct BonusRow {
    std::string key;
    int percent = 0;

    bool operator==(const BonusRow&) const = default;
};

/// The sources of a tab's total bonus, which add up to it.
std::vector<BonusRow> bonusesOf(NewResourceTabIndex tab, const ProductInfo& product);

}  // namespace resourceRules
