#pragma once

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/IsometryNode.h"
#include "support/game/UiTest.h"
#include "util/ServerClock.h"

/// A ground's two layers with the buildings' sheets loaded, a city in the city store and the server's clock set.
class CityBuildingTest : public UiTest {
protected:
    static constexpr std::int64_t kNow = 1'000'000;
    static constexpr engine::Vec2 kPlace{360, 640};

    CityBuildingTest() {
        for (const std::string_view sheet : kBuildingSheets) director.spriteFrames().loadSheet(sheet);
        ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    }

    /// Puts a record into the city; kinds get ids from 100 on.
    MemBuilding& record(BuildingKind kind, int level, int state = 0, int endsIn = 0, int xy = 123) {
        MemBuilding building{.bid = kind,
                             .id = 100 + static_cast<int>(kind),
                             .level = level,
                             .state = static_cast<BuildingState>(state),
                             .stateEndtime = static_cast<int>(kNow) + endsIn};
        building.inner = xy / 100;
        building.x = xy / 10 % 10;
        building.y = xy % 10;
        writableCity().addBuilding(building);
        return *writableCity().getBuilding(building.id);
    }

    BaseBuilding* build(BuildingKind kind, int level, int state = 0, int endsIn = 0) {
        return place(record(kind, level, state, endsIn), kPlace);
    }

    /// A building of a record already in the city, on the ground at a point.
    BaseBuilding* place(const MemBuilding& building, engine::Vec2 at) {
        BaseBuilding* made = BaseBuilding::create(static_cast<int>(building.bid), ground, labels);
        ground->addChild(made);
        made->setPosition(at);
        made->initBuilding(building);
        return made;
    }

    static engine::SpriteFrame* frame(std::string_view name) {
        return engine::Director::get().spriteFrames().frame(name);
    }

    IsometryNode* ground = add<IsometryNode>();
    CityGroundOtherNode* labels = add<CityGroundOtherNode>();
};
