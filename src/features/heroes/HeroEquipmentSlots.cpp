/*
 * Keeps a hero's equipment slots in step with a list of pieces. attach() finds the slots and puts
 * an item, and for suit parts a marker, into each; show() then fills them for one hero and stores
 * copies of the worn pieces, the suit and the sums for the getters. Parts count from 1 and the
 * arrays from 0, so part 6 is at index 5. A slot or widget that could not be had stays null and is
 * passed over.
 */
#include "features/heroes/HeroEquipmentSlots.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kWornState = 1;

/// Puts a child in the middle of its slot, which places it from its own anchor point.
void centre(Widget& child, const Widget& slot) {
    const Size size = slot.size();
    const Vec2 anchor = slot.anchorPoint();
    const float width = child.size().width * child.scaleX();
    const float height = child.size().height * child.scaleY();
    child.setAnchorPoint({0, 0});
    child.setPosition({size.width * (0.5f - anchor.x) - width / 2, size.height * (0.5f - anchor.y) - height / 2});
}

}  // namespace

void HeroEquipmentSlots::attach(GameWidget& owner, const std::string& panel, std::function<void(int)> onTap) {
    for (int part = 1; part <= equipment::kParts; ++part) {
        Widget* slot = owner.childByPath(panel + "/pnl_equip_" + std::to_string(part));
        if (!slot) continue;
        slots_[part - 1] = slot;
        auto* item = engine::create<BlackSmithMyEquipItem>();
        if (item) {
            slot->addChild(item);
            item->removeIcon();
            // The tap listener sits on the slot, so the item on top takes no touches itself.
            item->setTouchEnabled(false);
            item->setItemSize(slot->size().height);
            centre(*item, *slot);
            items_[part - 1] = item;
        }
        if (part <= equipment::kSuitParts) {
            if (auto* marker = engine::create<HeroSuitEffectItem>()) {
                slot->addChild(marker);
                // Scales the marker to the slot's height: 120 high in a slot of 90 gives 0.75.
                // This comes before centre(), which reads the scale.
                marker->setScale(slot->size().height / marker->size().height);
                marker->setVisible(false);
                centre(*marker, *slot);
                markers_[part - 1] = marker;
            }
        }
        slot->setTouchEnabled(true);
        slot->setTapListener([onTap, part] { onTap(part); });
    }
}

void HeroEquipmentSlots::show(const std::vector<MemUserArmorInfo>& pieces, std::int64_t hid, bool markFree) {
    const equipment::WornPieces worn = equipment::wornBy(pieces, hid);
    for (int part = 1; part <= equipment::kParts; ++part) {
        const MemUserArmorInfo* piece = worn[part - 1];
        // A copy, so pieceAt() does not depend on the caller's list. An empty slot gets a blank
        // record, which pieceAt() recognises by its aid of 0.
        worn_[part - 1] = piece ? *piece : MemUserArmorInfo{};
        if (BlackSmithMyEquipItem* item = items_[part - 1]) {
            if (piece) {
                item->prepareShow(*piece);
                item->setEquipIconEnable(false);
            } else {
                item->removeIcon();
            }
        }
        if (Widget* slot = slots_[part - 1]) {
            // A mark needs an empty slot and a piece of the same part that belongs to no hero (hid
            // 0) and is not in the worn state.
            const bool freeOne =
                markFree && !piece && std::ranges::any_of(pieces, [part](const MemUserArmorInfo& each) {
                    return each.hid == 0 && each.part == part && each.state != kWornState;
                });
            if (Widget* mark = slot->childByPath("img_valid_icon")) mark->setEnabled(freeOne);
        }
    }
    suit_ = equipment::findSuit(worn);
    for (int part = 1; part <= equipment::kSuitParts; ++part) {
        HeroSuitEffectItem* marker = markers_[part - 1];
        if (!marker) continue;
        const bool lit = suit_.parts.contains(part);
        marker->setVisible(lit);
        if (lit) marker->setBorderColor(suit_.color);
    }
    // The anchor points into `pieces`, which the caller may change: keep nothing of it but the parts and colour.
    suit_.anchor = nullptr;
    adds_ = equipment::wornAdds(worn);
}

// The pointer leads into worn_, so the next show() changes what it points to. Null means an empty
// slot or a part out of range.
const MemUserArmorInfo* HeroEquipmentSlots::pieceAt(int part) const {
    if (!equipment::isPart(part) || worn_[part - 1].aid == 0) return nullptr;
    return &worn_[part - 1];
}

// Only parts up to kSuitParts have a marker; other numbers give null.
const HeroSuitEffectItem* HeroEquipmentSlots::marker(int part) const {
    return part >= 1 && part <= equipment::kSuitParts ? markers_[part - 1] : nullptr;
}

BlackSmithMyEquipItem* HeroEquipmentSlots::item(int part) const {
    return equipment::isPart(part) ? items_[part - 1] : nullptr;
}
