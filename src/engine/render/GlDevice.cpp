/*
 * Compiles shader programs as batches first need them and issues the GL calls that paint each
 * batch. draw asks program for the one that fits the batch's shader, texture and tint; on a miss
 * the source is formatted, linked and kept in programs_ until the destructor. The calls,
 * construction and destruction included, need the GL context current on the calling thread. draw
 * sets viewport, program, blending and scissor anew each time, but counts on the vertex arrays
 * that the constructor enabled staying so.
 */
#include "engine/render/GlDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kColor, kUv };

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec4 color;
    attribute vec2 uv;
    uniform vec2 scale;
    varying vec4 tint;
    varying vec2 texel;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        tint = color;
        texel = uv;
    })";

// Medium precision cannot address the texels of a large sheet.
constexpr std::string_view kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float brightness;
    varying vec4 tint;
    varying vec2 texel;
    void main() {{
        vec4 color = {};
        {}
        gl_FragColor = color;
    }})";

std::string_view effectOf(Shader shader) {
    switch (shader) {
        case Shader::Gray: return "color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));";
        // Capped at alpha to stay premultiplied: 0.4 at alpha 0.5 and brightness 2 gives 0.5, not
        // 0.8.
        case Shader::Brightness: return "color.rgb = min(color.rgb * brightness, color.a);";
        case Shader::AlphaTest: return "if (color.a <= 0.5) discard;";
        case Shader::Plain: break;
    }
    return "";
}

std::string_view colorOf(bool textured, bool tinted) {
    if (!textured) return "tint";
    return tinted ? "texture2D(picture, texel) * tint" : "texture2D(picture, texel)";
}

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it with the program.
    glDeleteShader(shader);
}

GLuint linkProgram(const std::string& fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kUv, "uv");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        spdlog::error("A shader program does not link: {}", log.data());
    }
    return program;
}

void applyBlend(const Batch& batch) {
    const Material& material = batch.material;
    // Where source alpha is 1, normal blending gives 1 * source + 0 * destination, the source
    // itself, so it can be off. Additive blending adds to the destination even then and stays on.
    const bool opaque = !batch.translucent && (!material.texture || material.texture->isOpaque());
    if ((opaque && material.blend == kNormalBlend) || material.blend == kReplaceBlend) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.destination));
    }
}

}  // namespace

GlDevice::GlDevice() {
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kColor, kUv}) glEnableVertexAttribArray(attribute);
}

GlDevice::~GlDevice() {
    for (const auto& [key, program] : programs_) glDeleteProgram(program.name);
}

const GlDevice::Program& GlDevice::program(ProgramKey key) {
    // A map's nodes stay put, so the reference returned remains valid through later insertions.
    if (const auto known = programs_.find(key); known != programs_.end()) return known->second;
    const GLuint name =
        linkProgram(fmt::format(kFragmentShader, colorOf(key.textured, key.tinted), effectOf(key.shader)));
    // The brightness location is -1 in programs whose effect does not use it. glUniform1f ignores
    // that location, so draw sets it unconditionally.
    return programs_[key] = {name, glGetUniformLocation(name, "scale"), glGetUniformLocation(name, "brightness")};
}

void GlDevice::clear(Color4 color) {
    // glClear keeps to the scissor box, which an earlier draw may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::draw(const Batch& batch, const Rect& viewport, Size worldSize, const Rect& shown) {
    const Material& material = batch.material;
    const Program& chosen = program({material.shader, material.texture != nullptr, batch.tinted});
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    glUseProgram(chosen.name);
    // Together with the shader's - 1.0 this maps 0 to worldSize onto GL's -1 to 1: 600 of 800
    // gives 600 * 2 / 800 - 1 = 0.5.
    glUniform2f(chosen.scale, 2 / worldSize.width, 2 / worldSize.height);
    glUniform1f(chosen.brightness, material.brightness);
    if (material.texture) material.texture->bind(batch.pixelExact);
    applyBlend(batch);
    if (shown.x <= 0 && shown.y <= 0 && shown.maxX() >= worldSize.width && shown.maxY() >= worldSize.height) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // Whole pixels, rounded outwards.
        const float across = viewport.width / worldSize.width;
        const float up = viewport.height / worldSize.height;
        // With viewport.x 0 and 1.5 pixels to a point, shown from 5 to 10 gives floor(7.5) = 7 to
        // ceil(15) = 15, so a pixel partly shown is kept.
        const auto left = static_cast<GLint>(std::floor(viewport.x + shown.x * across));
        const auto bottom = static_cast<GLint>(std::floor(viewport.y + shown.y * up));
        const auto right = static_cast<GLint>(std::ceil(viewport.x + shown.maxX() * across));
        const auto top = static_cast<GLint>(std::ceil(viewport.y + shown.maxY() * up));
        glEnable(GL_SCISSOR_TEST);
        // GL refuses a negative size and would keep the previous box; zero lets nothing through.
        glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
    }

    // The pointers lead into the batch's own memory, so no array buffer may be bound and the
    // vertices must last until glDrawElements returns. front needs at least one vertex.
    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT, batch.indices.data());
}

void GlDevice::handOver() {
    glFlush();
}

Image GlDevice::readPixels(int width, int height) {
    Image image(width, height);
    // Reads the framebuffer bound at the time, so within withSurface's paint it is the off-screen
    // one. Four-byte pixels leave no padding between rows.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL counts rows from the bottom.
    for (int y = 0; y < height / 2; ++y) {
        const auto upper = image.row(y);
        std::swap_ranges(upper.begin(), upper.end(), image.row(height - 1 - y).begin());
    }
    return image;
}

bool GlDevice::withSurface(int width, int height, const std::function<void()>& paint) {
    // Remembered rather than taken to be 0, so that calls can nest.
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);

    GLuint storage = 0;
    glGenTextures(1, &storage);
    glBindTexture(GL_TEXTURE_2D, storage);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage, 0);

    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The surface is gone once this function returns, so paint must read back what it wants to
    // keep.
    if (complete) paint();

    glBindFramebuffer(GL_FRAMEBUFFER, outer);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &storage);
    return complete;
}

}  // namespace engine
