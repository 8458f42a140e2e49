/*
 * Maps shader names to the enum by exact, case-sensitive match; an unknown name gives nullopt,
 * leaving the fallback to the caller.
 */
#include "engine/render/Material.h"

namespace engine {

std::optional<Shader> shaderNamed(std::string_view name) {
    if (name == "ShaderPositionTextureColor") return Shader::Plain;
    if (name == "ShaderPositionTextureGrayScale") return Shader::Gray;
    if (name == "ShaderPositionTextureColorBrightnessChange") return Shader::Brightness;
    if (name == "ShaderPositionTextureColorAlphaTest") return Shader::AlphaTest;
    return std::nullopt;
}

}  // namespace engine
