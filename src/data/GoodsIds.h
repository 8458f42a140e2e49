#pragma once

/// The goods ids ("gid") that mean something to the client.
namespace GoodsIds {

/// Both ends included.
struct Range {
    int first;
    int last;

    constexpr bool contains(int gid) const { return gid >= first && gid <= last; }
};

/// The peace shield, and the longer one.
inline constexpr int kTruce = 12;
inline constexpr int kLongTruce = 120;
/// Both are bought a number at a time.
inline constexpr int kTrainingScroll = 13;
inline constexpr int kProvinceRelocation = 24;
inline constexpr Range kHeroBuffs{26, 29};
inline constexpr Range kGemBoxes{41, 43};
inline constexpr int kDonationRefresh = 50;
inline constexpr int kExtraBuildingQueue = 56;
inline constexpr int kSettlers = 57;
inline constexpr int kMoreSettlers = 59;
inline constexpr int kPlayerRename = 63;
inline constexpr int kCityRename = 73;
/// Relocation to chosen coordinates, within the server's limit and without it.
inline constexpr int kPointRelocation = 82;
inline constexpr int kFreeRelocation = 84;
inline constexpr Range kHeroExpBooks{113, 115};
inline constexpr int kFirstMedal = 117;
inline constexpr int kSecondMedal = 124;
/// Turn a resource field into another kind: up to level 9, and above.
inline constexpr int kFieldChange = 131;
inline constexpr int kHighFieldChange = 132;
inline constexpr int kBoughtSilently = 150;
/// A day of vacation.
inline constexpr int kVacation = 150;
inline constexpr Range kVipPoints{160, 169};
inline constexpr Range kVipTime{170, 179};
inline constexpr Range kRedPackets{200, 399};
inline constexpr Range kFlowers{400, 499};
inline constexpr int kAnniversaryTreasure = 507;
inline constexpr Range kResourcePacks{20001, 21099};
inline constexpr Range kMaterialPacks{50000, 59999};

}  // namespace GoodsIds
