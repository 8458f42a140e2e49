#pragma once

/// The goods ids ("gid") that mean something to the client.
namespace GoodsIds {

/// Both ends included.
struct Range {
    int first;
    int last;

    constexpr bool contains(int gid) const { return gid >= first && gid <= last; }
};

/// The peace shield.
inline constexpr int kTruce = 12;
inline constexpr Range kHeroBuffs{26, 29};
inline constexpr Range kGemBoxes{41, 43};
inline constexpr int kDonationRefresh = 50;
inline constexpr int kSettlers = 57;
inline constexpr int kMoreSettlers = 59;
inline constexpr Range kHeroExpBooks{113, 115};
inline constexpr int kBoughtSilently = 150;
inline constexpr Range kVipPoints{160, 169};
inline constexpr Range kVipTime{170, 179};
inline constexpr int kAnniversaryTreasure = 507;
inline constexpr Range kMaterialPacks{50000, 59999};

}  // namespace GoodsIds
