#pragma once

#include "ui/GameWidget.h"

class FaceBase;

/// A hero's portrait cut to the battle screens' frame, with up to five stars.
class BattleStrategyHeroClippingFace : public GameWidget {
public:
    static constexpr int kStarCount = 5;

    BattleStrategyHeroClippingFace()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battleresult_dialog_hero_clipping_face_pnl.json") {}

    void setFaceSize(engine::Size size);
    /// A face below 1 shows the empty portrait.
    void prepareShow(int face, int star);

protected:
    void bind() override;

private:
    FaceBase* face_ = nullptr;
};
