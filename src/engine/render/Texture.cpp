#include "engine/render/Texture.h"

#include <algorithm>

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(Image image)
    : image_(std::move(image)), width_(image_.width()), height_(image_.height()), opaque_(image_.isOpaque()) {}

Texture::~Texture() {
    if (glName_ != 0) glDeleteTextures(1, &glName_);
}

int Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return image_.pixels().empty() ? 255 : image_.pixel(x, y).a;
}

void Texture::update(int x, int y, const Image& patch) {
    // GL keeps what is not patched, so opaque stand-ins for the pixels that were let go do no harm.
    if (image_.pixels().empty()) image_ = Image(width_, height_, kBlack);
    for (int row = 0; row < patch.height(); ++row) {
        for (int column = 0; column < patch.width(); ++column) {
            image_.setPixel(x + column, y + row, patch.pixel(column, row));
        }
    }
    opaque_ = opaque_ && patch.isOpaque();
    const int first = std::clamp(y, 0, height());
    firstStaleRow_ = endStaleRow_ > 0 ? std::min(firstStaleRow_, first) : first;
    endStaleRow_ = std::max(endStaleRow_, std::clamp(y + patch.height(), 0, height()));
}

void Texture::bind() {
    const bool isNew = glName_ == 0;
    if (isNew) glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.pixels().data());
        // GL holds a copy, and the alpha of an opaque picture is known: a large backdrop need not be kept twice.
        if (opaque_) image_ = Image();
    } else if (endStaleRow_ > firstStaleRow_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width(), endStaleRow_ - firstStaleRow_, GL_RGBA,
                        GL_UNSIGNED_BYTE, image_.row(firstStaleRow_).data());
    }
    firstStaleRow_ = endStaleRow_ = 0;
}

}  // namespace engine
