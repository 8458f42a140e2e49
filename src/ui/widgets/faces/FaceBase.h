#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Layout.h"

namespace engine {
class ImageView;
}

/// The uniform scale at which `content` just fits into `area`; 1 for empty content.
float scaleToFit(engine::Size content, engine::Size area);

/// One picture file at a chosen size, between an optional background and border. So that portraits do not pile up in
/// memory, the picture leaves the texture cache when the face shows another or leaves the stage.
class FaceBase : public engine::Layout {
public:
    FaceBase() = default;
    /// Starts at the size of the face's picture. Any of the paths may be empty.
    FaceBase(std::string_view face, std::string_view border, std::string_view background);
    static FaceBase* createWithBorder(std::string_view border);

    /// A picture that does not exist changes nothing.
    void setFace(std::string_view path);
    void setFaceSize(engine::Size size) { setSize(size); }
    void setBorder(std::string_view path);
    void setFaceGray(bool gray);

    void onExit() override;

protected:
    engine::ImageView* faceImage() const { return face_; }
    /// Where in `bounds` the picture goes: by default it is stretched over all of it.
    virtual engine::Size faceSizeWithin(engine::Size bounds) const { return bounds; }
    /// Leaves the current picture in the cache, for one that many other widgets show too.
    void keepFaceCached() { cachedPath_.clear(); }

    void layoutRenderers() override;

private:
    engine::ImageView* addLayer(std::string_view name, int z);
    void evictFace();

    engine::ImageView* const background_ = addLayer("img_background", 0);
    engine::ImageView* const face_ = addLayer("img_face", 1);
    engine::ImageView* const border_ = addLayer("img_border", 2);
    std::string cachedPath_;
};
