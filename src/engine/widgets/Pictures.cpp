/*
 * Finds, measures and places pictures for the widgets; a loaded frame wins over a path of the same
 * name.
 */
#include "engine/widgets/Pictures.h"

#include "engine/scene/Director.h"

namespace engine {

Ref<SpriteFrame> findPicture(std::string_view name) {
    SpriteFrameCache& frames = Director::get().spriteFrames();
    if (frames.hasFrame(name)) return frames.frame(name);
    return frames.picture(name);
}

Size sizeOf(const SpriteFrame* frame) {
    return frame ? frame->size() : Size{};
}

void cover(Node& node, const Rect& area) {
    // Anchored at its corner, the node's position is the area's origin.
    node.setAnchorPoint({});
    node.setContentSize(area.size());
    node.setPosition(area.origin());
}

}  // namespace engine
