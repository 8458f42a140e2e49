#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Texture;

enum class Shader : std::uint8_t { Plain, Gray, Brightness, AlphaTest };

/// "ShaderPositionTextureColor", "ShaderPositionTextureGrayScale", "ShaderPositionTextureColorBrightnessChange" or
/// "ShaderPositionTextureColorAlphaTest".
std::optional<Shader> shaderNamed(std::string_view name);

/// The values are OpenGL's, which is how particle files give them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    DestinationColor,
    OneMinusDestinationColor,
};

/// Textures and vertex colours have their alpha multiplied in, so the source factor is usually One.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kNormalBlend{};
inline constexpr BlendFunc kAdditiveBlend{BlendFactor::One, BlendFactor::One};
/// Writes the source over what is there, which needs no blending at all: for the solid parts of a picture whose
/// texture has transparent parts elsewhere.
inline constexpr BlendFunc kReplaceBlend{BlendFactor::One, BlendFactor::Zero};

/// How triangles are painted. Consecutive triangles of equal material share a draw call.
struct Material {
    Texture* texture = nullptr;  ///< Null paints the vertex colours alone.
    Shader shader = Shader::Plain;
    BlendFunc blend;
    float brightness = 1;  ///< Read by `Shader::Brightness` only.

    bool operator==(const Material&) const = default;
};

}  // namespace engine
