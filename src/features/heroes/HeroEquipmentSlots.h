#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/EquipmentSuit.h"
#include "ui/GameWidget.h"
#include "ui/widgets/equipment/EquipmentIcons.h"

/// The six equipment slots of a hero, as a page or a card lays them out: "pnl_equip_1" to "pnl_equip_6" below one
/// panel, each with an "img_valid_icon". It shows the pieces the hero wears, lights the pieces of a suit worn whole
/// enough, marks the empty slots for which a free piece waits, and adds up what the pieces give.
class HeroEquipmentSlots {
public:
    /// Makes the pieces and the suit's lights in the slots below `panel`; `onTap` hears a touched slot's part.
    void attach(GameWidget& owner, const std::string& panel, std::function<void(int part)> onTap);
    /// Shows what hero `hid` wears of `pieces`; `markFree` marks the slots that a free piece could fill.
    void show(const std::vector<MemUserArmorInfo>& pieces, std::int64_t hid, bool markFree = true);
    const MemUserArmorInfo* pieceAt(int part) const;
    const equipment::SuitFound& suit() const { return suit_; }
    /// Command, affairs, bravery and wisdom from the pieces shown and their suit.
    const equipment::ArmorAdds& adds() const { return adds_; }
    const HeroSuitEffectItem* marker(int part) const;
    BlackSmithMyEquipItem* item(int part) const;

private:
    std::array<BlackSmithMyEquipItem*, equipment::kParts> items_{};
    std::array<HeroSuitEffectItem*, equipment::kSuitParts> markers_{};
    std::array<engine::Widget*, equipment::kParts> slots_{};
    std::array<MemUserArmorInfo, equipment::kParts> worn_{};
    equipment::SuitFound suit_;
    equipment::ArmorAdds adds_{};
};
