/*
 * Shows one stretchable picture and takes its natural size from the texture rectangle on show, not
 * from the whole frame. A new picture or rectangle therefore reports a changed natural size, while
 * the borders only affect stretching.
 */
#include "engine/widgets/ImageView.h"

#include "engine/render/NineSlice.h"
#include "engine/widgets/Pictures.h"

namespace engine {

ImageView::ImageView(std::string_view picture) {
    loadTexture(picture);
}

void ImageView::loadTexture(std::string_view picture) {
    // Kept as asked for, whether or not a picture is found.
    pictureName_ = picture;
    sprite_->setFrame(findPicture(pictureName_));
    naturalSizeChanged();
}

void ImageView::setSlice(const Insets& slice) {
    sprite_->setInsets(slice);
}

void ImageView::setCapInsets(const Rect& middle) {
    sprite_->setCapInsets(middle);
}

void ImageView::setTextureRect(const Rect& rect) {
    sprite_->setTextureRect(rect);
    naturalSizeChanged();
}

Size ImageView::naturalSize() const {
    return sprite_->textureRect().size();
}

void ImageView::layoutRenderers() {
    cover(*sprite_, localBounds());
}

void ImageView::copyFrom(const Node& source) {
    Widget::copyFrom(source);
    pictureName_ = static_cast<const ImageView&>(source).pictureName_;
}

}  // namespace engine
