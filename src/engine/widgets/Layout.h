#pragma once

#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

class ColorLayer;

/// A panel, anchored at (0, 0), that holds other widgets. Its ground, a colour or a picture, lies behind them all.
class Layout : public Widget {
public:
    Layout();

    void setBackgroundColor(Color4 color);
    /// Stretched over the panel; `slice` is the border that keeps its size.
    void setBackgroundImage(std::string_view picture, const Insets& slice = {});

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    // Most panels have no ground, so these are made when first needed.
    ColorLayer& fill();
    NineSlice& picture();

    ColorLayer* fill_ = nullptr;
    NineSlice* picture_ = nullptr;
};

}  // namespace engine
