#pragma once

/// Where the gains of an upgrade go on the screen: a line for the chief's experience and one for prestige, over a
/// band, each shown only when it is a gain.

#include <optional>

struct LevelUpPlacement {
    bool showsExperience = false;
    bool showsPrestige = false;
    float experienceY = 0;
    float prestigeY = 0;
    /// Of the band and its flash.
    float backY = 0;
    /// How far up the lines rise before they fade, from their usual height.
    float riseFrom = 0;
};

inline constexpr float kLevelUpCentreX = 360;
inline constexpr float kLevelUpBaseY = 740;
inline constexpr float kLevelUpLineGap = 30;
/// Above an open web view, the band keeps this far from its top edge.
inline constexpr float kLevelUpAboveWebView = 80;

/// With `webViewTop` the top of a web view that is shown.
LevelUpPlacement placeLevelUp(int prestigeAdd, int experienceAdd, std::optional<float> webViewTop);
/// The x of both lines, so that the wider of them is centred: each line is an icon and its text.
float levelUpLineX(float widestLine, float backWidth);
