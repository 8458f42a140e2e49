#include "engine/render/NineSlice.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

/// Parts `first` to `end` (not included) of the three across or down.
struct Span {
    std::size_t first;
    std::size_t end;
};

constexpr Span kAll{0, 3};

enum class Way : std::uint8_t { Skipped, Written, Blended };

/// The world points that a solid part covers at least to be written without blending.
constexpr float kSolidAtLeast = 720 * 40;

/// Where a length is cut into its two borders and the middle. Borders that do not fit shrink alike.
Cuts cutsOf(float length, float before, float after) {
    const float fit = before + after > std::max(length, 0.f) ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

}  // namespace

Insets NineSlice::insets() const {
    if (const auto* given = std::get_if<Insets>(&insets_)) return *given;
    const Rect& middle = std::get<Rect>(insets_);
    const Size picture = textureRect().size();
    if (middle.empty()) return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    return {middle.x, middle.y, std::max(picture.width - middle.maxX(), 0.f),
            std::max(picture.height - middle.maxY(), 0.f)};
}

void NineSlice::setCapInsets(const Rect& middle) {
    insets_ = middle;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = contentSize();
    if (!frame() || size.empty() || !renderer.isVisible(localBounds(), toWorld)) return;
    const Color4 color = displayedColor().premultiplied();
    if (color.a == 0) return;

    // Rows are counted from the top. The picture keeps at least one pixel to stretch.
    const Rect& picture = textureRect();
    const Insets border = insets();
    Cuts u = cutsOf(picture.width - 1, border.left, border.right);
    Cuts v = cutsOf(picture.height - 1, border.top, border.bottom);
    for (float* cut : {&u[2], &u[3], &v[2], &v[3]}) *cut += 1;
    const Cuts x = cutsOf(size.width, u[1], u[3] - u[2]);
    const Cuts y = cutsOf(size.height, v[1], v[3] - v[2]);

    const auto partOf = [&](std::size_t row, std::size_t column) {
        return Rect{picture.x + u[column], picture.y + v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
    };
    const std::array<float, 8> cuts{u[0], u[1], u[2], u[3], v[0], v[1], v[2], v[3]};
    if (texels_.frame.get() != frame() || texels_.cuts != cuts) {
        texels_.frame = frame();
        texels_.cuts = cuts;
        const Texture& pixels = *texture();
        for (std::size_t i = 0; i < 9; ++i) {
            const Rect read = frame()->texelsRead(partOf(i / 3, i % 3));
            texels_.parts[i] = read.empty()                  ? Texels::Mixed
                               : pixels.isOpaqueWithin(read) ? Texels::Solid
                               : pixels.isClearWithin(read)  ? Texels::Clear
                                                             : Texels::Mixed;
        }
    }

    const Material paint = material(texture());
    // A solid part looks the same written over what is there, which costs a software rasteriser far less than
    // blending. An opaque texture is drawn without blending as it is.
    Material solid = paint;
    if (color.a == 255 && paint.shader == Shader::Plain && paint.blend == kNormalBlend && !texture()->isOpaque())
        solid.blend = kReplaceBlend;
    const Fill fill = frame()->isOpaque() ? Fill::Opaque : Fill::Unknown;
    const Transform pictureToWorld = toWorld * flipTransform();
    // How a part is drawn: left out (clear), written (solid and large enough) or blended.
    const auto wayOf = [&](std::size_t row, std::size_t column) {
        const Texels texels = texels_.parts[row * 3 + column];
        if (texels == Texels::Clear && paint.blend == kNormalBlend) return Way::Skipped;
        // A small part is not worth the draw call that a run of its own may cost.
        const float area = (x[column + 1] - x[column]) * (y[row + 1] - y[row]) * std::abs(toWorld.determinant());
        return texels == Texels::Solid && area >= kSolidAtLeast ? Way::Written : Way::Blended;
    };
    const auto drawPart = [&](Span rows, Span columns, Way way) {
        if (way == Way::Skipped) return;
        const Rect area{x[columns.first], size.height - y[rows.end], x[columns.end] - x[columns.first],
                        y[rows.end] - y[rows.first]};
        const Rect texels{picture.x + u[columns.first], picture.y + v[rows.first], u[columns.end] - u[columns.first],
                          v[rows.end] - v[rows.first]};
        auto slice = frame()->quad(texels, area);
        if (!slice) return;
        slice->setColor(color);
        const bool written = way == Way::Written;
        renderer.drawQuad(written ? solid : paint, *slice, pictureToWorld, written ? Fill::Opaque : fill);
    };
    // Where the picture is shown at its own length across or down, its parts that way lie texel for texel in one line,
    // and those drawn alike go as one quad: a name plate stretched only across is three quads, not nine.
    const auto alike = [&](Span rows, Span columns) {
        const Way way = wayOf(rows.first, columns.first);
        for (std::size_t row = rows.first; row < rows.end; ++row) {
            for (std::size_t column = columns.first; column < columns.end; ++column) {
                if (wayOf(row, column) != way) return false;
            }
        }
        return true;
    };
    const auto drawLine = [&](Span rows, Span columns) {
        if (alike(rows, columns)) return drawPart(rows, columns, wayOf(rows.first, columns.first));
        for (std::size_t row = rows.first; row < rows.end; ++row) {
            for (std::size_t column = columns.first; column < columns.end; ++column)
                drawPart({row, row + 1}, {column, column + 1}, wayOf(row, column));
        }
    };
    const bool rowsJoin = y == v;
    const bool columnsJoin = x == u;
    if (rowsJoin && columnsJoin && alike(kAll, kAll)) return drawPart(kAll, kAll, wayOf(0, 0));
    for (std::size_t i = 0; i < 3; ++i) {
        const Span one{i, i + 1};
        if (rowsJoin) {
            drawLine(kAll, one);
        } else if (columnsJoin) {
            drawLine(one, kAll);
        } else {
            for (std::size_t column = 0; column < 3; ++column) drawPart(one, {column, column + 1}, wayOf(i, column));
        }
    }
}

void NineSlice::copyFrom(const Node& source) {
    Sprite::copyFrom(source);
    insets_ = static_cast<const NineSlice&>(source).insets_;
}

}  // namespace engine
