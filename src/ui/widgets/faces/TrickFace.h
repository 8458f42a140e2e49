/*
 * Builds a picture path from an id and hands pictureOr a default picture as the second choice.
 */
#pragma once

#include <fmt/format.h>

#include "ui/widgets/faces/FaceBase.h"
#include "util/PicturePath.h"

/// A stratagem's icon.
class TrickFace : public FaceBase {
public:
    void refresh(int trickId) {
        setFace(pictureOr(fmt::format("KarthaneUI/buffer_ui/trick_ui_trick_icon_{}.jpg", trickId),
                          "KarthaneUI/buffer_ui/trick_ui_trick_icon_default.jpg"));
    }
};
