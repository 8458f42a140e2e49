#pragma once

#include "data/Kinds.h"
#include "engine/widgets/Layout.h"

namespace engine {
class ImageView;
}

/// A building as it stands in the city, scaled so that the building itself, not its picture, fills the face, and so
/// that nothing drawn around it reaches outside.
class BuildingFace : public engine::Layout {
public:
    /// `None`, or a negative kind, hides the building.
    void refresh(BuildingKind kind, int level);
    void setFaceSize(engine::Size size) { setSize(size); }

protected:
    bool init() override;
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    engine::ImageView* image_ = nullptr;
    /// What the picture draws, without its clear margins: in its pixels, from the lower left.
    engine::Rect drawn_;
    BuildingKind kind_ = BuildingKind::House;
    int level_ = 0;
};
