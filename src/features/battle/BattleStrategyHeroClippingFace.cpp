/*
 * Fits a hero's portrait into a fixed panel and shows his stars by swapping lit and unlit
 * pictures; bind creates the portrait that prepareShow later fills.
 */
#include "features/battle/BattleStrategyHeroClippingFace.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/ResourceUtil.h"
#include "ui/widgets/faces/FaceBase.h"

using namespace engine;

namespace {

constexpr std::string_view kStar = "KarthaneUI/recruit_ui/recruit_hero_star.png";
constexpr std::string_view kStarBack = "KarthaneUI/recruit_ui/recruit_hero_star_bg.png";
constexpr std::string_view kNoHeroFace = "KarthaneUI/trick_ui/trick_ui_hero_icon.jpg";

}  // namespace

void BattleStrategyHeroClippingFace::bind() {
    auto* panel = child<Widget>("pnl_hero_face");
    face_ = create<FaceBase>();
    face_->setFaceSize(panel->size());
    panel->addChild(face_);
    // The stars stay hidden until prepareShow knows how many to light.
    for (int i = 1; i <= kStarCount; ++i) setShown(fmt::format("panel_stars/imageview_star{}", i), false);
}

void BattleStrategyHeroClippingFace::setFaceSize(Size size) {
    const Size own = this->size();
    // A widget without a size would make the divisions below meaningless, so its scale is left
    // alone.
    if (own.width <= 0 || own.height <= 0) return;
    // The widget is scaled, not resized: 200 wide asked to be 100 gets a scale of 0.5, and its
    // children shrink with it.
    setScaleX(size.width / own.width);
    setScaleY(size.height / own.height);
}

void BattleStrategyHeroClippingFace::prepareShow(int face, int star) {
    const bool hasFace = face >= 1;
    setShown("pnl_hero_face", hasFace);
    face_->setFace(hasFace ? ResourceUtil::getHeroFaceIcon(face) : std::string(kNoHeroFace));
    // Out-of-range counts are clamped: 7 lights five stars, -1 none.
    const int lit = std::clamp(star, 0, kStarCount);
    for (int i = 1; i <= kStarCount; ++i) {
        const std::string path = fmt::format("panel_stars/imageview_star{}", i);
        setShown(path, true);
        setImage(path, i <= lit ? kStar : kStarBack);
    }
}
