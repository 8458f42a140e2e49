#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "features/city/scene/ResourceName.h"

class IsometrySprite;

/// The wall runs along the whole inner city, so it is laid from many parts: a lighter wall up to level 4, a heavier one
/// from level 5, and scaffolding over either while it is built or taken down. This lays the parts on the wall's node
/// and switches between the layouts only when the level crosses between them.
class WallParts {
public:
    enum class Layout { None = -1, Light = 1, Heavy = 2 };

    /// Where a part's frame goes, in the coordinates of the wall's art.
    struct Part {
        const char* frame;
        engine::Vec2 at;
    };

    /// Points of the city to a pixel of the wall's art, in which the parts' places are given.
    static constexpr float kPartScale = 0.634765625f;
    /// The standing wall's frames are drawn with a pixel for each of the ground picture's, 1469 for 1300 points; the
    /// scaffolding's at the wall's art.
    static constexpr float kStandingPartScale = 1300.f / 1469;
    /// The wall's own origin, from the lower left corner of the city map.
    static constexpr engine::Vec2 kOrigin{-650, -242};
    static constexpr std::string_view kScaffoldingSheet = ResourceName::Plist::CITY_WALL_CONSTRUCT;

    static Layout layoutOfLevel(int level);
    static std::span<const Part> trueWall(Layout layout);
    static std::span<const Part> scaffolding(Layout layout);
    /// The corners of the area over which the building's smoke rises, in the wall's coordinates.
    static std::span<const engine::Vec2> smokeCorners();
    /// Where a part stands on the wall's node.
    static engine::Vec2 placeOf(engine::Vec2 at);

    explicit WallParts(engine::Node& wall) : wall_(wall) {}
    ~WallParts();

    /// The standing wall of the level, without scaffolding.
    void showNormal(int level);
    /// The wall of the level under its scaffolding.
    void showWork(int level);

    /// Each answers whether it laid anything: a layout that is laid already stays as it is.
    bool initTrueWall(Layout layout);
    bool initScaffolding(Layout layout);
    void clearWallConstruct();

    void setColor(engine::Color3 color);
    /// The standing parts flare up once, as a finished level does.
    void runUpgradeEffect();

    Layout trueWallLayout() const { return trueLayout_; }
    Layout scaffoldingLayout() const { return scaffoldingLayout_; }
    const std::vector<engine::Ref<engine::Node>>& trueWallParts() const { return trueParts_; }
    const std::vector<engine::Ref<engine::Node>>& scaffoldingParts() const { return scaffoldingParts_; }

private:
    void lay(std::span<const Part> parts, int z, float scale, std::vector<engine::Ref<engine::Node>>& into);
    static void clear(std::vector<engine::Ref<engine::Node>>& parts);
    static void unloadConstructImage();

    engine::Node& wall_;
    std::vector<engine::Ref<engine::Node>> trueParts_;
    std::vector<engine::Ref<engine::Node>> scaffoldingParts_;
    Layout trueLayout_ = Layout::None;
    Layout scaffoldingLayout_ = Layout::None;
};
