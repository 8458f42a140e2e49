#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

/// Drawing off screen, at one pixel a point. These need a GL context.
namespace engine {

class Node;
class Renderer;

/// Draws a node and its descendants where its position puts it in an area from (0, 0) to `size`.
Image renderToImage(Node& node, Size size, Color4 background = kTransparent);

/// What `paint` draws, ready for `Sprite::setTexture`. It may visit nodes any number of times.
Ref<Texture> renderToTexture(Size size, const std::function<void(Renderer&)>& paint);

}  // namespace engine
