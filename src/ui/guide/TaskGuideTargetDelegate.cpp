/*
 * Builds the arrow from two nodes, so that the bounce of the inner picture turns along with the
 * rotation set on the outer one.
 */
#include "ui/guide/TaskGuideTargetDelegate.h"

#include "engine/render/Sprite.h"
#include "ui/guide/GuideArrow.h"

using namespace engine;

Node* createGuideArrow(float rotation) {
    auto* picture = create<Sprite>("KarthaneUI/guide_ui/guide_ui_arrow.png");
    picture->setAnchorPoint({0.5f, 0});
    picture->runAction(bounceOutward({}, {0, 1}));

    auto* arrow = create<Node>();
    arrow->addChild(picture);
    arrow->setRotation(rotation);
    arrow->setVisible(false);
    return arrow;
}
