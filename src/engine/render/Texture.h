#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// An image that can be drawn. It goes to GL when it is first drawn, so it can be made and measured without a context.
/// Once GL has its pixels, GL's copy is the only one: for `alphaAt` it keeps of each pixel only whether it is clear,
/// solid or between (nothing for an opaque one, whose alpha is known), and a patch goes to GL as it is on the next
/// draw.
class Texture : public RefCounted {
public:
    explicit Texture(Image image);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    /// What its pixels take in GL.
    std::size_t byteSize() const { return static_cast<std::size_t>(width_) * height_ * sizeof(Color4); }
    /// The path that it was loaded from, or what it is for; empty when nobody said.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Opaque textures are drawn without blending.
    bool isOpaque() const { return opaque_; }
    /// Empty once GL has the pixels.
    const Image& image() const { return image_; }
    /// From 0 to 255 at a pixel counted from the top left; 0 outside. Once GL has the pixels, one between clear and
    /// solid reads as 128.
    int alphaAt(int x, int y) const;
    /// Whether every pixel of the part, counted from the top left, is opaque.
    bool isOpaqueWithin(const Rect& part) const;
    /// Whether every pixel of the part, counted from the top left, is wholly transparent.
    bool isClearWithin(const Rect& part) const;

    /// Overwrites the pixels from (x, y), counted from the top left.
    void update(int x, int y, const Image& patch);
    /// How many times it was overwritten, so that what was learnt of its pixels can tell when it is out of date.
    std::uint32_t changes() const { return changes_; }
    /// Whether an overwrite after the first `since` touched the part, counted from the top left: a picture of a sheet
    /// whose other parts change, as a room for texts does, keeps what was learnt of it.
    bool changedWithin(const Rect& part, std::uint32_t since) const;

    /// Makes it GL's current texture, uploading what has changed, sampled nearest or filtered.
    void bind(bool nearest = false);

private:
    struct Patch {
        int x;
        int y;
        Image pixels;
    };

    void keepAlphaAlone();
    /// Whether every pixel of the part has this alpha; an empty part has every alpha but full.
    bool everyAlphaWithin(const Rect& part, int alpha) const;
    /// Keeps whether the pixel at `index`, counted row by row, is clear, solid or between.
    void keepLevel(std::size_t index, std::uint8_t alpha);

    Image image_;
    /// Two bits a pixel, once the pixels have gone to GL; empty for an opaque texture.
    std::vector<std::uint8_t> alpha_;
    std::string name_;
    /// Waiting for GL, when the pixels are no longer kept.
    std::vector<Patch> patches_;
    int width_;
    int height_;
    std::uint32_t changes_ = 0;
    /// Where the last few overwrites went, the latest last.
    std::deque<Rect> changed_;
    bool opaque_;
    bool nearest_ = false;
    unsigned glName_ = 0;
};

}  // namespace engine
