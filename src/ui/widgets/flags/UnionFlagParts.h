#pragma once

/// The parts of an alliance's flag id, in pairs of decimal digits from the top: style, ground colour, second colour,
/// icon and icon colour. A style outside the table is style 0, and a negative id has no parts.
struct UnionFlagParts {
    static constexpr int kStyles = 6;

    int style = 0;
    int backColor = 0;
    int secondColor = 0;
    int icon = 0;
    int iconColor = 0;

    static UnionFlagParts of(int flagId);
    /// The id packed back from the parts.
    int id() const;
    /// 1 for the rectangle, 0 for the triangle.
    int shape() const;
    /// Whether back part 1 to 4 takes the second colour.
    bool takesSecondColor(int part) const;

    bool operator==(const UnionFlagParts&) const = default;
};
