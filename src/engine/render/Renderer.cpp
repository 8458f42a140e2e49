#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();
/// How many runs wait at most. A polygon looks back through them for one of its material, so that a label between two
/// pictures of one sheet does not split them, and a frame of bars and a crowded ground fits in before a flush.
constexpr std::size_t kMaxOpenRuns = 64;
/// In world points, the area of an opaque rectangle that is looked for beneath, and the area that it must hide of a
/// polygon to cut it into the strips around: smaller ones are not worth the triangles, which cost about what 64 by
/// 64 pixels written cost.
constexpr float kCoverAtLeast = 64 * 64;
constexpr float kWorthCutting = 64 * 64;
/// Of the rectangle within a slanted solid polygon, such as the diamond of a building, which is looked for too.
constexpr float kSlantedCoverAtLeast = 48 * 48;
/// How many such rectangles a flush keeps, and how many strips a polygon is cut into at most: enough for each solid
/// diamond of a crowded city to cut the ground beneath it.
constexpr std::size_t kMostCovers = 128;
constexpr std::size_t kMostPieces = 128;
/// A polygon that is cut is first split along the lines of a grid of the surface, this many pixels apart, so that
/// each strip around what hides part of it reaches across one cell at most: a strip costs the rasteriser for every tile
/// that it crosses, and the lines fall where its tiles meet, which costs it little.
constexpr float kCutCell = 384;

Rect enclosing(const Rect& one, const Rect& other) {
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    const Vec2 high{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {low, Size(high.x - low.x, high.y - low.y)};
}

/// Sharing only an edge, two polygons cover no pixel in common.
bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.maxX() && other.x < one.maxX() && one.y < other.maxY() && other.y < one.maxY();
}

/// Whether two rectangles side by side along the whole of an edge make one rectangle.
bool widens(const Rect& one, const Rect& other) {
    const bool acrossMeet =
        one.y == other.y && one.height == other.height && (one.maxX() == other.x || other.maxX() == one.x);
    const bool downMeet =
        one.x == other.x && one.width == other.width && (one.maxY() == other.y || other.maxY() == one.y);
    return acrossMeet || downMeet;
}

/// Whether the polygon is the whole of a rectangle that takes in the surface, so that nothing drawn before it shows.
bool coversSurface(std::span<const Vertex> corners, const Rect& box, Size surface) {
    const auto onCorner = [&box](const Vertex& corner) {
        return (corner.position.x == box.x || corner.position.x == box.maxX()) &&
               (corner.position.y == box.y || corner.position.y == box.maxY());
    };
    return box.x <= 0 && box.y <= 0 && box.maxX() >= surface.width && box.maxY() >= surface.height &&
           corners.size() == 4 && std::ranges::all_of(corners, onCorner);
}

/// Whether nothing beneath the polygon shows through it: a picture that is opaque where it is shown, or one written
/// over what is there.
/// A polygon without a texture shows its corners' colour.
bool isOpaque(const Material& material, std::span<const Vertex> corners, Fill fill) {
    if (material.shader != Shader::Plain) return false;
    const bool hides =
        material.blend == kReplaceBlend ||
        (material.blend == kNormalBlend && (!material.texture || fill == Fill::Opaque || material.texture->isOpaque()));
    return hides && std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
}

/// Whether the polygon writes its pixels whatever lies beneath, so that the frame need not clear them: opaque
/// throughout, with no texel of another picture read at its edges, or written over what is there.
bool writesOver(const Material& material, std::span<const Vertex> corners) {
    if (material.shader != Shader::Plain) return false;
    if (material.blend == kReplaceBlend) return true;
    return material.blend == kNormalBlend && (!material.texture || material.texture->isOpaque()) &&
           std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
}

/// Where a convex polygon crosses the height `y`, from left to right; empty (left above right) where it does not.
std::pair<float, float> spanAt(std::span<const Vec2> corners, float y) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    const Vec2* from = &corners.back();
    for (const Vec2& to : corners) {
        if ((from->y <= y && y <= to.y) || (to.y <= y && y <= from->y)) {
            if (from->y == to.y) {
                left = std::min({left, from->x, to.x});
                right = std::max({right, from->x, to.x});
            } else {
                const float x = from->x + (to.x - from->x) * ((y - from->y) / (to.y - from->y));
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        from = &to;
    }
    return {left, right};
}

/// Whether the polygon is the whole of an upright rectangle as wide as the surface, at its top or bottom.
bool isBandAtAnEdge(std::span<const Vertex> corners, const Rect& box, Size surface) {
    const auto onCorner = [&box](const Vertex& corner) {
        return (corner.position.x == box.x || corner.position.x == box.maxX()) &&
               (corner.position.y == box.y || corner.position.y == box.maxY());
    };
    return box.x <= 0 && box.maxX() >= surface.width && (box.y <= 0 || box.maxY() >= surface.height) &&
           corners.size() == 4 && std::ranges::all_of(corners, onCorner);
}

/// Whether the polygon is the whole of the upright rectangle `box`.
bool isUprightRectangle(std::span<const Vertex> corners, const Rect& box) {
    const auto onCorner = [&box](const Vertex& corner) {
        return (corner.position.x == box.x || corner.position.x == box.maxX()) &&
               (corner.position.y == box.y || corner.position.y == box.maxY());
    };
    return corners.size() == 4 && std::ranges::all_of(corners, onCorner);
}

/// Of a convex polygon that is not an upright rectangle, such as the solid diamond of an isometric picture, an upright
/// rectangle well within it, centred where its box is and of the box's proportions: half a diamond's area. Nothing
/// where the polygon is not convex or no such rectangle fits.
std::optional<Rect> uprightWithin(std::span<const Vertex> corners, const Rect& box) {
    const std::size_t count = corners.size();
    if (count < 3) return std::nullopt;
    // Twice the signed area of the triangle from `from` to `to` to the point: of one sign for every side within.
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    float turn = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float cross =
            side(corners[i].position, corners[(i + 1) % count].position, corners[(i + 2) % count].position);
        if (cross == 0) continue;
        if (turn != 0 && (cross > 0) != (turn > 0)) return std::nullopt;
        turn = cross;
    }
    if (turn == 0) return std::nullopt;
    const auto within = [&](Vec2 point) {
        for (std::size_t i = 0; i < count; ++i) {
            const float cross = side(corners[i].position, corners[(i + 1) % count].position, point);
            if (turn > 0 ? cross < 0 : cross > 0) return false;
        }
        return true;
    };
    const Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    // Half a point of room on each side, so that no pixel whose middle lies on its edges falls outside the polygon.
    constexpr float kRoom = 0.5f;
    const auto fits = [&](float share) {
        const float halfWidth = share * box.width / 2 + kRoom, halfHeight = share * box.height / 2 + kRoom;
        return within({middle.x - halfWidth, middle.y - halfHeight}) &&
               within({middle.x + halfWidth, middle.y - halfHeight}) &&
               within({middle.x + halfWidth, middle.y + halfHeight}) &&
               within({middle.x - halfWidth, middle.y + halfHeight});
    };
    float low = 0, high = 1;
    if (!fits(low)) return std::nullopt;
    constexpr int kSteps = 10;
    for (int step = 0; step < kSteps; ++step) {
        const float share = (low + high) / 2;
        (fits(share) ? low : high) = share;
    }
    const float halfWidth = low * box.width / 2, halfHeight = low * box.height / 2;
    return Rect{middle.x - halfWidth, middle.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

/// The corners of an upright rectangle, from which any point within it takes its colour and texture coordinates
/// as GL's triangles would give them: only where both are affine across it.
struct Corners {
    const Vertex* bottomLeft = nullptr;
    const Vertex* bottomRight = nullptr;
    const Vertex* topLeft = nullptr;
    const Vertex* topRight = nullptr;
    Rect box;

    static std::optional<Corners> of(std::span<const Vertex> quad, const Rect& box) {
        if (!isUprightRectangle(quad, box) || box.width <= 0 || box.height <= 0) return std::nullopt;
        Corners corners{.box = box};
        for (const Vertex& corner : quad) {
            const bool right = corner.position.x == box.maxX();
            const bool top = corner.position.y == box.maxY();
            (top ? (right ? corners.topRight : corners.topLeft) : (right ? corners.bottomRight : corners.bottomLeft)) =
                &corner;
        }
        if (!corners.bottomLeft || !corners.bottomRight || !corners.topLeft || !corners.topRight) return std::nullopt;
        constexpr float kSlack = 1e-6f;
        const Vec2 across = corners.bottomRight->uv - corners.bottomLeft->uv;
        const Vec2 acrossTop = corners.topRight->uv - corners.topLeft->uv;
        const Color4 color = corners.bottomLeft->color;
        const bool oneColor =
            std::ranges::all_of(quad, [&color](const Vertex& corner) { return corner.color == color; });
        if (!oneColor || std::abs(across.x - acrossTop.x) > kSlack || std::abs(across.y - acrossTop.y) > kSlack)
            return std::nullopt;
        return corners;
    }

    Vertex at(float x, float y) const {
        const bool left = x == box.x;
        const bool right = x == box.maxX();
        if (y == box.y && (left || right)) return right ? *bottomRight : *bottomLeft;
        if (y == box.maxY() && (left || right)) return right ? *topRight : *topLeft;
        const float along = (x - box.x) / box.width;
        const float up = (y - box.y) / box.height;
        const Vec2 low = bottomLeft->uv + (bottomRight->uv - bottomLeft->uv) * along;
        const Vec2 high = topLeft->uv + (topRight->uv - topLeft->uv) * along;
        return {{x, y}, bottomLeft->color, low + (high - low) * up};
    }
};

/// Cuts from each piece what `cover` hides, leaving the strips beneath, above, left and right of it.
void cutAway(std::vector<Rect>& pieces, const Rect& cover) {
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Rect piece = pieces[i];
        if (!overlap(piece, cover)) continue;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        const float low = std::max(piece.y, cover.y);
        const float high = std::min(piece.maxY(), cover.maxY());
        if (piece.y < cover.y) pieces.push_back({piece.x, piece.y, piece.width, cover.y - piece.y});
        if (cover.maxY() < piece.maxY())
            pieces.push_back({piece.x, cover.maxY(), piece.width, piece.maxY() - cover.maxY()});
        if (piece.x < cover.x) pieces.push_back({piece.x, low, cover.x - piece.x, high - low});
        if (cover.maxX() < piece.maxX()) pieces.push_back({cover.maxX(), low, piece.maxX() - cover.maxX(), high - low});
    }
}

/// The cells of the surface's grid of cuts that the rectangle covers, each as much of it as lies within one.
void splitAlongCells(const Rect& box, Vec2 pixelsPerPoint, std::vector<Rect>& cells) {
    const Vec2 cell{kCutCell / pixelsPerPoint.x, kCutCell / pixelsPerPoint.y};
    for (float y = std::floor(box.y / cell.y) * cell.y; y < box.maxY(); y += cell.y) {
        for (float x = std::floor(box.x / cell.x) * cell.x; x < box.maxX(); x += cell.x) {
            const Rect within = Rect{x, y, cell.x, cell.y}.intersection(box);
            if (within.width > 0 && within.height > 0) cells.push_back(within);
        }
    }
}

/// Joins the pieces that share the whole of an edge, as the cells that nothing was cut out of do, so that what is
/// left apart is only what a cut had to part.
void joinAlongEdges(std::vector<Rect>& pieces) {
    constexpr float kSlack = 1e-3f;
    const auto near = [](float one, float other) { return std::abs(one - other) < kSlack; };
    const auto meet = [&](const Rect& one, const Rect& other) {
        return (near(one.y, other.y) && near(one.height, other.height) &&
                (near(one.maxX(), other.x) || near(other.maxX(), one.x))) ||
               (near(one.x, other.x) && near(one.width, other.width) &&
                (near(one.maxY(), other.y) || near(other.maxY(), one.y)));
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size();) {
            if (!meet(pieces[i], pieces[j])) {
                ++j;
                continue;
            }
            pieces[i] = enclosing(pieces[i], pieces[j]);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
            // Grown, it may now meet one that it passed.
            j = i + 1;
        }
    }
}

/// Twice the area of the first `count` corners, signed by which way round they go. A count known when this is compiled,
/// as a quad's is, unrolls the loop.
template <class Corner, class Position, class Count>
double twiceSignedArea(const Corner* corners, Count count, Position position) {
    double twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = position(corners[i]);
        const Vec2 to = position(corners[i + 1 < count ? i + 1 : 0]);
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return twice;
}

/// Of a convex polygon, whichever way round its corners go.
template <class Corner, class Position>
double areaOf(std::span<const Corner> corners, Position position) {
    constexpr std::integral_constant<std::size_t, 4> kQuad;
    const double twice = corners.size() == kQuad ? twiceSignedArea(corners.data(), kQuad, position)
                                                 : twiceSignedArea(corners.data(), corners.size(), position);
    return std::abs(twice) / 2;
}

double areaOf(std::span<const Vec2> corners) {
    return areaOf(corners, [](Vec2 corner) { return corner; });
}

/// Of the part of a convex polygon within `view`, which is what GL fills of it.
double areaWithin(std::span<const Vertex> polygon, const Rect& box, const Rect& view) {
    // Most polygons lie wholly within the view, and are measured as they stand.
    const bool within = box.x >= view.x && box.y >= view.y && box.maxX() <= view.maxX() && box.maxY() <= view.maxY();
    if (within) return areaOf(polygon, [](const Vertex& corner) { return corner.position; });
    // Of an upright rectangle, whose opposite corners are opposite corners of its bounds, what the view holds of those.
    const auto opposite = [](const Vertex& one, const Vertex& other) {
        return one.position.x != other.position.x && one.position.y != other.position.y;
    };
    if (polygon.size() == 4 && isUprightRectangle(polygon, box) && opposite(polygon[0], polygon[2]) &&
        opposite(polygon[1], polygon[3])) {
        const Rect inside = box.intersection(view);
        return inside.empty() ? 0 : static_cast<double>(inside.width) * inside.height;
    }
    constexpr std::size_t kMostCorners = 32;
    std::array<Vec2, kMostCorners> corners;
    std::array<Vec2, kMostCorners> cut;
    if (polygon.size() + 4 > kMostCorners) {
        const Rect inside = box.intersection(view);
        return inside.empty() ? 0 : static_cast<double>(inside.width) * inside.height;
    }
    std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) corners[i] = polygon[i].position;
    // Only the sides of the view that the polygon's bounds cross cut it.
    const std::array<bool, 4> crossed{(box.x < view.x), (box.maxX() > view.maxX()), (box.y < view.y),
                                      (box.maxY() > view.maxY())};
    for (int side = 0; side < 4; ++side) {
        if (!crossed[static_cast<std::size_t>(side)]) continue;
        // How far inside this side of the view a point lies.
        const auto depth = [&view, side](Vec2 point) {
            switch (side) {
                case 0: return point.x - view.x;
                case 1: return view.maxX() - point.x;
                case 2: return point.y - view.y;
                default: return view.maxY() - point.y;
            }
        };
        std::size_t kept = 0;
        Vec2 from = corners[count - 1];
        float fromDepth = depth(from);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 to = corners[i];
            const float toDepth = depth(to);
            if ((fromDepth < 0) != (toDepth < 0))
                cut[kept++] = from + (to - from) * (fromDepth / (fromDepth - toDepth));
            if (toDepth >= 0) cut[kept++] = to;
            from = to;
            fromDepth = toDepth;
        }
        corners = cut;
        count = kept;
        if (count < 3) return 0;
    }
    return areaOf(std::span(corners).first(count));
}

/// Whether GL mixes the batch into what is there, as `GlDevice` decides.
bool blends(const Batch& batch) {
    const Material& material = batch.material;
    const bool opaque = !batch.translucent && (!material.texture || material.texture->isOpaque());
    if (material.blend == kReplaceBlend) return false;
    return !opaque || material.blend != kNormalBlend;
}

/// Whether each texel of the polygon falls on one pixel, upright and mirrored at most, to within a quarter of a pixel
/// across the polygon. A way along which its texture coordinates stay within one texel, as the stretched middle of a
/// nine-slice's does, shows that texel at any length: only the other way counts, and a solid patch's neither. A count
/// of corners known when this is compiled, as a quad's is, unrolls the loops.
template <std::size_t Extent>
bool isPixelExact(std::span<const Vertex, Extent> corners, Size texels, Vec2 pixelsPerPoint) {
    constexpr float kSlack = 0.25f;
    const Vertex& first = corners.front();
    Vec2 lowUv = first.uv;
    Vec2 highUv = first.uv;
    for (const Vertex& corner : corners.subspan(1)) {
        lowUv = {std::min(lowUv.x, corner.uv.x), std::min(lowUv.y, corner.uv.y)};
        highUv = {std::max(highUv.x, corner.uv.x), std::max(highUv.y, corner.uv.y)};
    }
    // Texture coordinates are fractions of the texture, which a side that is no power of two rounds.
    constexpr float kOneTexel = 1.001f;
    const bool oneTexelAcross = (highUv.x - lowUv.x) * texels.width <= kOneTexel;
    const bool oneTexelDown = (highUv.y - lowUv.y) * texels.height <= kOneTexel;
    if (oneTexelAcross && oneTexelDown) return true;
    // Across, pixels go the way of the texels or against it; up, against it or the way of it. The first corner lies
    // nowhere from itself.
    float across = 0;
    float up = 0;
    for (const Vertex& corner : corners.subspan(1)) {
        const float pixelsAcross = (corner.position.x - first.position.x) * pixelsPerPoint.x;
        const float pixelsUp = (corner.position.y - first.position.y) * pixelsPerPoint.y;
        const float texelsAcross = (corner.uv.x - first.uv.x) * texels.width;
        const float texelsDown = (corner.uv.y - first.uv.y) * texels.height;
        if (across == 0 && std::abs(texelsAcross) > 1) across = texelsAcross * pixelsAcross < 0 ? -1 : 1;
        if (up == 0 && std::abs(texelsDown) > 1) up = texelsDown * pixelsUp < 0 ? 1 : -1;
        if ((!oneTexelAcross && std::abs(pixelsAcross - texelsAcross * (across == 0 ? 1 : across)) > kSlack) ||
            (!oneTexelDown && std::abs(pixelsUp + texelsDown * (up == 0 ? 1 : up)) > kSlack))
            return false;
    }
    return true;
}

bool isPixelExact(std::span<const Vertex> corners, Size texels, Vec2 pixelsPerPoint) {
    constexpr std::size_t kQuad = 4;
    if (corners.size() == kQuad)
        return isPixelExact(std::span<const Vertex, kQuad>(corners.data(), kQuad), texels, pixelsPerPoint);
    return isPixelExact<std::dynamic_extent>(corners, texels, pixelsPerPoint);
}

/// Whether each corner of the polygon lies on a corner of a pixel and of a texel, so that filtering it shows what
/// sampling it nearest does.
bool liesOnTheGrids(std::span<const Vertex> corners, Size texels, Vec2 pixelsPerPoint) {
    constexpr float kSlack = 0.01f;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kSlack; };
    return std::ranges::all_of(corners, [&](const Vertex& corner) {
        return whole(corner.position.x * pixelsPerPoint.x) && whole(corner.position.y * pixelsPerPoint.y) &&
               whole(corner.uv.x * texels.width) && whole(corner.uv.y * texels.height);
    });
}

Vertex placed(const Vertex& vertex, const Transform& toWorld) {
    return {toWorld.apply(vertex.position), vertex.color, vertex.uv};
}

}  // namespace

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& toWorld, Fill fill) {
    addPolygon(material,
               std::array{placed(quad.bottomLeft, toWorld), placed(quad.bottomRight, toWorld),
                          placed(quad.topRight, toWorld), placed(quad.topLeft, toWorld)},
               fill);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld) {
    if (quads.empty()) return;
    // Written in place: the storage is kept from call to call, so only growing it sets what it adds.
    placed_.resize(4 * quads.size());
    Vertex* out = placed_.data();
    // Quads already placed in the world, as a batch of figures gives them, are only copied.
    if (toWorld == Transform{}) {
        for (const Quad& quad : quads) {
            *out++ = quad.bottomLeft;
            *out++ = quad.bottomRight;
            *out++ = quad.topRight;
            *out++ = quad.topLeft;
        }
    } else {
        for (const Quad& quad : quads) {
            *out++ = placed(quad.bottomLeft, toWorld);
            *out++ = placed(quad.bottomRight, toWorld);
            *out++ = placed(quad.topRight, toWorld);
            *out++ = placed(quad.topLeft, toWorld);
        }
    }
    const auto extent = ClipStack::Span::of(std::span<const Vertex>(placed_));
    if (!clips_.bounds().intersects(extent.rect())) return;
    // A picture that may be opaque can hide what came before it, which each of its quads is checked for on its own.
    const bool mayHide = material.texture && material.texture->isOpaque() && material.shader == Shader::Plain &&
                         material.blend == kNormalBlend;
    if (!mayHide && !holdingBack_ && clips_.keepsWhole(extent)) return addWholeQuads(material, placed_);
    for (std::size_t i = 0; i < placed_.size(); i += 4) addPolygon(material, std::span(placed_).subspan(i, 4));
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& toWorld) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return placed(vertices[indices[i + n]], toWorld); };
        addPolygon(material, std::array{corner(0), corner(1), corner(2)});
    }
}

void Renderer::drawPolygon(const Material& material, std::span<const Vertex> corners, const Transform& toWorld) {
    constexpr std::size_t kMostCorners = 16;
    if (corners.size() < 3 || corners.size() > kMostCorners) return;
    std::array<Vertex, kMostCorners> placedCorners{};
    for (std::size_t i = 0; i < corners.size(); ++i) placedCorners[i] = placed(corners[i], toWorld);
    addPolygon(material, std::span(placedCorners).first(corners.size()));
}

void Renderer::fillRect(const Rect& rect, Color4 color, const Transform& toWorld) {
    if (color.a > 0) drawQuad({}, Quad::of(rect, {}, color.premultiplied()), toWorld);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4 color, const Transform& toWorld) {
    const Vec2 along = (to - from).normalized();
    const Transform lineToLocal{along.x, along.y, -along.y, along.x, from.x, from.y};
    fillRect({0, -width / 2, distance(from, to), width}, color, toWorld * lineToLocal);
}

void Renderer::addPolygon(const Material& material, std::span<const Vertex> corners, Fill fill) {
    const auto [shown, box] = clips_.cut(corners);
    if (shown.size() < 3) return;
    if (holdingBack_) {
        heldBack_.push_back({material, fill, static_cast<std::uint32_t>(heldCorners_.size())});
        heldCorners_.insert(heldCorners_.end(), shown.begin(), shown.end());
        return;
    }
    gather(material, shown, box, fill, true);
}

void Renderer::drawAlike(const std::function<void()>& paint) {
    if (holdingBack_) return paint();
    holdingBack_ = true;
    paint();
    holdingBack_ = false;
    const auto corners = [this](std::size_t i) {
        const std::size_t end = i + 1 < heldBack_.size() ? heldBack_[i + 1].first : heldCorners_.size();
        return std::span<const Vertex>(heldCorners_).subspan(heldBack_[i].first, end - heldBack_[i].first);
    };
    bool nearest = true;
    for (std::size_t i = 0; i < heldBack_.size() && nearest; ++i)
        nearest = showsTexelForPixel(heldBack_[i].material, corners(i));
    for (std::size_t i = 0; i < heldBack_.size(); ++i) {
        const auto shown = corners(i);
        gather(heldBack_[i].material, shown, ClipStack::boxOf(shown), heldBack_[i].fill, nearest);
    }
    heldBack_.clear();
    heldCorners_.clear();
}

void Renderer::drawCrisp(const std::function<void()>& paint) {
    const bool outer = std::exchange(drawingCrisp_, true);
    paint();
    drawingCrisp_ = outer;
}

void Renderer::gather(const Material& material, std::span<const Vertex> shown, const Rect& box, Fill fill,
                      bool nearest) {
    const bool opaque = isOpaque(material, shown, fill);
    // A backdrop over the whole surface hides all that came before it, which need not be drawn at all.
    if (opaque && coversSurface(shown, box, worldSize_)) discardRuns();
    if (opaque && clearPending_ && writesOver(material, shown)) keepSolid(shown, isUprightRectangle(shown, box));
    std::size_t at = runFor(material, nearest && showsTexelForPixel(material, shown), box, shown.size());
    const bool band = opaque && isBandAtAnEdge(shown, box, worldSize_);
    if (band) at = hideBeneath(box, at);
    append(runs_[at], shown, box);
    // GL leaves the pixels beneath a band alone already, so it cuts nothing into strips.
    if (!opaque) return;
    const std::uint32_t order = polygonsGathered_ - 1;
    if (!isUprightRectangle(shown, box)) {
        // A slanted solid polygon, such as a building's diamond, hides the rectangle within it. Those come first
        // and in numbers (a map's tiles), so they take half the room at most and leave the rest to the panels.
        if (covers_.size() < kMostCovers / 2 && box.width * box.height >= kCoverAtLeast) {
            if (const std::optional<Rect> within = uprightWithin(shown, box);
                within && within->width * within->height >= kSlantedCoverAtLeast)
                covers_.push_back({*within, order, true});
        }
        return;
    }
    // A rectangle that meets one of the last few along the whole of an edge, as the parts of a panel do, widens it:
    // what lies beneath both and came before both is hidden, as it is beneath each part. It still hides on its own
    // what came between them, and cuts nothing more where the wider one has cut already.
    constexpr std::size_t kLookBack = 4;
    for (std::size_t i = covers_.size(); i-- > 0 && covers_.size() - i <= kLookBack;) {
        if (covers_[i].cuts == !band && widens(covers_[i].box, box)) {
            covers_[i].box = enclosing(covers_[i].box, box);
            break;
        }
    }
    if (covers_.size() < kMostCovers && box.width * box.height >= kCoverAtLeast) covers_.push_back({box, order, !band});
}

void Renderer::addWholeQuads(const Material& material, std::span<const Vertex> corners) {
    constexpr std::size_t kCorners = 4;
    std::size_t at = openRuns_;
    for (std::size_t i = 0; i + kCorners <= corners.size(); i += kCorners) {
        const std::span<const Vertex, kCorners> quad(corners.data() + i, kCorners);
        const Rect box = ClipStack::boxOf(quad);
        if (clips_.bounds().empty() || !clips_.bounds().intersects(box)) continue;
        const bool nearest = showsTexelForPixel(material, quad);
        // The run that the last quad joined takes this one too, as `runFor` would find, unless a later run has room
        // for it in its look or lies over it.
        const auto laterTakesOrCovers = [&](const Run& later) {
            return (later.batch.material == material && later.batch.pixelExact == nearest &&
                    later.batch.vertices.size() + kCorners <= kMaxBatchVertices) ||
                   later.covers(box, cells_);
        };
        const bool keeps = at < openRuns_ && runs_[at].batch.pixelExact == nearest &&
                           runs_[at].batch.vertices.size() + kCorners <= kMaxBatchVertices &&
                           std::none_of(runs_.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                        runs_.begin() + static_cast<std::ptrdiff_t>(openRuns_), laterTakesOrCovers);
        if (!keeps) at = runFor(material, nearest, box, kCorners);
        append(runs_[at], quad, box);
    }
}

void Renderer::append(Run& run, std::span<const Vertex> shown, const Rect& box) {
    Batch& batch = run.batch;
    std::vector<Vertex>& vertices = batch.vertices;
    const std::size_t first = vertices.size();
    bool tinted = false;
    bool translucent = false;
    for (const Vertex& corner : shown) {
        vertices.push_back(corner);
        // White and opaque is every channel full.
        tinted |= std::bit_cast<std::uint32_t>(corner.color) != std::bit_cast<std::uint32_t>(Color4(kWhite));
        translucent |= corner.color.a != 255;
    }
    batch.tinted |= tinted;
    batch.translucent |= translucent;
    // A fan of triangles from the first corner.
    const std::size_t end = first + shown.size();
    for (std::size_t i = first + 2; i < end; ++i) {
        batch.indices.push_back(static_cast<std::uint16_t>(first));
        batch.indices.push_back(static_cast<std::uint16_t>(i - 1));
        batch.indices.push_back(static_cast<std::uint16_t>(i));
    }
    run.bounds = run.boxes.empty() ? box : enclosing(run.bounds, box);
    run.boxes.push_back(box);
    run.orders.push_back(polygonsGathered_++);
    run.firsts.push_back(static_cast<std::uint16_t>(first));
    run.area += areaWithin(shown, box, {{}, worldSize_});
    // A text between pixels would soften if it were filtered; one on them shows the same either way.
    run.crisp = run.crisp || (drawingCrisp_ && batch.pixelExact && batch.material.texture &&
                              !liesOnTheGrids(shown, batch.material.texture->size(), pixelsPerPoint()));
}

std::size_t Renderer::runFor(const Material& material, bool nearest, const Rect& box, std::size_t vertexCount) {
    std::size_t i = openRuns_;
    for (; i > 0; --i) {
        Run& run = runs_[i - 1];
        if (run.batch.material == material && run.batch.pixelExact == nearest &&
            run.batch.vertices.size() + vertexCount <= kMaxBatchVertices)
            return i - 1;
        if (run.covers(box, cells_)) break;
    }
    return openRun(material, nearest, i);
}

bool Renderer::showsTexelForPixel(const Material& material, std::span<const Vertex> shown) const {
    return !material.texture || isPixelExact(shown, material.texture->size(), pixelsPerPoint());
}

std::size_t Renderer::hideBeneath(const Rect& box, std::size_t at) {
    // A later polygon beneath the band overlaps it, so it never joins a run before it; only these are cut.
    for (std::size_t i = at; i-- > 0;) {
        Run& run = runs_[i];
        const bool atTop = box.maxY() >= worldSize_.height;
        Rect& shown = run.shown;
        const float low = atTop ? shown.y : std::max(shown.y, box.maxY());
        const float high = atTop ? std::min(shown.maxY(), box.y) : shown.maxY();
        // What each polygon covers of the band, not its bounds: a turned one covers only part of them.
        const Rect hidden = shown.intersection(box);
        for (std::size_t p = 0; p < run.boxes.size() && !hidden.empty(); ++p) {
            if (!run.boxes[p].intersection(hidden).empty())
                run.area -= areaWithin(run.polygon(p), run.boxes[p], hidden);
        }
        shown = {shown.x, low, shown.width, std::max(high - low, 0.f)};
        if (!overlap(run.bounds, shown)) {
            run.clear();
            dropRun(i);
            --at;
        }
    }
    return at;
}

std::uint64_t Renderer::Cells::of(const Rect& box) const {
    // The cell of each end, clamped to the grid; what is not a number takes the whole grid.
    const auto cell = [](float at) { return at >= 1 ? (at < kAcross ? static_cast<int>(at) : kAcross - 1) : 0; };
    const float fromX = box.x * perPoint.x;
    const float toX = box.maxX() * perPoint.x;
    const float fromY = box.y * perPoint.y;
    const float toY = box.maxY() * perPoint.y;
    if (std::isnan(fromX) || std::isnan(toX) || std::isnan(fromY) || std::isnan(toY)) return ~std::uint64_t{0};
    const int left = cell(fromX);
    const int right = cell(toX);
    const int bottom = cell(fromY);
    const int top = cell(toY);
    // The columns from left to right in one row, repeated in each row from bottom to top: a byte a row.
    const std::uint64_t row = ((std::uint64_t{2} << right) - 1) & ~((std::uint64_t{1} << left) - 1);
    constexpr std::uint64_t kEveryRow = 0x0101'0101'0101'0101;
    const std::uint64_t rows =
        (kEveryRow >> (kAcross * (kAcross - 1 - top))) & (~std::uint64_t{0} << (kAcross * bottom));
    return row * rows;
}

std::span<const Vertex> Renderer::Run::polygon(std::size_t index) const {
    const std::size_t end = index + 1 < firsts.size() ? firsts[index + 1] : batch.vertices.size();
    return std::span(batch.vertices).subspan(firsts[index], end - firsts[index]);
}

std::uint64_t Renderer::Run::cellsOf(const Cells& grid) const {
    for (; cellsCounted < boxes.size(); ++cellsCounted) cells |= grid.of(boxes[cellsCounted]);
    return cells;
}

bool Renderer::Run::covers(const Rect& box, const Cells& grid) const {
    return overlap(bounds, box) && (cellsOf(grid) & grid.of(box)) != 0 &&
           std::ranges::any_of(boxes, [&box](const Rect& other) { return overlap(other, box); });
}

std::size_t Renderer::openRun(const Material& material, bool nearest, std::size_t at) {
    if (openRuns_ == kMaxOpenRuns) {
        drawRuns();
        at = 0;
    }
    if (openRuns_ == runs_.size()) runs_.emplace_back();
    // The spare run moves to its place, and those after it move up by one, keeping their storage.
    std::rotate(runs_.begin() + static_cast<std::ptrdiff_t>(at), runs_.begin() + static_cast<std::ptrdiff_t>(openRuns_),
                runs_.begin() + static_cast<std::ptrdiff_t>(openRuns_) + 1);
    ++openRuns_;
    Run& run = runs_[at];
    run.batch.material = material;
    run.batch.pixelExact = nearest;
    run.texture = material.texture;
    run.shown = {{}, worldSize_};
    return at;
}

bool Renderer::Run::overlaps(const Run& other, const Cells& grid) const {
    return overlap(bounds, other.bounds) && (cellsOf(grid) & other.cellsOf(grid)) != 0 &&
           std::ranges::any_of(boxes, [&other, &grid](const Rect& box) {
               return overlap(box, other.bounds) && other.covers(box, grid);
           });
}

void Renderer::Run::take(Run& other) {
    const auto offset = static_cast<std::uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), other.batch.vertices.begin(), other.batch.vertices.end());
    for (const std::uint16_t index : other.batch.indices) batch.indices.push_back(offset + index);
    batch.tinted |= other.batch.tinted;
    batch.translucent |= other.batch.translucent;
    batch.pixelExact = batch.pixelExact && other.batch.pixelExact;
    crisp |= other.crisp;
    boxes.insert(boxes.end(), other.boxes.begin(), other.boxes.end());
    orders.insert(orders.end(), other.orders.begin(), other.orders.end());
    for (const std::uint16_t first : other.firsts) firsts.push_back(offset + first);
    // Its cells stay those of its own boxes, which come first; the other's are counted when they are asked for.
    bounds = enclosing(bounds, other.bounds);
    area += other.area;
    shown = enclosing(shown, other.shown);
    other.clear();
}

void Renderer::Run::clear() {
    batch.vertices.clear();
    batch.indices.clear();
    batch.tinted = batch.translucent = false;
    batch.pixelExact = true;
    boxes.clear();
    orders.clear();
    firsts.clear();
    cells = 0;
    cellsCounted = 0;
    area = 0;
    crisp = false;
    texture = nullptr;
}

bool Renderer::mergeOnePair() {
    const auto begin = runs_.begin();
    for (std::size_t later = 1; later < openRuns_; ++later) {
        for (std::size_t earlier = later; earlier-- > 0;) {
            Run& first = runs_[earlier];
            Run& second = runs_[later];
            if (first.batch.material != second.batch.material || !worthOneCall(first, second) ||
                first.batch.vertices.size() + second.batch.vertices.size() > kMaxBatchVertices)
                continue;
            const auto between = std::span(runs_).subspan(earlier + 1, later - earlier - 1);
            const auto overlapsOneBetween = [this, &between](const Run& run) {
                return std::ranges::any_of(between,
                                           [this, &run](const Run& other) { return run.overlaps(other, cells_); });
            };
            // The later run moves up to the earlier, or the earlier down to the later, past runs that it does not
            // overlap; either way the two are drawn one after the other, and then as one.
            if (!overlapsOneBetween(second)) {
                std::rotate(begin + static_cast<std::ptrdiff_t>(earlier) + 1,
                            begin + static_cast<std::ptrdiff_t>(later), begin + static_cast<std::ptrdiff_t>(later) + 1);
                runs_[earlier].take(runs_[earlier + 1]);
                dropRun(earlier + 1);
            } else if (!overlapsOneBetween(first)) {
                std::rotate(begin + static_cast<std::ptrdiff_t>(earlier),
                            begin + static_cast<std::ptrdiff_t>(earlier) + 1,
                            begin + static_cast<std::ptrdiff_t>(later));
                runs_[later - 1].take(runs_[later]);
                dropRun(later);
            } else {
                continue;
            }
            return true;
        }
    }
    return false;
}

bool Renderer::worthOneCall(const Run& one, const Run& other) const {
    if (one.batch.pixelExact == other.batch.pixelExact) return true;
    // Sampled nearest, a pixel costs about a third of a filtered one, and a draw call about what 2,000 filtered pixels
    // cost more than nearest ones; but a run of its own also parts the runs around it, so a run shown texel for pixel
    // keeps its own call only from some sixteen thousand pixels, which in the city's pan keeps nine tenths of what
    // the split gains for no call more.
    constexpr double kNearestWorthACall = 128 * 128;
    const Run& nearest = one.batch.pixelExact ? one : other;
    const Vec2 scale = pixelsPerPoint();
    return !nearest.crisp && nearest.area * scale.x * scale.y < kNearestWorthACall;
}

void Renderer::dropRun(std::size_t at) {
    const auto begin = runs_.begin();
    std::rotate(begin + static_cast<std::ptrdiff_t>(at), begin + static_cast<std::ptrdiff_t>(at) + 1,
                begin + static_cast<std::ptrdiff_t>(openRuns_));
    --openRuns_;
}

void Renderer::discardRuns() {
    for (std::size_t i = 0; i < openRuns_; ++i) runs_[i].clear();
    openRuns_ = 0;
    covers_.clear();
    polygonsGathered_ = 0;
    dropSolids();
}

void Renderer::keepSolid(std::span<const Vertex> corners, bool upright) {
    // Any of them that cover the world are proof enough, so past a number the others are let go.
    constexpr std::size_t kMostSlanted = 256;
    if (!upright && solidFirsts_.size() - uprightSolids_ >= kMostSlanted) return;
    uprightSolids_ += upright ? 1 : 0;
    solidFirsts_.push_back(static_cast<std::uint32_t>(solidCorners_.size()));
    solidUpright_.push_back(upright);
    solidOrders_.push_back(polygonsGathered_);
    for (const Vertex& corner : corners) solidCorners_.push_back(corner.position);
}

void Renderer::dropSolids() {
    solidCorners_.clear();
    solidFirsts_.clear();
    solidUpright_.clear();
    solidOrders_.clear();
    uprightSolids_ = 0;
}

bool Renderer::solidsCoverTheWorld() {
    // Most often a backdrop and bars cover it, which the upright rectangles alone show for little.
    const Rect world{{}, worldSize_};
    return (uprightSolids_ > 0 && solidsCover(world, [this](std::size_t i) { return solidUpright_[i] != 0; })) ||
           (uprightSolids_ < solidFirsts_.size() && solidsCover(world, [](std::size_t) { return true; }));
}

bool Renderer::isLoneLargeSolid(const Run& run) const {
    const double large = 0.25 * static_cast<double>(worldSize_.width) * worldSize_.height;
    return run.boxes.size() == 1 && run.area >= large &&
           std::ranges::find(solidOrders_, run.orders.front()) != solidOrders_.end();
}

bool Renderer::liesBeneathLaterSolids(const Run& run) {
    const std::uint32_t order = run.orders.front();
    const Rect shown = run.boxes.front().intersection(run.shown).intersection({{}, worldSize_});
    return solidsCover(shown, [this, order](std::size_t solid) { return solidOrders_[solid] > order; });
}

bool Renderer::solidsCover(const Rect& area, const std::function<bool(std::size_t)>& counts) {
    if (solidFirsts_.empty() || area.empty()) return false;
    const std::size_t count = solidFirsts_.size();
    const auto solid = [this, count](std::size_t i) {
        const std::size_t end = i + 1 < count ? solidFirsts_[i + 1] : solidCorners_.size();
        return std::span<const Vec2>(solidCorners_).subspan(solidFirsts_[i], end - solidFirsts_[i]);
    };
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (counts(i)) total += areaOf(solid(i));
    }
    if (total < static_cast<double>(area.width) * area.height) return false;
    // Between two heights at which corners lie, each side of a polygon is straight, so where a chain of polygons
    // covers the width at both heights, each overlapping or touching the next, it covers it all the way between.
    solidHeights_.assign({area.minY(), area.maxY()});
    solidReaches_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // From its lowest corner to its highest; none for one left out.
        Vec2 reach{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        if (counts(i)) {
            for (const Vec2 corner : solid(i)) {
                if (corner.y > area.minY() && corner.y < area.maxY()) solidHeights_.push_back(corner.y);
                reach = {std::min(reach.x, corner.y), std::max(reach.y, corner.y)};
            }
        }
        solidReaches_.push_back(reach);
    }
    std::ranges::sort(solidHeights_);
    solidHeights_.erase(std::unique(solidHeights_.begin(), solidHeights_.end()), solidHeights_.end());
    // Neighbours that share a side meet within what rounding the same side from either end leaves.
    constexpr float kTouching = 1e-3f;
    for (std::size_t h = 0; h + 1 < solidHeights_.size(); ++h) {
        const float low = solidHeights_[h];
        const float high = solidHeights_[h + 1];
        solidSpans_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (!(solidReaches_[i].x <= low && solidReaches_[i].y >= high)) continue;
            const auto corners = solid(i);
            const auto [leftLow, rightLow] = spanAt(corners, low);
            const auto [leftHigh, rightHigh] = spanAt(corners, high);
            solidSpans_.push_back({leftLow, rightLow, leftHigh, rightHigh});
        }
        std::ranges::sort(solidSpans_, {}, [](const SolidSpan& span) { return span.leftLow + span.leftHigh; });
        // From the left edge, each step takes the polygon that reaches furthest of those that meet the last: the
        // first lies on the edge, and the way across may pass from one polygon to the next along a slanted side.
        float reachLow = area.minX();
        float reachHigh = area.minX();
        std::size_t next = 0;
        while (reachLow < area.maxX() || reachHigh < area.maxX()) {
            std::optional<SolidSpan> furthest;
            for (; next < solidSpans_.size() && solidSpans_[next].leftLow <= reachLow + kTouching &&
                   solidSpans_[next].leftHigh <= reachHigh + kTouching;
                 ++next) {
                const SolidSpan& span = solidSpans_[next];
                if (!furthest || span.rightLow + span.rightHigh > furthest->rightLow + furthest->rightHigh)
                    furthest = span;
            }
            // Each step takes up at least one polygon, so the chain ends.
            if (!furthest) return false;
            reachLow = furthest->rightLow;
            reachHigh = furthest->rightHigh;
        }
    }
    return true;
}

void Renderer::flush() {
    drawRuns();
    // A frame that drew nothing is black.
    if (clearPending_) clearSurface();
    clearPending_ = false;
}

void Renderer::clearSurface() {
    const auto started = std::chrono::steady_clock::now();
    device_.clear(kBlack);
    stats_.driverTime += std::chrono::steady_clock::now() - started;
    stats_.cleared = true;
}

void Renderer::drawRuns() {
    while (mergeOnePair()) {
    }
    const bool solidsKept = clearPending_ && openRuns_ > 0;
    if (solidsKept) {
        // What the solid polygons cover is written whatever was there, and each pixel hidden of them is written by
        // the opaque picture that hides it; a surface that they leave a pixel of is cleared first.
        if (viewport_ != Rect{{}, surface_} || !solidsCoverTheWorld()) clearSurface();
        clearPending_ = false;
    }
    // A large solid polygon with a run of its own, such as the colour behind a map, that what came after it has not
    // hidden already may lie wholly beneath the solid polygons after it, such as the map's tiles: then it is not
    // drawn. What the solids cover is the same without it, so the clear was decided rightly with it.
    constexpr int kMostBackdropsTried = 2;
    int backdropsTried = 0;
    for (std::size_t i = 0; i < openRuns_; ++i) {
        Run& run = runs_[i];
        leaveOutHidden(run);
        if (solidsKept && backdropsTried < kMostBackdropsTried && !run.batch.indices.empty() && isLoneLargeSolid(run)) {
            ++backdropsTried;
            if (liesBeneathLaterSolids(run)) run.batch.indices.clear();
        }
        if (run.batch.indices.empty()) {
            run.clear();
            continue;
        }
        const auto started = std::chrono::steady_clock::now();
        device_.draw(run.batch, viewport_, worldSize_, run.shown);
        // The frame's first call, mostly its backdrop, goes to the rasteriser at once: one that works apart from this
        // thread fills it while the rest of the frame is handed over. More such hand-overs cost more than they spare.
        if (stats_.drawCalls == 0) device_.handOver();
        stats_.driverTime += std::chrono::steady_clock::now() - started;
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(run.batch.indices.size() / 3);
        count(run);
        run.clear();
    }
    openRuns_ = 0;
    covers_.clear();
    polygonsGathered_ = 0;
    if (solidsKept) dropSolids();
}

void Renderer::leaveOutHidden(Run& run) {
    nearRun_.clear();
    if (run.orders.empty()) return;
    // A cover hides only what came before it, so one that came before every polygon of the run, as a map's solid
    // diamonds come before what stands on them, is not looked at for each of them.
    const std::uint32_t firstOrder = std::ranges::min(run.orders);
    for (const Cover& cover : covers_) {
        if (cover.order > firstOrder && overlap(cover.box, run.bounds)) nearRun_.push_back(cover);
    }
    // A polygon is cut into a few strips at most, so the largest covers cut it first.
    std::ranges::sort(nearRun_, [](const Cover& one, const Cover& other) {
        const float oneArea = one.box.width * one.box.height, otherArea = other.box.width * other.box.height;
        return oneArea != otherArea ? oneArea > otherArea : one.order < other.order;
    });
    // A cover that only partly overlaps a polygon cuts it where the polygon is an upright rectangle, and leaves any
    // other shape, such as a tile's diamond among its neighbours' covers, as it is.
    const auto isHidden = [this, &run](std::size_t polygon) {
        const Rect& box = run.boxes[polygon];
        bool upright = false;
        bool known = false;
        return std::ranges::any_of(nearRun_, [&](const Cover& cover) {
            if (cover.order <= run.orders[polygon] || !overlap(cover.box, box)) return false;
            if (contains(cover.box, box)) return true;
            if (!std::exchange(known, true)) upright = isUprightRectangle(run.polygon(polygon), box);
            return upright && cover.cuts;
        });
    };
    // Most polygons lie beneath nothing drawn after them: the batch is copied only from the first that may.
    std::size_t i = 0;
    while (i < run.boxes.size() && (nearRun_.empty() || !isHidden(i))) ++i;
    if (i == run.boxes.size()) return;
    const std::vector<Vertex>& vertices = run.batch.vertices;
    // Each polygon of n corners is a fan of n - 2 triangles.
    spareVertices_.assign(vertices.begin(), vertices.begin() + run.firsts[i]);
    spareIndices_.assign(run.batch.indices.begin(), run.batch.indices.begin() + 3 * (run.firsts[i] - 2 * i));
    bool changed = false;
    // What the run's polygons count is what they show within the part of the surface where nothing hides them.
    const Rect counted = run.shown.intersection({{}, worldSize_});
    const auto addFan = [this](std::size_t first, std::size_t count) {
        for (std::size_t corner = first + 2; corner < first + count; ++corner) {
            for (const std::size_t index : {first, corner - 1, corner})
                spareIndices_.push_back(static_cast<std::uint16_t>(index));
        }
    };
    for (; i < run.boxes.size(); ++i) {
        const std::size_t first = run.firsts[i];
        const std::size_t end = i + 1 < run.firsts.size() ? run.firsts[i + 1] : vertices.size();
        const auto corners = std::span(vertices).subspan(first, end - first);
        const Rect& box = run.boxes[i];
        const std::optional<Corners> quad = isHidden(i) ? Corners::of(corners, box) : std::nullopt;
        pieces_.clear();
        if (quad) {
            splitAlongCells(box, pixelsPerPoint(), pieces_);
        } else {
            pieces_.push_back(box);
        }
        for (const Cover& cover : nearRun_) {
            if (cover.order <= run.orders[i] || !overlap(cover.box, box)) continue;
            if (contains(cover.box, box)) {
                pieces_.clear();
                break;
            }
            if (quad && cover.cuts && pieces_.size() <= kMostPieces) cutAway(pieces_, cover.box);
        }
        if (quad) joinAlongEdges(pieces_);
        double left = 0;
        for (const Rect& piece : pieces_) left += static_cast<double>(piece.width) * piece.height;
        const bool cut =
            pieces_.empty() ||
            (pieces_.size() <= kMostPieces + 3 && static_cast<double>(box.width) * box.height - left >= kWorthCutting &&
             spareVertices_.size() + 4 * pieces_.size() + (vertices.size() - end) <= kMaxBatchVertices);
        if (!cut) {
            addFan(spareVertices_.size(), corners.size());
            spareVertices_.insert(spareVertices_.end(), corners.begin(), corners.end());
            continue;
        }
        changed = true;
        run.area -= areaWithin(corners, box, counted);
        for (const Rect& piece : pieces_) {
            const std::array strip{quad->at(piece.x, piece.y), quad->at(piece.maxX(), piece.y),
                                   quad->at(piece.maxX(), piece.maxY()), quad->at(piece.x, piece.maxY())};
            addFan(spareVertices_.size(), strip.size());
            spareVertices_.insert(spareVertices_.end(), strip.begin(), strip.end());
            run.area += areaWithin(strip, piece, counted);
        }
    }
    if (!changed) return;
    std::swap(run.batch.vertices, spareVertices_);
    std::swap(run.batch.indices, spareIndices_);
}

void Renderer::count(const Run& run) {
    const Vec2 scale = pixelsPerPoint();
    const double pixels = run.area * scale.x * scale.y;
    const bool blended = blends(run.batch);
    (blended ? stats_.blendedPixels : stats_.writtenPixels) += pixels;
    if (!countingLayers_) return;
    const Texture* texture = run.batch.material.texture;
    const std::string_view name = texture ? std::string_view(texture->name()) : std::string_view();
    auto layer = std::ranges::find(layers_, name, &LayerPixels::name);
    if (layer == layers_.end()) layer = layers_.insert(layers_.end(), {.name = std::string(name)});
    (blended ? layer->blended : layer->written) += pixels;
    if (run.batch.pixelExact) layer->nearest += pixels;
    ++layer->drawCalls;
    layer->triangles += static_cast<int>(run.batch.indices.size() / 3);
    if (blended && weighingBlends_) weighBlends(run, *layer);
}

void Renderer::weighBlends(const Run& run, LayerPixels& layer) {
    // A pixel that the run paints the same over black as over white is solid, and one that it leaves black and white
    // is unchanged. Which pixels the run covers at all, it shows written over magenta.
    constexpr Color4 kOverBlack{0, 0, 0, 255};
    constexpr Color4 kOverWhite{255, 255, 255, 255};
    constexpr Color4 kUncovered{255, 0, 255, 255};
    const auto sameColour = [](Color4 one, Color4 other) {
        return one.r == other.r && one.g == other.g && one.b == other.b;
    };
    const int width = static_cast<int>(std::ceil(viewport_.maxX()));
    const int height = static_cast<int>(std::ceil(viewport_.maxY()));
    Batch written = run.batch;
    written.material.blend = kReplaceBlend;
    const auto drawnOver = [&](Color4 beneath, const Batch& batch) {
        Image result;
        device_.withSurface(width, height, [&] {
            device_.clear(beneath);
            device_.draw(batch, viewport_, worldSize_, run.shown);
            result = device_.readPixels(width, height);
        });
        return result;
    };
    const Image overBlack = drawnOver(kOverBlack, run.batch);
    const Image overWhite = drawnOver(kOverWhite, run.batch);
    const Image covered = drawnOver(kUncovered, written);
    if (covered.width() != width) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (sameColour(covered.pixel(x, y), kUncovered)) continue;
            const Color4 black = overBlack.pixel(x, y);
            const Color4 white = overWhite.pixel(x, y);
            if (sameColour(black, white)) {
                ++layer.solid;
            } else if (sameColour(black, kOverBlack) && sameColour(white, kOverWhite)) {
                ++layer.unchanged;
            } else {
                ++layer.mixed;
            }
        }
    }
}

void Renderer::setCountingLayers(bool countLayers) {
    countingLayers_ = countLayers;
    layers_.clear();
}

void Renderer::beginFrame(Size surface) {
    stats_ = {};
    surface_ = surface;
    clearPending_ = true;
    dropSolids();
}

void Renderer::setView(const Rect& viewport, Size worldSize) {
    drawRuns();
    viewport_ = viewport;
    worldSize_ = worldSize;
    cells_ = {{Cells::kAcross / worldSize.width, Cells::kAcross / worldSize.height}};
    clips_.reset({{}, worldSize});
}

Image Renderer::readPixels(int width, int height) {
    flush();
    return device_.readPixels(width, height);
}

Image Renderer::renderOffscreen(int width, int height, Color4 background, const std::function<void()>& paint) {
    drawRuns();
    const auto outer = std::tuple(viewport_, worldSize_, cells_, clips_);
    // The frame's own surface waits for its clear until it is drawn on.
    const bool clearPending = std::exchange(clearPending_, false);
    Image image;
    const bool made = device_.withSurface(width, height, [&] {
        device_.clear(background.premultiplied());
        setView({0, 0, width, height}, {width, height});
        paint();
        image = readPixels(width, height);
    });
    if (!made) spdlog::warn("Cannot draw off screen at {} x {}", width, height);
    std::tie(viewport_, worldSize_, cells_, clips_) = outer;
    clearPending_ = clearPending;
    return image;
}

}  // namespace engine
