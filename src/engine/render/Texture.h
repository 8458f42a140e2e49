#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// An image that can be drawn. It goes to GL when it is first drawn, so it can be made and measured without a context.
class Texture : public RefCounted {
public:
    explicit Texture(Image image);
    ~Texture() override;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Size size() const { return image_.size(); }
    std::size_t byteSize() const { return image_.pixels().size_bytes(); }
    /// Opaque textures are drawn without blending.
    bool isOpaque() const { return opaque_; }
    const Image& image() const { return image_; }

    /// Overwrites the pixels from (x, y), counted from the top left.
    void update(int x, int y, const Image& patch);

    /// Makes it GL's current texture, uploading what has changed.
    void bind();

private:
    Image image_;
    bool opaque_;
    unsigned glName_ = 0;
    int firstStaleRow_ = 0;
    int endStaleRow_ = 0;
};

}  // namespace engine
