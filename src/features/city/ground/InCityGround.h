#pragma once

#include "features/city/ground/CityGround.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/life/CityPhalanx.h"

class WallBuildSlot;

/// The inner city: 33 places on a grid of six by six, the wall along its front, and the life of the town.
class InCityGround : public CityGround {
public:
    static constexpr int kRegion = 1;
    static constexpr int kWallKey = 99;

    bool reload() override;
    int getRegion() const override { return kRegion; }
    /// Buildings of the second inner region stand on the same places.
    bool isInRegion(int region) const override { return region == kRegion || region == kSecondRegion; }

    WallBuildSlot* wallSlot() const { return wall_; }
    const CityPhalanx& patrol() const { return patrol_; }

    void onEnter() override;
    void update(float dt) override;

protected:
    bool init() override;
    bool initWaterFalls() override;
    void initWaterFlows() override;
    float flowFrameSeconds(int type) const override;

private:
    static constexpr int kSecondRegion = 2;

    void initBuildSlots();
    void initTrees();
    void initGuards();
    void initCivilianWalk();
    void initTroopPatrol();
    void initCrowd();

    ground_table::Inner table_;
    WallBuildSlot* wall_ = nullptr;
    CityPhalanx patrol_;
};
