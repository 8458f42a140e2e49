#pragma once

#include "engine/base/Color.h"

/// The rankings of the war and of the world boss stripe their rows, dark brown and pale by turns; a row's texts take
/// the colour that reads on its ground.
namespace rankRows {

inline constexpr auto kDarkGround = "KarthaneUI/nationalwar_ui/nationalwar_scale9_back_brown.png";
inline constexpr auto kPaleGround = "KarthaneUI/crossserver_ui/crossserver_ui_pure_brown_5.png";
inline constexpr engine::Color3 kOnDark{246, 238, 216};
inline constexpr engine::Color3 kOnPale{46, 36, 21};

/// An odd row is dark.
inline const char* groundOf(int row) {
    return row % 2 != 0 ? kDarkGround : kPaleGround;
}
inline engine::Color3 textColourOf(int row) {
    return row % 2 != 0 ? kOnDark : kOnPale;
}

}  // namespace rankRows
