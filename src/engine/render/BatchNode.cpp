/*
 * Finds the texture behind a picture path and shares it with copies of the node; without a picture
 * the texture stays null.
 */
#include "engine/render/BatchNode.h"

#include "engine/scene/Director.h"

namespace engine {

BatchNode::BatchNode(std::string_view picturePath) {
    if (const auto picture = Director::get().spriteFrames().picture(picturePath)) texture_ = picture->texture();
}

void BatchNode::copyFrom(const Node& source) {
    Node::copyFrom(source);
    texture_ = static_cast<const BatchNode&>(source).texture_;
}

}  // namespace engine
