#pragma once

#include "ui/widgets/faces/FaceBase.h"

/// A player's avatar: a still picture, or for an id above 100 an animation.
class UserFace : public FaceBase {
public:
    void refresh(int avatarId);
    /// Whether the next animated avatar plays or stands still.
    void setSpineAnimate(bool animate) { animate_ = animate; }

protected:
    bool init() override;
    void layoutRenderers() override;

private:
    void setDynamicFace(int avatarId);

    /// Holds the animation and cuts it to the face.
    engine::Layout* stage_ = nullptr;
    bool animate_ = true;
};
