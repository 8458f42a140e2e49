#pragma once

#include "engine/render/BatchNode.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// The layer of a city ground that lies above all its buildings: level labels, countdowns, hammers and smoke. The
/// parts of the labels are gathered by picture: the name plates and badges, and above them the digits, all frames of
/// one sheet, and then the names, right below the countdowns, which are text as well; so all labels draw in two calls,
/// however many there are. A name therefore lies above every plate, also above a neighbour's plate that overlaps it.
class CityGroundOtherNode : public engine::Node {
public:
    static constexpr int kLevelBackZ = 4001;
    static constexpr int kLevelDigitsZ = 4002;
    /// The same as the countdowns', which arrive later and so draw right after the names.
    static constexpr int kLevelNamesZ = 4003;
    /// Within the batch of the backs, below the badges.
    static constexpr int kNamePlateZ = -1;

    /// Badges, countdown plates and state icons.
    void addLevelBack(engine::Sprite* sprite);
    /// The digits of the level labels.
    void addLevelLebel(engine::Sprite* sprite);
    /// The plate that a label's name slides out on.
    void addNamePlate(engine::Sprite* plate);
    /// The text of a label's name.
    void addName(engine::Node* name);

    engine::BatchNode* levelBacks() const { return backs_; }
    engine::BatchNode* levelDigits() const { return digits_; }
    engine::Node* levelNames() const { return names_; }

protected:
    bool init() override;

private:
    engine::Ref<engine::BatchNode> backs_;
    engine::Ref<engine::BatchNode> digits_;
    engine::Ref<engine::Node> names_;
};
