#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

/// A picture. It takes the picture's size until it is given one, and stretches the picture from then on.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {});

    /// A path, or the name of a frame of a loaded sheet.
    void loadTexture(std::string_view picture);
    const std::string& pictureName() const { return pictureName_; }
    /// The border that keeps its size when the picture stretches.
    void setSlice(const Insets& slice);
    /// The same given as the stretched middle, from the picture's top left. Empty is the middle third.
    void setCapInsets(const Rect& middle);
    /// Shows only a part of the current picture, counted from its top left.
    void setTextureRect(const Rect& rect);
    /// The renderer, for frame animations and `alphaAt`.
    NineSlice* sprite() const { return sprite_; }

    Size naturalSize() const override;

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    NineSlice* const sprite_ = addPicture("picture");
    std::string pictureName_;
};

}  // namespace engine
