/*
 * Keeps a picture's pixels until the first `bind`, which hands them to GL and leaves at most two
 * bits of alpha for each. Until then `update` writes into the image; afterwards it changes the
 * kept alpha at once and queues the patch for the next `bind`, so questions about alpha may run
 * ahead of what GL shows. A zero `glName_` tells the two states apart. Each update is also counted
 * and its place noted, so that whoever learnt something from the pixels can ask whether it still
 * holds.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

namespace engine {

namespace {

/// Once GL has the pixels, each keeps two bits of its alpha: clear, solid or between, which reads as half.
constexpr int kLevelBits = 2;
constexpr int kPixelsPerByte = 8 / kLevelBits;
constexpr std::uint8_t kLevelMask = 3;
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kBetween = 1;
constexpr std::uint8_t kSolid = 2;
/// Every pixel of a byte solid.
constexpr std::uint8_t kAllSolid = 0b10101010;
// An alpha of 3 reads as 3 before the first `bind` and as 128 after it; only 0 and 255 read the
// same throughout.
constexpr int kBetweenAlpha = 128;

std::uint8_t levelOf(std::uint8_t alpha) {
    return alpha == 0 ? kClear : alpha == 255 ? kSolid : kBetween;
}

std::size_t bytesForLevels(std::size_t pixels) {
    // Rounded up, so that 5 pixels take 2 bytes.
    return (pixels + kPixelsPerByte - 1) / kPixelsPerByte;
}

}  // namespace

Texture::Texture(Image image)
    : image_(std::move(image)), width_(image_.width()), height_(image_.height()), opaque_(image_.isOpaque()) {}

Texture::~Texture() {
    if (glName_ != 0) glDeleteTextures(1, &glName_);
}

int Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    if (!image_.pixels().empty()) return image_.pixel(x, y).a;
    // With neither pixels nor levels left, the texture was opaque when it went to GL and has
    // stayed so.
    if (alpha_.empty()) return 255;
    // In a texture 10 wide, pixel (3, 2) has index 23: byte 5, shift 6.
    const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
    const int shift = static_cast<int>(index % kPixelsPerByte) * kLevelBits;
    const std::uint8_t level = (alpha_[index / kPixelsPerByte] >> shift) & kLevelMask;
    return level == kClear ? 0 : level == kSolid ? 255 : kBetweenAlpha;
}

void Texture::keepLevel(std::size_t index, std::uint8_t alpha) {
    const int shift = static_cast<int>(index % kPixelsPerByte) * kLevelBits;
    std::uint8_t& byte = alpha_[index / kPixelsPerByte];
    // Clears the pixel's two bits before setting them, so the other three pixels of the byte stay
    // as they were.
    byte = static_cast<std::uint8_t>((byte & ~(kLevelMask << shift)) | (levelOf(alpha) << shift));
}

bool Texture::isOpaqueWithin(const Rect& part) const {
    return opaque_ || everyAlphaWithin(part, 255);
}

bool Texture::isClearWithin(const Rect& part) const {
    return !opaque_ && everyAlphaWithin(part, 0);
}

bool Texture::everyAlphaWithin(const Rect& part, int alpha) const {
    const int left = std::max(static_cast<int>(part.x), 0);
    const int top = std::max(static_cast<int>(part.y), 0);
    // The right and bottom ends are exclusive and rounded up, so a texel touched in part counts:
    // from 1.5 to 3.2 covers texels 1, 2 and 3.
    const int right = std::min(static_cast<int>(std::ceil(part.maxX())), width_);
    const int bottom = std::min(static_cast<int>(std::ceil(part.maxY())), height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (alphaAt(x, y) != alpha) return false;
        }
    }
    // Nothing is opaque within an empty part, and an empty part is clear.
    return alpha == 0 || (right > left && bottom > top);
}

bool Texture::changedWithin(const Rect& part, std::uint32_t since) const {
    // Unsigned subtraction stays right when the counter wraps round.
    const std::uint32_t count = changes_ - since;
    // More changes than are remembered means that some places are forgotten, so the answer must be
    // yes: 35 updates against 32 kept, for instance.
    if (count > changed_.size()) return count > 0;
    return std::any_of(changed_.end() - count, changed_.end(), [&part](const Rect& patch) {
        return patch.x < part.maxX() && part.x < patch.maxX() && patch.y < part.maxY() && part.y < patch.maxY();
    });
}

void Texture::update(int x, int y, const Image& patch) {
    constexpr std::size_t kChangesKept = 32;
    ++changes_;
    changed_.push_back({x, y, patch.width(), patch.height()});
    if (changed_.size() > kChangesKept) changed_.pop_front();
    // Never turns true again, even if an opaque patch covers the last clear pixel.
    opaque_ = opaque_ && patch.isOpaque();
    if (glName_ == 0) {
        for (int row = 0; row < patch.height(); ++row) {
            for (int column = 0; column < patch.width(); ++column) {
                image_.setPixel(x + column, y + row, patch.pixel(column, row));
            }
        }
        return;
    }
    // GL keeps what is not patched; the patch goes to it as it is, and its alpha is kept here.
    if (!opaque_ && alpha_.empty())
        alpha_.assign(bytesForLevels(static_cast<std::size_t>(width_) * height_), kAllSolid);
    if (!alpha_.empty()) {
        // Clipped to the texture, since a column past the right edge would index the next row's
        // first pixel.
        for (int row = std::max(y, 0); row < std::min(y + patch.height(), height_); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + patch.width(), width_); ++column) {
                keepLevel(static_cast<std::size_t>(row) * width_ + column, patch.pixel(column - x, row - y).a);
            }
        }
    }
    // Patches keep their order, so where two overlap the later one wins.
    patches_.push_back({x, y, patch});
}

void Texture::keepAlphaAlone() {
    // An opaque texture keeps no levels, which `alphaAt` takes to mean 255 everywhere.
    if (!opaque_) {
        const auto pixels = image_.pixels();
        alpha_.resize(bytesForLevels(pixels.size()));
        for (std::size_t byte = 0; byte < alpha_.size(); ++byte) {
            std::uint8_t levels = 0;
            for (std::size_t index = byte * kPixelsPerByte, shift = 0;
                 index < std::min(pixels.size(), (byte + 1) * kPixelsPerByte); ++index, shift += kLevelBits) {
                levels |= static_cast<std::uint8_t>(levelOf(pixels[index].a) << shift);
            }
            alpha_[byte] = levels;
        }
    }
    // Only to be done once GL has the pixels. The emptied image also sends `alphaAt` to the
    // levels.
    image_ = Image();
}

void Texture::bind(bool nearest) {
    // Noted before `glGenTextures` makes the name nonzero.
    const bool isNew = glName_ == 0;
    if (isNew) glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    // GL stores the filter with the texture, so it is set only on a change. A new texture needs it
    // regardless, as GL's default expects mipmaps.
    if (isNew || nearest != nearest_) {
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        nearest_ = nearest;
    }
    if (isNew) {
        // OpenGL ES 2.0 needs clamping for sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image_.pixels().data());
        // GL holds a copy: a large sheet need not be kept twice.
        keepAlphaAlone();
    }
    for (const Patch& patch : patches_) {
        // Only what lies within the texture goes to GL.
        const int left = std::max(patch.x, 0);
        const int top = std::max(patch.y, 0);
        const int right = std::min(patch.x + patch.pixels.width(), width_);
        const int bottom = std::min(patch.y + patch.pixels.height(), height_);
        if (right <= left || bottom <= top) continue;
        if (right - left == patch.pixels.width() && bottom - top == patch.pixels.height()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                            patch.pixels.pixels().data());
            continue;
        }
        // OpenGL ES 2.0 has no row length setting for uploads, so the part inside is copied into
        // tight rows. A patch 5 wide at x = -2 gives columns 2 to 4 of each row.
        Image inside(right - left, bottom - top);
        for (int row = top; row < bottom; ++row) {
            const auto from = patch.pixels.row(row - patch.y).subspan(left - patch.x, right - left);
            std::ranges::copy(from, inside.row(row - top).begin());
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, inside.width(), inside.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        inside.pixels().data());
    }
    patches_.clear();
}

}  // namespace engine
