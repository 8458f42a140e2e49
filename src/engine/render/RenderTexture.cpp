/*
 * Both functions pass a paint callback to one helper, which runs it at once on the director's
 * renderer and returns the pixels read back.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Image render(Size size, Color4 background, const std::function<void(Renderer&)>& paint) {
    Renderer& renderer = Director::get().renderer();
    // Rounding up keeps a partly filled last pixel: 100.2 by 50 points gives 101 by 50.
    return renderer.renderOffscreen(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)),
                                    background, [&] { paint(renderer); });
}

}  // namespace

Image renderToImage(Node& node, Size size, Color4 background) {
    return render(size, background, [&node](Renderer& renderer) { node.visit(renderer, {}); });
}

Ref<Texture> renderToTexture(Size size, const std::function<void(Renderer&)>& paint) {
    return makeRef<Texture>(render(size, kTransparent, paint));
}

}  // namespace engine
