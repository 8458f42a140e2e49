/*
 * Draws an optional colour and an optional picture behind the children. Each is made by the first
 * setter that needs it and then follows the panel's bounds.
 */
#include "engine/widgets/Layout.h"

#include <limits>

#include "engine/render/NineSlice.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Pictures.h"

namespace engine {
namespace {

// The lowest z orders there are; the picture lies one above the colour.
constexpr int kFillZ = std::numeric_limits<int>::min();
constexpr int kPictureZ = kFillZ + 1;

}  // namespace

Layout::Layout() {
    Node::setAnchorPoint({});
}

void Layout::setBackgroundColor(Color4 color) {
    fill().setColor(color.rgb());
    fill().setOpacity(color.a);
    // Qualified, so that only the grounds are placed and no subclass lays out its content again.
    Layout::layoutRenderers();
}

void Layout::setBackgroundImage(std::string_view name, const Insets& slice) {
    picture().setFrame(findPicture(name));
    picture().setInsets(slice);
    Layout::layoutRenderers();
}

void Layout::layoutRenderers() {
    if (fill_) cover(*fill_, localBounds());
    if (picture_) cover(*picture_, localBounds());
}

void Layout::copyFrom(const Node& source) {
    const auto& other = static_cast<const Layout&>(source);
    // Made before the base class copies, so that both panels have the same grounds by then.
    if (other.fill_) fill();
    if (other.picture_) picture();
    Widget::copyFrom(source);
}

ColorLayer& Layout::fill() {
    if (!fill_) fill_ = addRenderer(create<ColorLayer>(), "fill", kFillZ);
    return *fill_;
}

NineSlice& Layout::picture() {
    if (!picture_) picture_ = addPicture("ground", kPictureZ);
    return *picture_;
}

}  // namespace engine
