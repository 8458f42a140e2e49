/*
 * Packs a flag's five parts into one decimal number and back, and looks up in a table how a style
 * divides and colours its ground.
 */
#include "ui/widgets/flags/UnionFlagParts.h"

#include <array>

namespace {

/// Shape, then whether each back part takes the second colour.
constexpr std::array<std::array<int, 5>, UnionFlagParts::kStyles> kStyleTable{{
    {0, 0, 1, 0, 1},
    {0, 0, 1, 1, 0},
    {0, 0, 0, 1, 1},
    {1, 0, 1, 1, 0},
    {1, 0, 0, 1, 1},
    {1, 0, 1, 0, 1},
}};
constexpr int kPieces = 4;

/// A style from outside the table looks like style 0.
const std::array<int, 5>& rowOf(int style) {
    return kStyleTable[style >= 0 && style < UnionFlagParts::kStyles ? style : 0];
}

}  // namespace

UnionFlagParts UnionFlagParts::of(int flagId) {
    if (flagId < 0) return {};
    // Two digits for each part below the style: 512345678 gives style 5, colours 12 and 34, icon
    // 56 and icon colour 78.
    const int style = flagId / 100'000'000;
    return {.style = style < kStyles ? style : 0,
            .backColor = flagId / 1'000'000 % 100,
            .secondColor = flagId / 10'000 % 100,
            .icon = flagId / 100 % 100,
            .iconColor = flagId % 100};
}

int UnionFlagParts::shape() const {
    return rowOf(style)[0];
}

bool UnionFlagParts::takesSecondColor(int part) const {
    // Column 0 is the shape, so parts run from 1 to 4: style 3 gives the second colour to parts 2
    // and 3.
    return part >= 1 && part <= kPieces && rowOf(style)[part] == 1;
}

int UnionFlagParts::id() const {
    return style * 100'000'000 + backColor * 1'000'000 + secondColor * 10'000 + icon * 100 + iconColor;
}
