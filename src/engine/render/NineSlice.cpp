#include "engine/render/NineSlice.h"

#include <algorithm>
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
/// The world points that the solid inner part of a border beside a written middle covers at least to be written with
/// it: it joins the middle's run, and pays for the quad more that its outer band costs.
constexpr float kInnerSolidAtLeast = 64 * 64;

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
    if (!frame() || contentSize().empty() || !renderer.isVisible(localBounds(), toWorld)) return;
    // Off the pixels' grid, corners shown texel for pixel beside a stretched middle that is filtered would be sharp
    // where it is smooth, and their seams would not meet. On it, or turned, each part shows the same however sampled.
    const Vec2 pixels = renderer.pixelsPerPoint();
    const auto onGrid = [&pixels](Vec2 at) {
        const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
        return whole(at.x * pixels.x) && whole(at.y * pixels.y);
    };
    const bool upright = toWorld.b == 0 && toWorld.c == 0;
    const Size size = contentSize();
    if (upright && !(onGrid(toWorld.apply({})) && onGrid(toWorld.apply({size.width, size.height}))))
        return renderer.drawAlike([&] { drawParts(renderer, toWorld); });
    drawParts(renderer, toWorld);
}

void NineSlice::drawParts(Renderer& renderer, const Transform& toWorld) {
    const Size size = contentSize();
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
        // A border beside a solid middle is solid from some depth on: the outer band is what lies before it, in
        // whole texels, the whole border where no part of it is.
        const Rect middle = partOf(1, 1);
        const std::array<float, 4> borders{u[1] - u[0], v[1] - v[0], u[3] - u[2], v[3] - v[2]};
        for (std::size_t side = 0; side < 4; ++side) {
            float& band = texels_.outerBands[side];
            band = borders[side];
            if (texels_.parts[4] != Texels::Solid) continue;
            // The border's texels from `depth` in from its outer edge up to the middle.
            const auto innerPart = [&](float depth) {
                const float inner = borders[side] - depth;
                switch (side) {
                    case 0: return Rect{middle.x - inner, middle.y, inner, middle.height};
                    case 1: return Rect{middle.x, middle.y - inner, middle.width, inner};
                    case 2: return Rect{middle.maxX(), middle.y, inner, middle.height};
                    default: return Rect{middle.x, middle.maxY(), middle.width, inner};
                }
            };
            for (float depth = 0; depth < borders[side]; ++depth) {
                const Rect read = frame()->texelsRead(innerPart(depth));
                if (!read.empty() && pixels.isOpaqueWithin(read)) {
                    band = depth;
                    break;
                }
            }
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
    // Cuts in texels and in points, both from the top left, between which a part lies.
    struct Between {
        float fromTexel, toTexel, from, to;
    };
    const auto drawBetween = [&](Between across, Between down, Way way) {
        if (way == Way::Skipped) return;
        const Rect area{across.from, size.height - down.to, across.to - across.from, down.to - down.from};
        const Rect texels{picture.x + across.fromTexel, picture.y + down.fromTexel, across.toTexel - across.fromTexel,
                          down.toTexel - down.fromTexel};
        auto slice = frame()->quad(texels, area);
        if (!slice) return;
        slice->setColor(color);
        const bool written = way == Way::Written;
        renderer.drawQuad(written ? solid : paint, *slice, pictureToWorld, written ? Fill::Opaque : fill);
    };
    const auto drawPart = [&](Span rows, Span columns, Way way) {
        drawBetween({u[columns.first], u[columns.end], x[columns.first], x[columns.end]},
                    {v[rows.first], v[rows.end], y[rows.first], y[rows.end]}, way);
    };
    // A border that would be blended beside a written middle: its outer band that is not solid blended, the rest
    // written, where that rest is large enough. Across a border, points follow texels at the border's own scale.
    const std::array<float, 4> borders{u[1] - u[0], v[1] - v[0], u[3] - u[2], v[3] - v[2]};
    const std::array<float, 4> shownBorders{x[1] - x[0], y[1] - y[0], x[3] - x[2], y[3] - y[2]};
    const auto innerShown = [&](std::size_t side) {
        if (borders[side] <= 0) return 0.f;
        return (borders[side] - texels_.outerBands[side]) * shownBorders[side] / borders[side];
    };
    // The part of each border: the left one is part (1, 0), the top (0, 1), the right (1, 2), the bottom (2, 1).
    constexpr std::array<std::array<std::size_t, 2>, 4> kPartOf{{{1, 0}, {0, 1}, {1, 2}, {2, 1}}};
    const auto splits = [&](std::size_t side) {
        const auto [row, column] = kPartOf[side];
        if (solid.blend != kReplaceBlend || wayOf(1, 1) != Way::Written || wayOf(row, column) != Way::Blended ||
            texels_.outerBands[side] >= borders[side])
            return false;
        const float along = side % 2 == 0 ? y[2] - y[1] : x[2] - x[1];
        return innerShown(side) * along * std::abs(toWorld.determinant()) >= kInnerSolidAtLeast;
    };
    const std::array<bool, 4> split{splits(0), splits(1), splits(2), splits(3)};
    const auto drawSplitBorder = [&](std::size_t side) {
        const bool acrossIt = side % 2 == 0;  // The left and right borders are cut across, the others down.
        const Cuts& texelCuts = acrossIt ? u : v;
        const Cuts& pointCuts = acrossIt ? x : y;
        const float band = texels_.outerBands[side];
        const float shownBand = shownBorders[side] - innerShown(side);
        // The left and top borders begin at the picture's edge, the right and bottom ones end there.
        const Between outer = side < 2
                                  ? Between{texelCuts[0], texelCuts[0] + band, pointCuts[0], pointCuts[0] + shownBand}
                                  : Between{texelCuts[3] - band, texelCuts[3], pointCuts[3] - shownBand, pointCuts[3]};
        const Between inner = side < 2 ? Between{outer.toTexel, texelCuts[1], outer.to, pointCuts[1]}
                                       : Between{texelCuts[2], outer.fromTexel, pointCuts[2], outer.from};
        const Between middleAcross{u[1], u[2], x[1], x[2]};
        const Between middleDown{v[1], v[2], y[1], y[2]};
        const Way outerWay = band > 0 ? Way::Blended : Way::Skipped;
        if (acrossIt) {
            drawBetween(outer, middleDown, outerWay);
            drawBetween(inner, middleDown, Way::Written);
        } else {
            drawBetween(middleAcross, outer, outerWay);
            drawBetween(middleAcross, inner, Way::Written);
        }
    };
    if (split[0] || split[1] || split[2] || split[3]) {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const auto side = std::ranges::find(kPartOf, std::array{row, column}) - kPartOf.begin();
                if (side < 4 && split[static_cast<std::size_t>(side)]) {
                    drawSplitBorder(static_cast<std::size_t>(side));
                } else {
                    drawPart({row, row + 1}, {column, column + 1}, wayOf(row, column));
                }
            }
        }
        return;
    }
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
    if (rowsJoin && columnsJoin && alike(kAll, kAll)) {
        // Shown at its own size and blended as one quad, a picture is drawn in its bands instead where they pay.
        if (wayOf(0, 0) == Way::Blended && picture == Rect{{}, frame()->size()} &&
            drawInBands(renderer, *frame(), paint, pictureToWorld, picture, {{}, size}, color))
            return;
        if (wayOf(0, 0) == Way::Blended && drawWithSolidInterior(renderer, pictureToWorld, picture, {{}, size}, color))
            return;
        return drawPart(kAll, kAll, wayOf(0, 0));
    }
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
