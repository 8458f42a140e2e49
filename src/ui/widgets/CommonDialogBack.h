#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"

/// A background of any height that swallows touches: one picture tiled downwards. For a height that code decides; a
/// layout uses the style "page" or "ground".
class CommonDialogBack : public engine::Layout {
public:
    static CommonDialogBack* createWithImgAndSize(std::string image, engine::Size size);
    /// As wide as the screen.
    static CommonDialogBack* createWithImgAndHeight(std::string image, float height);

    CommonDialogBack(std::string image, engine::Size size);

    void refreshSize(engine::Size size);
    /// Mirrors every tile.
    void setFlipX(bool flipped);
    /// Shows the line that ends the background.
    void setBottomEnable(bool enabled);

private:
    std::string image_;
    float tileHeight_ = 0;
    std::vector<engine::ImageView*> tiles_;
    engine::ImageView* separator_ = nullptr;
};
