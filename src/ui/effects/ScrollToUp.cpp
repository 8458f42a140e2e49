#include "ui/effects/ScrollToUp.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kFontSize = 35;
constexpr Color3 kGain{42, 235, 46};
constexpr Color3 kLoss{255, 0, 0};
constexpr int kGroundZ = -10;
/// Kept clear of the screen's left edge.
constexpr float kMargin = 16;

/// Swells on the way to `peak`, and settles at `rest`.
Action* pop(float seconds, Vec2 peak, Vec2 rest) {
    return easeSineOut(
        sequence(spawn(scaleTo(seconds, 2), moveTo(seconds, peak)), spawn(scaleTo(seconds, 1), moveTo(seconds, rest))));
}

}  // namespace

ScrollToUp::ScrollToUp(std::string_view name, int amount, int order)
    : Label(fmt::format("{} {}{}", name, amount >= 0 ? "+" : "", StringUtil::formatIntWithComma(amount)), kFontSize),
      order_(order) {
    setColor(amount >= 0 ? kGain : kLoss);
    setFontStyle(FontStyle::Shadow);
}

void ScrollToUp::downToTop() {
    auto* ground = create<ImageView>("KarthaneUI/main_ui/black_back.png");
    ground->setSize(size());
    addChild(ground, kGroundZ);

    // Centred on its path, a long name would jut out of the screen, swollen to twice its size at its peak.
    const float left = std::max(140.f, size().width + kMargin);
    constexpr float kAway = 0.52f;
    launch({left + 80, 600}, 0.195f,
           sequence(pop(0.1f, {left + 40, 640}, {left, 680}), moveTo(0.325f, {left, 760}),
                    easeSineIn(spawn(fadeOut(kAway), scaleTo(kAway, 0.1f), moveTo(kAway, {800, 760})))));
}

void ScrollToUp::downToTopHorizon() {
    setRotation(-90);
    launch({470, 360}, 0.25f,
           sequence(pop(0.15f, {437, 360}, {404, 360}), moveTo(0.5f, {294, 360}), moveTo(0.08f, {294, 338}),
                    spawn(fadeOut(1), moveTo(1, {254, 560}))));
}

void ScrollToUp::launch(Vec2 from, float secondsApart, Action* flight) {
    setVisible(false);
    setPosition(from);
    runAction(sequence(delay((order_ - 1) * secondsApart), show(), flight, removeSelf()));
}
