#include "engine/render/Renderer.h"

#include <array>
#include <limits>
#include <tuple>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();

Vertex placed(const Vertex& vertex, const Transform& toWorld) {
    return {toWorld.apply(vertex.position), vertex.color, vertex.uv};
}

}  // namespace

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& toWorld) {
    addPolygon(material, std::array{placed(quad.bottomLeft, toWorld), placed(quad.bottomRight, toWorld),
                                    placed(quad.topRight, toWorld), placed(quad.topLeft, toWorld)});
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld) {
    for (const Quad& quad : quads) drawQuad(material, quad, toWorld);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& toWorld) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return placed(vertices[indices[i + n]], toWorld); };
        addPolygon(material, std::array{corner(0), corner(1), corner(2)});
    }
}

void Renderer::fillRect(const Rect& rect, Color4 color, const Transform& toWorld) {
    if (color.a > 0) drawQuad({}, Quad::of(rect, {}, color.premultiplied()), toWorld);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4 color, const Transform& toWorld) {
    const Vec2 along = (to - from).normalized();
    const Transform lineToLocal{along.x, along.y, -along.y, along.x, from.x, from.y};
    fillRect({0, -width / 2, distance(from, to), width}, color, toWorld * lineToLocal);
}

void Renderer::addPolygon(const Material& material, std::span<const Vertex> corners) {
    const std::span<const Vertex> shown = clips_.cut(corners);
    if (shown.size() < 3) return;
    if (material != batch_.material || batch_.vertices.size() + shown.size() > kMaxBatchVertices) flush();
    if (batch_.vertices.empty()) {
        batch_.material = material;
        texture_ = material.texture;
    }

    const std::size_t first = batch_.vertices.size();
    for (const Vertex& corner : shown) {
        batch_.vertices.push_back(corner);
        batch_.tinted |= corner.color != Color4(kWhite);
        batch_.translucent |= corner.color.a != 255;
    }
    for (std::size_t i = first + 2; i < batch_.vertices.size(); ++i) {
        for (const std::size_t index : {first, i - 1, i}) batch_.indices.push_back(static_cast<std::uint16_t>(index));
    }
}

void Renderer::flush() {
    if (batch_.vertices.empty()) return;
    const auto started = std::chrono::steady_clock::now();
    device_.draw(batch_, viewport_, worldSize_);
    stats_.driverTime += std::chrono::steady_clock::now() - started;
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(batch_.indices.size() / 3);
    batch_.vertices.clear();
    batch_.indices.clear();
    batch_.tinted = batch_.translucent = false;
    texture_ = nullptr;
}

void Renderer::beginFrame() {
    stats_ = {};
    const auto started = std::chrono::steady_clock::now();
    device_.clear(kBlack);
    stats_.driverTime += std::chrono::steady_clock::now() - started;
}

void Renderer::setView(const Rect& viewport, Size worldSize) {
    flush();
    viewport_ = viewport;
    worldSize_ = worldSize;
    clips_.reset({{}, worldSize});
}

Image Renderer::readPixels(int width, int height) {
    flush();
    return device_.readPixels(width, height);
}

Image Renderer::renderOffscreen(int width, int height, Color4 background, const std::function<void()>& paint) {
    flush();
    const auto outer = std::tuple(viewport_, worldSize_, clips_);
    Image image;
    const bool made = device_.withSurface(width, height, [&] {
        device_.clear(background.premultiplied());
        setView({0, 0, width, height}, {width, height});
        paint();
        image = readPixels(width, height);
    });
    if (!made) spdlog::warn("Cannot draw off screen at {} x {}", width, height);
    std::tie(viewport_, worldSize_, clips_) = outer;
    return image;
}

}  // namespace engine
