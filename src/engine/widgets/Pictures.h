#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"

/// What the widgets share in handling their pictures.
namespace engine {

class Node;

/// The frame of a loaded sheet with that name, else the picture at that path. Null when it is missing.
Ref<SpriteFrame> findPicture(std::string_view name);

/// Zero for null.
Size sizeOf(const SpriteFrame* frame);

/// Makes a node cover a rectangle of its parent's space.
void cover(Node& node, const Rect& area);

}  // namespace engine
