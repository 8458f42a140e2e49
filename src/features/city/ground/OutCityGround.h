#pragma once

#include <map>
#include <vector>

#include "app/events/City.h"
#include "features/city/ground/CityGround.h"
#include "features/city/ground/GroundTable.h"

class IsometrySprite;

/// The outer city, where the four kinds of resource fields stand: 39 fields, of which the level of the government
/// opens more and more, and the gate to the inner city, which lights up under a finger.
class OutCityGround : public CityGround {
public:
    static constexpr int kRegion = 0;
    /// The gate's picture is drawn small and shown this much larger.
    static constexpr float kGateScale = 3.3333333f;

    bool reload() override;
    int getRegion() const override { return kRegion; }

    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouch(engine::Vec2 point) override;
    void handleTouchEnd() override;

    /// Whether a point of the screen lies on the gate.
    bool isGateTouched(engine::Vec2 point) const;
    IsometrySprite* gate() const { return gate_; }
    /// Opens the fields that a government of this level allows.
    void refreshConstructible(int governmentLevel);

protected:
    bool init() override;
    bool initWaterFalls() override;
    void initWaterFlows() override;
    void onBuildingComplete(BuildingOperation operation, const MemBuilding& building) override;
    bool showWayToInnerCity(const MemTaskGuideConfig& config) override;

private:
    void initBuildSlots();
    void initGov();
    void initTrees();
    void initCivilianWalk();
    void gotoInCity();

    ground_table::Outer table_;
    /// By slot key, the government level that opens the field.
    std::map<int, int> openingLevels_;
    std::vector<engine::Vec2> gateOutline_;
    IsometrySprite* gate_ = nullptr;
};
