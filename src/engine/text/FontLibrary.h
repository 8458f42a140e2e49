#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/text/Font.h"

namespace engine {

/// The files under "Fonts/", each opened when a character first needs it.
class FontLibrary {
public:
    /// It is always bold.
    static constexpr std::string_view kTitleFace = "title";

    /// The director's.
    static FontLibrary& get();

    /// The first font with the character: the named face, then the fallbacks. Without any, the face itself, which
    /// draws a box. Null only when no file can be opened.
    const Font* fontFor(char32_t character, std::string_view faceName, bool bold);

    /// How many texts have been laid out, for tests and profiling.
    std::uint64_t shapeCount() const { return shapeCount_; }
    void countShaping() { ++shapeCount_; }

private:
    enum Face { Body, BodyBold, Title, Arabic, Cjk, FaceCount };

    const Font* open(Face face);

    std::array<std::optional<std::unique_ptr<Font>>, FaceCount> fonts_;  ///< Unset until tried.
    std::uint64_t shapeCount_ = 0;
};

}  // namespace engine
