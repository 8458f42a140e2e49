#pragma once

#include <array>

#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/flags/UnionFlagParts.h"

/// An alliance's flag drawn from its id: four back parts and an icon, waving or still. The world map's name plates
/// and the alliance's flag chooser show it.
class WorldUnionFlag : public engine::BatchNode {
public:
    static constexpr int kBackParts = 4;

    WorldUnionFlag();
    bool init() override;
    void prepareShow(int flagId, bool waving);
    void setFlagId(int flagId) { prepareShow(flagId, waving_); }

    const UnionFlagParts& parts() const { return parts_; }
    engine::Sprite* backPart(int part) const { return backs_[part - 1]; }
    engine::Sprite* icon() const { return icon_; }

private:
    void refreshView();

    UnionFlagParts parts_;
    bool waving_ = true;
    std::array<engine::Sprite*, kBackParts> backs_{};
    engine::Sprite* icon_ = nullptr;
};
