/*
 * Picks a picture and a tint by number and leaves loading and layout to FaceBase.
 */
#pragma once

#include "data/UnionUtil.h"
#include "engine/widgets/ImageView.h"
#include "ui/widgets/faces/FaceBase.h"

/// The tinted emblem of an alliance's flag.
class FlagFace : public FaceBase {
public:
    void refresh(int icon) { setFace(UnionUtil::getUnionFlagIcon(icon)); }
    void refreshColor(int colour) { faceImage()->setColor(UnionUtil::getUnionFlagColor(colour)); }
    void refreshByFlagId(int flagId) {
        // Only the last four digits count: 12345678 gives icon 56, colour 78.
        refresh(flagId / 100 % 100);
        refreshColor(flagId % 100);
    }
};
