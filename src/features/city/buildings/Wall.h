#pragma once

#include "features/city/buildings/BaseBuilding.h"
#include "features/city/windows/WallParts.h"

/// The wall of the inner city. It stands on the wall's place like any building, but runs along the city's whole edge,
/// so it is shown by its parts: the light or the heavy wall of its level, under scaffolding while it is built or taken
/// down. Its own picture, the gate, stays invisible; the labels stand at the gate, the hammer works beside it and the
/// smoke rises along the wall's length.
class Wall : public BaseBuilding {
public:
    /// The hammer stands this far right of the gate picture's left edge.
    static constexpr float kHammerReach = 100;
    /// The hammer was drawn for a picture of this size.
    static constexpr float kHammerReference = 300;
    /// The smoke lies over the parts, below everything else on the label layer.
    static constexpr int kSmokeZ = 4;

    Wall(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) : BaseBuilding(isometryNode, labelLayer) {}

    int getType() const override { return static_cast<int>(BuildingKind::Wall); }

    void toNormalState(const MemBuilding& building) override;
    void toConstructState(const MemBuilding& building) override;
    void toDestroyState(const MemBuilding& building) override;
    void afterScaleBuilding() override;
    void showConstructHammer() override;
    void showConstructSmoke() override;
    void runUpgradeEffect() override;
    void setPosition(engine::Vec2 position) override;
    void setColor(engine::Color3 color) override;

    const WallParts& parts() const { return parts_; }

protected:
    bool init() override;
    /// The gate keeps its own picture while work goes on: the scaffolding shows the site.
    std::string siteFrame(int level) const override { return getIcon(level); }
    /// The gate's places are given in the pixels of its own picture.
    float referenceWidth() const override {
        return buildingImage() ? buildingImage()->contentSize().width : kReferenceWidth;
    }

private:
    void placeHammer();

    WallParts parts_{*this};
};
