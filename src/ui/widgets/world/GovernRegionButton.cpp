/*
 * Adds to a sound button a halo sprite that repeats one endless action. `init` fails if the base
 * or the halo cannot be made.
 */
#include "ui/widgets/world/GovernRegionButton.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kIcon = "KarthaneUI/world_ui/world_ui_city_govern_region_icon.png";
constexpr const char* kHalo = "KarthaneUI/world_ui/world_ui_city_govern_region_halo.png";
constexpr int kHaloDepth = -1000;
constexpr float kSmallest = 0.7f;
constexpr float kLargest = 1.3f;
constexpr float kPulseSeconds = 0.33f;
constexpr float kRestSeconds = 0.17f;

}  // namespace

GovernRegionButton::GovernRegionButton() : UISoundButton(kIcon) {}

bool GovernRegionButton::init() {
    if (!UISoundButton::init()) return false;
    auto* halo = create<Sprite>(kHalo);
    if (!halo) return false;
    // Round the middle of the icon.
    halo->setPosition({0, 0});
    // The two steps of zero length put the halo back to small and opaque before each round;
    // without them it would stay large and invisible after the first. A round lasts 0.33 + 0.17 =
    // 0.5 seconds.
    halo->runAction(
        repeatForever(sequence(scaleTo(0, kSmallest), fadeIn(0),
                               spawn(scaleTo(kPulseSeconds, kLargest), fadeOut(kPulseSeconds)), delay(kRestSeconds))));
    addNode(halo, kHaloDepth);
    return true;
}
