/*
 * Builds a looping skeleton button, sizes it to the content of `place` and adds it there as a
 * child. A null result means that creation failed, and `place` is then left as it was.
 */
#include "features/nationalwar/RankingButton.h"

#include "engine/base/Geometry.h"

namespace nationalWar {
namespace {

constexpr float kScale = 0.85f;
constexpr engine::Vec2 kAt{61, 55};

}  // namespace

SpineButton* addRankingButton(engine::Widget& place, std::function<void()> onTap) {
    auto* button = engine::create<SpineButton>("Animation/national_war/paihangbang.json",
                                               "Animation/national_war/paihangbang.atlas", kScale);
    if (!button) return nullptr;
    button->setName("btn_rank");
    button->setPosition(kAt);
    button->setWidgetsize(place.contentSize());
    // Emptying the tracks first leaves the loop on track 0 as the one animation playing.
    button->skeleton()->clearTracks();
    button->skeleton()->setAnimation(0, "animation", true);
    button->setTapListener(std::move(onTap));
    place.addChild(button);
    return button;
}

}  // namespace nationalWar
