#pragma once

#include <array>

#include "ui/GameWidget.h"

namespace engine {
class ImageView;
}
class FaceBase;

/// A hero's framed portrait with a row of stars. A legend, who has five or more, gets a grander frame.
class HeroFace : public GameWidget {
public:
    HeroFace() : GameWidget("KarthaneUI/city_hotel_dlg_hero_face.json") {}

    /// A face below 1 is "no hero".
    void refresh(int faceId, int stars, int skillMark = 0);
    void refresh(int faceId, int stars, engine::Size size, int skillMark = 0);
    /// More than five light none.
    void setStar(int stars);
    void setShowStar(bool show);
    /// Scales the whole face to fit.
    void setFaceSize(engine::Size size);

private:
    static constexpr int kStarCount = 5;

    void bind() override;

    FaceBase* portrait_ = nullptr;
    engine::Widget* legendFrame_ = nullptr;
    engine::Widget* skillIcon_ = nullptr;
    std::array<engine::ImageView*, kStarCount> stars_{};
    bool showStars_ = true;
};
