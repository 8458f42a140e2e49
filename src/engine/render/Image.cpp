/*
 * Decodes PNG and JPEG bytes into premultiplied pixels and saves such pixels as PNG. decode
 * refuses files that lack their end marker, converts what SDL_image loads to RGBA and multiplies
 * alpha in; savePng divides it out again into a copy, as PNG stores straight alpha. Failures come
 * back as nullopt or false.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <bit>
#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// The decoders read on past the end of a truncated file, and may call the result a success.
bool isWholeFile(std::string_view bytes) {
    constexpr std::size_t kTailLength = 64;
    // The end marker is sought in the last 64 bytes rather than at the very end, so a few bytes
    // after it do no harm; a shorter file is searched whole.
    const std::string_view tail = bytes.substr(bytes.size() - std::min(bytes.size(), kTailLength));
    if (bytes.starts_with("\x89PNG")) return tail.find("IEND") != std::string_view::npos;
    return bytes.starts_with("\xff\xd8") && tail.find("\xff\xd9") != std::string_view::npos;
}

Surface loadSurface(std::string_view bytes) {
    // Once and up front, because loading the codecs on demand is not thread-safe.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (!isWholeFile(bytes)) return nullptr;
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

Color4 straightened(Color4 pixel) {
    // Alpha 0 would divide by zero. 100 at alpha 128 gives 25500 / 128 = 199; a colour above its
    // alpha is held at 255.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [&pixel](int value) { return std::min(value * 255 / pixel.a, 255); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface loaded = loadSurface(bytes);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;

    // SDL premultiplies ARGB words only. It treats the three colours alike, so only the place of alpha matters.
    static_assert(std::endian::native == std::endian::little);
    // On little-endian both formats keep alpha in the word's top byte; red and blue swap names
    // only.
    Image image(rgba->w, rgba->h);
    if (SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                             SDL_PIXELFORMAT_ARGB8888, image.pixels_.data(), rgba->w * sizeof(Color4)) != 0) {
        return std::nullopt;
    }
    return image;
}

bool Image::savePng(const std::string& fullPath) const {
    std::vector<Color4> straight(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), straight.begin(), straightened);
    // The surface borrows the pixels of straight, which is declared first and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32,
                                                             width_ * sizeof(Color4), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), fullPath.c_str()) == 0;
}

// True for an image without pixels too.
bool Image::isOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](const Color4& pixel) { return pixel.a == 255; });
}

}  // namespace engine
