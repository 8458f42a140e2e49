#pragma once

#include "data/kinds/World.h"
#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

/// The moving extras of one tile: fire while its city is attacked, a shield while it is protected, the shine of a
/// lake and the bubbles of a swamp. Each part is made once; the node lives while any part does.
class GroundTileEffect : public engine::Node {
public:
    void showAttackedEffect(CityType cityType);
    void hideAttackedEffect();
    void showProtectEffect(CityType cityType, int cityState);
    void showLakeShineEffect(int level);
    void showSwampBubbleEffect(int level);

    bool isEffectShown() const { return fire_ || decoration_ || shield_; }
    bool hasFire() const { return fire_ != nullptr; }
    bool hasShield() const { return shield_ != nullptr; }
    std::size_t decorationCount() const;

private:
    engine::BatchNode* newDecoration(bool additive);

    engine::Sprite* fire_ = nullptr;
    engine::BatchNode* decoration_ = nullptr;
    engine::Sprite* shield_ = nullptr;
};
