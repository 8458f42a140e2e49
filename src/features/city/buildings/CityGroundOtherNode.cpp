/*
 * Builds two sprite batches and a plain node for the names in init, then routes each part of a
 * label into one of them, so nothing can be added before init has run.
 */
#include "features/city/buildings/CityGroundOtherNode.h"

#include "engine/render/Sprite.h"
#include "features/city/scene/ResourceName.h"

using namespace engine;

namespace {

/// The sheet of the badges, plates and digits.
constexpr std::string_view kBacksPicture = ResourceName::Image::COMMON_MISC;

}  // namespace

bool CityGroundOtherNode::init() {
    backs_ = create<BatchNode>(kBacksPicture);
    // Same picture as the backs, but a batch of its own, so that digits draw above every badge.
    digits_ = create<BatchNode>(kBacksPicture);
    addChild(backs_, kLevelBackZ);
    addChild(digits_, kLevelDigitsZ);
    names_ = create<Node>();
    addChild(names_, kLevelNamesZ);
    return true;
}

void CityGroundOtherNode::addLevelBack(Sprite* sprite) {
    backs_->addChild(sprite);
}

void CityGroundOtherNode::addLevelLebel(Sprite* sprite) {
    digits_->addChild(sprite);
}

void CityGroundOtherNode::addNamePlate(Sprite* plate) {
    backs_->addChild(plate, kNamePlateZ);
}

void CityGroundOtherNode::addName(Node* name) {
    names_->addChild(name);
}
