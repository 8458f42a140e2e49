/*
 * Plain arithmetic without state: with both gains the lines share the band's height, and a line
 * that is alone moves 30 towards the band's middle.
 */
#include "features/city/scene/LevelUpRules.h"

LevelUpPlacement placeLevelUp(int prestigeAdd, int experienceAdd, std::optional<float> webViewTop) {
    const float base = webViewTop ? *webViewTop + kLevelUpAboveWebView : kLevelUpBaseY;
    return {.showsExperience = experienceAdd > 0,
            .showsPrestige = prestigeAdd > 0,
            .experienceY = prestigeAdd > 0 ? base : base - kLevelUpLineGap,
            .prestigeY = experienceAdd <= 0 ? base + kLevelUpLineGap : base,
            .backY = base,
            .riseFrom = base - kLevelUpBaseY};
}

// With a band of 400 and a widest line of 200 this gives 460; the line starts 200 left of that and
// spans 260 to 460, centred on 360.
float levelUpLineX(float widestLine, float backWidth) {
    return kLevelUpCentreX - (widestLine / 2 - backWidth / 2);
}
