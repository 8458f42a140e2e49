/*
 * Finds the suit that a hero's worn pieces make and totals the points of pieces and suit. wornBy
 * lays the pieces out by part, findSuit looks for an anchor among the first parts, and wornAdds
 * sums the suit's effects and every piece. WornPieces and the anchor point into the caller's
 * vector, which must stay alive and unchanged while they are used.
 */
#include "data/EquipmentSuit.h"

#include "util/Saturate.h"

namespace equipment {
namespace {

constexpr int kSuitTrigger = 3;
constexpr int kWholeSuit = 5;
/// Only these can anchor a suit: any three of its five parts include one of them.
constexpr int kAnchorParts = 3;

void add(ArmorAdds& to, const IntMap& attributes) {
    for (const auto& [type, value] : attributes) {
        // Types count from 1 and the array from 0; types above 4 are no hero points and are
        // skipped.
        if (type >= 1 && type <= static_cast<int>(to.size())) to[type - 1] = saturatedSum(to[type - 1], value);
    }
}

void add(ArmorAdds& to, const ArmorAdds& more) {
    for (std::size_t i = 0; i < to.size(); ++i) to[i] = saturatedSum(to[i], more[i]);
}

}  // namespace

SuitFound findSuit(const WornPieces& worn) {
    for (int part = 1; part <= kAnchorParts; ++part) {
        const MemUserArmorInfo* anchor = worn[part - 1];
        if (!anchor) continue;
        SuitFound found{.parts = {part}, .color = anchor->type, .anchor = anchor};
        for (const auto& [cfgId, name] : anchor->suitArmorNames) {
            for (int higher = part + 1; higher <= kParts; ++higher) {
                if (worn[higher - 1] && worn[higher - 1]->cfgId == cfgId) found.parts.insert(higher);
            }
        }
        // Armour (2) with a matching accessory (4) and weapon (5) gives {2, 4, 5}, which is just
        // enough.
        if (found.parts.size() >= kSuitTrigger) return found;
    }
    return {};
}

ArmorAdds suitAdds(int trigCount, int color, const MemUserArmorInfo& anchor) {
    ArmorAdds adds{};
    for (const MemSuitEffectInfo& effect : anchor.suitEffectList) {
        if (effect.trigCount == trigCount && effect.type == color) add(adds, effect.attributeMap);
    }
    return adds;
}

ArmorAdds pieceAdds(const MemUserArmorInfo& piece) {
    ArmorAdds adds{};
    add(adds, piece.attributeMap);
    add(adds, piece.randAttributeMap);
    return adds;
}

ArmorAdds wornAdds(const WornPieces& worn) {
    ArmorAdds adds{};
    const SuitFound suit = findSuit(worn);
    if (suit.anchor) {
        add(adds, suitAdds(kSuitTrigger, suit.color, *suit.anchor));
        // Five pieces earn this on top of the effects for three.
        if (suit.parts.size() >= kWholeSuit) add(adds, suitAdds(kWholeSuit, suit.color, *suit.anchor));
    }
    for (const MemUserArmorInfo* piece : worn) {
        if (piece) add(adds, pieceAdds(*piece));
    }
    return adds;
}

WornPieces wornBy(const std::vector<MemUserArmorInfo>& pieces, std::int64_t hid) {
    WornPieces worn{};
    for (const MemUserArmorInfo& piece : pieces) {
        // If two pieces claim one part, the later one wins.
        if (piece.hid == hid && hid > 0 && isPart(piece.part)) worn[piece.part - 1] = &piece;
    }
    return worn;
}

}  // namespace equipment
