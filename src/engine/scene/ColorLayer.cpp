/*
 * Fills the content rectangle with one colour, held as the node's own colour and opacity, so that
 * later changes to them show.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color4 color) : ColorLayer(color, Director::get().designSize()) {}

ColorLayer::ColorLayer(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 color = displayedColor();
    // A wholly transparent layer costs no quad.
    if (color.a > 0) renderer.drawQuad(material(nullptr), Quad::of(localBounds(), {}, color.premultiplied()), toWorld);
}

}  // namespace engine
