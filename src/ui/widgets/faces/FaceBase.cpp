/*
 * Stacks three image layers and lets the texture of the middle one live in the cache only as long
 * as it is shown. setFace drops the old picture before it loads the next, and onExit drops the
 * last. A layout pass then sizes and centres the layers.
 */
#include "ui/widgets/faces/FaceBase.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "ui/GraphicsUtil.h"
#include "util/PicturePath.h"

using namespace engine;

float scaleToFit(Size content, Size area) {
    // The smaller ratio wins, so nothing sticks out: 200 by 100 into 100 by 100 gives min(0.5, 1)
    // = 0.5.
    return content.empty() ? 1 : std::min(area.width / content.width, area.height / content.height);
}

FaceBase::FaceBase(std::string_view face, std::string_view border, std::string_view background) {
    if (!background.empty() && pictureExists(background)) background_->loadTexture(background);
    setBorder(border);
    setFace(face);
    setSize(face_->naturalSize());
}

FaceBase* FaceBase::createWithBorder(std::string_view border) {
    return create<FaceBase>("", border, "");
}

void FaceBase::setFace(std::string_view path) {
    if (path.empty() || !pictureExists(path)) return;
    // Must come before cachedPath_ changes, since evictFace removes whatever that names. Setting
    // the same path again keeps its texture.
    if (path != cachedPath_) evictFace();
    cachedPath_ = path;
    face_->loadTexture(path);
    layoutRenderers();
}

void FaceBase::setBorder(std::string_view path) {
    if (!path.empty() && pictureExists(path)) border_->loadTexture(path);
}

void FaceBase::setFaceGray(bool gray) {
    gray ? GraphicsUtil::grayScale(*face_) : GraphicsUtil::setDefaultShader(*face_);
}

void FaceBase::onExit() {
    Layout::onExit();
    evictFace();
}

void FaceBase::layoutRenderers() {
    Layout::layoutRenderers();
    for (ImageView* layer : {background_, face_, border_}) {
        // Only the face asks faceSizeWithin, so a subclass can shrink the picture while background
        // and border still fill the widget.
        layer->setSize(layer == face_ ? faceSizeWithin(size()) : size());
        layer->setPosition(localBounds().center());
    }
}

ImageView* FaceBase::addLayer(std::string_view name, int z) {
    auto* layer = create<ImageView>();
    layer->setName(name);
    addChild(layer, z);
    return layer;
}

void FaceBase::evictFace() {
    Director::get().textures().remove(cachedPath_);
    cachedPath_.clear();
}
