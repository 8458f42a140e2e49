/*
 * Fills a framed widget with a hero's portrait, stars and skill mark. bind has to run before
 * refresh, because it looks up the parts and puts a FaceBase into the face panel. The star count
 * decides both the lit stars and the frame.
 */
#include "ui/widgets/faces/HeroFace.h"

#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "ui/ResourceUtil.h"
#include "ui/widgets/faces/FaceBase.h"

using namespace engine;

namespace {

constexpr int kLegendStars = 5;
constexpr Vec2 kSkillIconPlace{192, 226};
constexpr Vec2 kLegendSkillIconPlace{183, 215};

}  // namespace

void HeroFace::bind() {
    legendFrame_ = child("img_back/img_legend_back");
    skillIcon_ = child("img_skill_icon");
    for (int i = 0; i < kStarCount; ++i) stars_[i] = child<ImageView>(fmt::format("pnl_star/img_star_{}", i + 1));

    Widget* holder = child("img_back/pnl_face");
    portrait_ = require<FaceBase>();
    portrait_->setFaceSize(holder->size());
    holder->addChild(portrait_);
}

void HeroFace::refresh(int faceId, int stars, int skillMark) {
    setStar(stars);
    portrait_->setFace(faceId < 1 ? "KarthaneUI/trick_ui/trick_ui_hero_icon.jpg"
                                  : ResourceUtil::getHeroFaceIcon(faceId));
    const bool legend = stars >= kLegendStars;
    legendFrame_->setVisible(legend);
    // The mark sits elsewhere on the legend frame, so it moves whenever the frame may have
    // changed.
    skillIcon_->setPosition(legend ? kLegendSkillIconPlace : kSkillIconPlace);
    skillIcon_->setVisible(skillMark > 0);
}

void HeroFace::refresh(int faceId, int stars, Size size, int skillMark) {
    refresh(faceId, stars, skillMark);
    setFaceSize(size);
}

void HeroFace::setStar(int stars) {
    // Applied on each refresh, so a row hidden by setShowStar stays hidden.
    setShown("pnl_star", showStars_);
    for (int i = 0; i < kStarCount; ++i) {
        // For 3 stars, indices 0 to 2 are lit. For 6, the second test fails at each index and all
        // five stay dark.
        const bool lit = i < stars && stars <= kStarCount;
        stars_[i]->loadTexture(lit ? "KarthaneUI/recruit_ui/recruit_hero_star.png"
                                   : "KarthaneUI/recruit_ui/recruit_hero_star_bg.png");
    }
}

void HeroFace::setShowStar(bool show) {
    showStars_ = show;
    setShown("pnl_star", show);
}

void HeroFace::setFaceSize(Size size) {
    setScale(scaleToFit(this->size(), size));
}
