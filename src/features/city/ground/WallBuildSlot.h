#pragma once

#include "features/city/ground/BuildSlot.h"

class BuildingLevelLabel;

/// The place of the wall, along the whole front of the inner city. Its marker is the wall's footing, which darkens
/// under a finger, and while no wall stands there a level label names the empty place.
class WallBuildSlot : public BuildSlot {
public:
    static constexpr float kMarkerScale = 4;
    static constexpr float kLabelScale = 0.5416667f;
    static constexpr engine::Vec2 kLabelOffset{-200, -30};
    static constexpr int kLabelZ = 4000;
    static constexpr int kDarkOpacity = 128;

    /// The label of the empty place, once the label container is set. The inner ground calls it once.
    void addZeroLevel();
    BuildingLevelLabel* zeroLevelLabel() const { return zeroLevel_; }

    void setBaseBuilding(BaseBuilding* building) override;
    void removeBaseBuilding() override;
    bool isTouched(engine::Vec2 point) override;
    void onClick() override;
    void showLevel(bool show) override;
    void setSettingShowName(bool show) override;

    void tintTodark();
    void tintToNormal();

protected:
    bool init() override;
    engine::Vec2 buildingOffset() const override { return {}; }
    bool followsPlaceMarkers() const override { return false; }
    void darken() override { tintTodark(); }
    void brighten() override { tintToNormal(); }
    void pulse() override { tintTodark(); }

private:
    BuildingLevelLabel* zeroLevel_ = nullptr;
};
