#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/Troop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "ui/map/MarchRules.h"

/// The line and the walking figure of a march, as the world map and the cross-server map draw them.

/// Dashes in order along a line, of which only those about the screen are drawn: a long march then costs a frame no
/// more than a short one. Dashes in order look alike and stand a spacing apart, so they go to the renderer as one run,
/// sixteen or eight at a time in a picture of as many; their places along the line are kept here, where a frame finds
/// them without visiting each dash. The quads of the dashes about the screen are kept too, in the strip's own space:
/// while the view keeps to the same dashes, a frame only moves them onto the screen and reads no dash. Dashes out of
/// order (a stranger's two groups, each fading) are all visited.
class DashStrip : public engine::Node {
public:
    DashStrip(const std::vector<engine::Sprite*>& dashes, const bool& inOrder) : dashes_(dashes), inOrder_(inOrder) {}
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    /// Takes note of where the dashes stand and of how they look, after they have been placed in order and coloured.
    void notePlaces();

private:
    /// Lays out the quads of the dashes from `first` up to `end`, as the lead dash looks.
    void layOut(std::size_t first, std::size_t end);

    const std::vector<engine::Sprite*>& dashes_;
    const bool& inOrder_;
    /// The pictures of sixteen and of eight dashes, where the sheet has them.
    std::array<engine::Ref<engine::SpriteFrame>, 2> groups_;
    bool groupsLooked_ = false;
    std::vector<engine::Quad> quads_;
    std::vector<float> places_;
    /// Which dashes `quads_` holds, in `material_`, when `laidOut_`.
    std::size_t laidFirst_ = 0;
    std::size_t laidEnd_ = 0;
    bool laidOut_ = false;
    engine::Material material_;
};

/// A march's dashed line from its start to its end, the dashes flowing towards the end. A stranger's march shows only
/// four dashes at each end.
class GroundTroopPath : public engine::Sprite {
public:
    static constexpr float kSpacing = 33;
    static constexpr float kSpeed = 20;
    static constexpr int kPartialCount = 8;

    bool init() override;
    void prepareShow(engine::Vec2 start, engine::Vec2 end, const MemTroopInWorld& troop, bool allFeet,
                     engine::Color3 colour);
    void updatePerFrame(float dt);

    std::size_t segmentCount() const { return segments_.size(); }
    bool isPartial() const { return partial_; }
    /// Where each dash stands along the line from its start, and how opaque it is.
    std::vector<float> dashPlaces() const;
    std::vector<int> dashOpacities() const;

private:
    void resizePathSegs(std::size_t count);
    void moveSegs(float dt);
    void updateSegsOpacity();

    engine::Vec2 start_;
    engine::Vec2 end_;
    float length_ = 0;
    int fullCount_ = 0;
    bool partial_ = false;
    bool inOrder_ = true;
    engine::Node* holder_ = nullptr;
    /// Along the holder: a full path's dashes flow by moving this strip, a dash's length at most.
    DashStrip* strip_ = nullptr;
    float flow_ = 0;
    std::vector<engine::Sprite*> segments_;
};

/// The figure that walks a march's line, turned and drawn by its task and direction, on a halo of its line's colour.
/// The halos stand with the figures, over every line: the lines then draw as one run, and the halos as another.
class GroundTroopIcon : public engine::Sprite {
public:
    bool init() override;
    void prepareShow(engine::Vec2 start, engine::Vec2 end, const MemTroopInWorld& troop, engine::Color3 colour);
    void updatePerFrame(float travelled);
    /// Draws the halo in `layer`, a sibling of the icon under every figure, so that the halos of crowded marches still
    /// draw as one run rather than one between each two figures. The halo then leaves with `removeWithHalo`.
    void placeHaloIn(engine::Node& layer);
    void removeWithHalo();
    engine::Sprite* figure() const { return figure_; }
    engine::Sprite* halo() const { return halo_; }
    const march_rules::Figure& look() const { return look_; }

private:
    engine::Vec2 start_;
    engine::Vec2 end_;
    engine::Sprite* figure_ = nullptr;
    engine::Sprite* halo_ = nullptr;
    march_rules::Figure look_;
    bool animated_ = false;
};
