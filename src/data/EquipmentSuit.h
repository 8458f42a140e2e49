#pragma once

#include <array>
#include <cstdint>
#include <set>

#include "data/kinds/Equipment.h"
#include "data/records/Equipment.h"

/// What a hero's worn pieces add up to: the configuration ids of pieces, the suit that three or five worn pieces of
/// one design make, and the four attribute points that the pieces and their suit give.
namespace equipment {

/// Helmet, armour, shoes, accessory, weapon and horse.
inline constexpr int kParts = 6;
inline bool isHorse(const MemUserArmorInfo& piece) {
    return static_cast<EquipmentPartType>(piece.part) == EquipmentPartType::Horse;
}
/// Parts that can belong to a suit.
inline constexpr int kSuitParts = 5;
/// The material that no slot offers a choice of: the forge takes it by itself.
inline constexpr int kSpecialStuff = 100001;

// A configuration id is group × 100 + colour × 10 + part.
inline int partOf(int cfgId) {
    return cfgId % 10;
}
inline int colorOf(int cfgId) {
    return cfgId / 10 % 10;
}
inline int groupOf(int cfgId) {
    return cfgId / 100;
}
/// The white design that forging names, whatever the colour of `cfgId`.
inline int whiteTemplateOf(int cfgId) {
    return groupOf(cfgId) * 100 + 10 + partOf(cfgId);
}
/// The same design in another colour.
inline int inColor(int cfgId, int color) {
    return groupOf(cfgId) * 100 + color * 10 + partOf(cfgId);
}
inline bool isPart(int part) {
    return part >= 1 && part <= kParts;
}

/// The hero's four attribute points from equipment: command, affairs, bravery and wisdom.
using ArmorAdds = std::array<int, 4>;

/// The pieces a hero wears, by part from 1; null where a slot is empty.
using WornPieces = std::array<const MemUserArmorInfo*, kParts>;

/// A suit that worn pieces make.
struct SuitFound {
    std::set<int> parts;
    int color = 0;
    const MemUserArmorInfo* anchor = nullptr;
};

/// The first of the helmet, armour and shoes whose suit three worn pieces or more share; empty parts when none does.
SuitFound findSuit(const WornPieces& worn);
/// The points of the suit's effects for `trigCount` pieces in `color`.
ArmorAdds suitAdds(int trigCount, int color, const MemUserArmorInfo& anchor);
/// A piece's own points, fixed and random.
ArmorAdds pieceAdds(const MemUserArmorInfo& piece);
/// Every worn piece's points, and its suit's.
ArmorAdds wornAdds(const WornPieces& worn);
/// Places the pieces of `pieces` that hero `hid` wears by their part; a part outside 1..6 is passed over.
WornPieces wornBy(const std::vector<MemUserArmorInfo>& pieces, std::int64_t hid);

}  // namespace equipment
