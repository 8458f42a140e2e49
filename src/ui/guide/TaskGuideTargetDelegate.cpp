#include "ui/guide/TaskGuideTargetDelegate.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

Node* createGuideArrow(float rotation) {
    constexpr float kBounce = 20;
    constexpr float kBounceSeconds = 0.5f;

    auto* picture = create<Sprite>("KarthaneUI/guide_ui/guide_ui_arrow.png");
    picture->setAnchorPoint({0.5f, 0});
    picture->runAction(repeatForever(sequence(moveTo(kBounceSeconds, {0, kBounce}), moveTo(kBounceSeconds, {}))));

    auto* arrow = create<Node>();
    arrow->addChild(picture);
    arrow->setRotation(rotation);
    arrow->setVisible(false);
    return arrow;
}
