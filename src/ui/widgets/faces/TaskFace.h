#pragma once

#include "app/TaskUtil.h"
#include "engine/widgets/ImageView.h"
#include "ui/widgets/faces/FaceBase.h"

/// A task's reward or goal. These pictures come in all shapes, so they keep their proportions.
class TaskFace : public FaceBase {
public:
    /// `kind` is a `TaskRewardKind`.
    void refresh(int kind, int id) {
        setFace(TaskUtil::getTaskSmallIcon(kind, id));
        if (kind == TaskRewardKind::Goods) keepFaceCached();
    }

protected:
    engine::Size faceSizeWithin(engine::Size bounds) const override {
        const engine::Size picture = faceImage()->naturalSize();
        return picture * scaleToFit(picture, bounds);
    }
};
