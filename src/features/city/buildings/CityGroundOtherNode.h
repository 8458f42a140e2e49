#pragma once

#include "engine/render/BatchNode.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// The layer of a city ground that lies above all its buildings: level labels, countdowns, hammers and smoke. The
/// plates and digits of every label go into two batches of one texture each, so all labels draw in two calls.
class CityGroundOtherNode : public engine::Node {
public:
    static constexpr int kLevelBackZ = 4001;
    static constexpr int kLevelDigitsZ = 4002;

    /// Plates, badges and state icons.
    void addLevelBack(engine::Sprite* sprite);
    /// The digits of the level labels.
    void addLevelLebel(engine::Sprite* sprite);

    engine::BatchNode* levelBacks() const { return backs_; }
    engine::BatchNode* levelDigits() const { return digits_; }

protected:
    bool init() override;

private:
    engine::Ref<engine::BatchNode> backs_;
    engine::Ref<engine::BatchNode> digits_;
};
