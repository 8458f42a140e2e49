/*
 * Fills a dialog's background with copies of one image stacked down from the top, and lays a
 * separator along the bottom. Growing adds tiles, shrinking removes none, and clipping cuts what
 * hangs over.
 */
#include "ui/widgets/CommonDialogBack.h"

#include "engine/scene/Director.h"

using namespace engine;

CommonDialogBack* CommonDialogBack::createWithImgAndSize(std::string image, Size size) {
    return create<CommonDialogBack>(std::move(image), size);
}

CommonDialogBack* CommonDialogBack::createWithImgAndHeight(std::string image, float height) {
    return createWithImgAndSize(std::move(image), {Director::get().designSize().width, height});
}

CommonDialogBack::CommonDialogBack(std::string image, Size size) : image_(std::move(image)) {
    if (size.height <= 0) return;
    setClipping(true);
    tileHeight_ = create<ImageView>(image_)->size().height;
    refreshSize(size);
    // Without tiles there is no separator either, which is why setBottomEnable() checks for it.
    if (tiles_.empty()) return;

    setTouchEnabled(true);
    separator_ = create<ImageView>("KarthaneUI/common_ui/common_ui_dialog_end_separate.png");
    separator_->setAnchorPoint({0, 1});
    separator_->setPositionY(separator_->size().height);
    addChild(separator_, 1);
}

void CommonDialogBack::refreshSize(Size size) {
    setSize(size);
    // A tile without height would keep the loop below running forever.
    if (tileHeight_ <= 0) return;
    // Height 250 with tiles of 100 takes three, placed at 250, 150 and 50; the last hangs 50 below
    // the edge.
    while (tiles_.size() * tileHeight_ <= size.height) {
        ImageView* tile = tiles_.emplace_back(create<ImageView>(image_));
        tile->setAnchorPoint({0, 1});
        tile->setFlipX(isFlippedX());
        addChild(tile);
    }
    for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->setPosition({0, size.height - i * tileHeight_});
}

void CommonDialogBack::setFlipX(bool flipped) {
    Layout::setFlipX(flipped);
    for (ImageView* tile : tiles_) tile->setFlipX(flipped);
}

void CommonDialogBack::setBottomEnable(bool enabled) {
    if (separator_) separator_->setEnabled(enabled);
}
