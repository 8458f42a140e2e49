#pragma once

#include <string>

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
    void onExit() override;
    void copyFrom(const Node& source) override;

private:
    engine::ImageView* image_ = nullptr;
    /// The frame of the city's sheet, drawn at the size the city shows it, and the same picture at its full size for
    /// a face that shows the building larger (empty where there is none), which the face lets go when it leaves.
    std::string frameName_;
    std::string fullPicture_;
    bool showsFull_ = false;
    /// What the picture draws, without its clear margins: in the pixels of the reference picture, from the lower left.
    engine::Rect drawn_;
    /// The sheet frame's pixels to a pixel of the reference picture.
    float frameResolution_ = 1;
    BuildingKind kind_ = BuildingKind::House;
    int level_ = 0;
};
