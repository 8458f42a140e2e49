#include "features/city/buildings/CityGroundOtherNode.h"

#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kBacksPicture = "Images/common_misc.png";
constexpr std::string_view kDigitsPicture = "Images/city_building_label_digits.png";

}  // namespace

bool CityGroundOtherNode::init() {
    backs_ = create<BatchNode>(kBacksPicture);
    digits_ = create<BatchNode>(kDigitsPicture);
    addChild(backs_, kLevelBackZ);
    addChild(digits_, kLevelDigitsZ);
    return true;
}

void CityGroundOtherNode::addLevelBack(Sprite* sprite) {
    backs_->addChild(sprite);
}

void CityGroundOtherNode::addLevelLebel(Sprite* sprite) {
    digits_->addChild(sprite);
}
