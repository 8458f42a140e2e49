#pragma once

#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "ui/GameWidget.h"

/// The picture of an equipment piece, by its part and design.
class HeroEquipmentIcon : public GameWidget {
public:
    /// The side of the picture as laid out.
    static constexpr float kSide = 134;

    HeroEquipmentIcon() : GameWidget("KarthaneUI/blacksmith_tab_equip_icon.json") {}

    void prepareShowByPartAndGroupId(int part, int group);
    void prepareShowByCfgId(int cfgId);
    void setIconSize(engine::Size size);

protected:
    void bind() override;

private:
    engine::ImageView* icon_ = nullptr;
};

/// A piece of equipment as lists, slots and cards show it: its picture in a frame of its colour, and a mark while a
/// hero wears it. Blank until a piece is shown.
class BlackSmithMyEquipItem : public GameWidget {
public:
    BlackSmithMyEquipItem() : GameWidget("KarthaneUI/blacksmith_tab_my_equip_item.json") {}

    void prepareShow(const MemUserArmorInfo& piece);
    void removeIcon();
    bool isBlank() const { return blank_; }
    void setEquipIconEnable(bool enabled);
    void removeEquipIcon() { setEquipIconEnable(false); }
    /// Scales the item to this height.
    void setItemSize(float size);
    const MemUserArmorInfo& getArmorInfo() const { return piece_; }

protected:
    void bind() override;

private:
    MemUserArmorInfo piece_;
    HeroEquipmentIcon* picture_ = nullptr;
    bool blank_ = true;
    bool markEnabled_ = true;
};

/// The light around a slot whose piece belongs to a suit that the hero wears enough of.
class HeroSuitEffectItem : public GameWidget {
public:
    HeroSuitEffectItem() : GameWidget("KarthaneUI/recruithall_hero_suit_effect.json") {}

    /// Purple and orange suits shine each in their own way; another colour keeps the light it has.
    void setBorderColor(int colour);
    const std::string& clip() const { return clip_; }
    const std::vector<engine::ParticleEmitter*>& sparks() const { return sparks_; }

protected:
    void bind() override;

private:
    std::string clip_ = "animation";
    engine::SkeletonNode* light_ = nullptr;
    std::vector<engine::ParticleEmitter*> sparks_;
};
