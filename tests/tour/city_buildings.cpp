#include <array>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/life/CityCivilian.h"
#include "features/city/life/CityCrowd.h"
#include "features/city/life/CityPhalanx.h"
#include "features/city/life/CitySky.h"
#include "features/city/life/CivilianWalkPath.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr int kColumns = 4;
// Cells on the screen, after the zoom.
constexpr Vec2 kFirstCell{95, 1160};
constexpr Vec2 kCellStep{176, -200};
/// The showcase is drawn a little larger than the ground at rest, so that the names come out.
constexpr float kZoom = 1.15f;
/// The wall runs along the whole city: it is shown on its own, smaller, one strength above the other.
constexpr float kWallZoom = 0.5f;
constexpr float kWallBand = 820;
constexpr Vec2 kLowestWall{720, 520};
constexpr int kFirstId = 90'000;
constexpr Color4 kGrass{124, 176, 71};

/// A ground of its own over the empty city scene: the two layers of a city ground on grass.
struct Showcase {
    IsometryNode* ground;
    CityGroundOtherNode* labels;
};

Showcase openShowcase() {
    for (const std::string_view sheet : kBuildingSheets) Director::get().spriteFrames().loadSheet(sheet);
    Director::get().spriteFrames().loadSheet("Images/ground_decor.plist");
    auto* back = create<ColorLayer>(kGrass, Size{720, 1280});
    tour::layOverTheScene(*back);
    auto* holder = create<Node>();
    holder->setScale(kZoom);
    back->addChild(holder);
    auto* ground = create<IsometryNode>();
    auto* labels = create<CityGroundOtherNode>();
    holder->addChild(ground);
    holder->addChild(labels);
    return {ground, labels};
}

/// A building of the showcase, with a record of its own.
BaseBuilding* place(const Showcase& showcase, BuildingKind kind, int level, int state, Vec2 at, int copy = 0) {
    const int slot = static_cast<int>(kind);
    constexpr int kCopyStep = 100;
    MemBuilding record{.bid = kind,
                       .id = kFirstId + slot + copy * kCopyStep,
                       .level = level,
                       .state = static_cast<BuildingState>(state),
                       .stateEndtime = static_cast<int>(serverSeconds()) + 1234 * slot};
    record.inner = 1;
    record.x = slot % 6;
    record.y = slot / 6;
    writableCity().addBuilding(record);
    BaseBuilding* building = BaseBuilding::create(slot, showcase.ground, showcase.labels);
    showcase.ground->addChild(building);
    building->setPosition(at);
    building->initBuilding(*writableCity().getBuilding(record.id));
    return building;
}

Vec2 cell(int index) {
    const Vec2 onScreen = kFirstCell + Vec2{kCellStep.x * static_cast<float>(index % kColumns),
                                            kCellStep.y * static_cast<float>(index / kColumns)};
    return onScreen / kZoom;
}

/// Something on every badge: training, research, offers, wounded, troops, a captive, a star hero, a horse.
void fillStates() {
    MemBuildingState& states = writableCity().buildingStateInfo;
    const std::int64_t later = serverSeconds() + 3600;
    states.soldierQueue = {
        {.queueCount = 40,
         .queueLimit = 120,
         .sid = 4,
         .state_endtime = later,
         .xy = 100 + static_cast<int>(BuildingKind::Barrack) % 6 * 10 + static_cast<int>(BuildingKind::Barrack) / 6}};
    states.upgradingTechnic.tid = 3;
    states.upgradingTechnic.state_endtime = later;
    states.market.myCount = 2;
    states.woundedNum = 35;
    states.unionTroop.troopNum = 2;
    states.captiveHeroCount = 1;
    states.starHeroAppears = 1;
    states.trainHorseEndtime = static_cast<int>(later);
    writablePlayer().horseUI = 1;
}

void showAll(int level) {
    fillStates();
    const Showcase showcase = openShowcase();
    for (int kind = 1; kind < kBuildingKindCount; ++kind) {
        BaseBuilding* building = place(showcase, static_cast<BuildingKind>(kind), level, 0, cell(kind - 1));
        // The seat of government is three times as large as the others, on the ground as here.
        if (kind == static_cast<int>(BuildingKind::Government))
            building->setScale(BaseBuilding::kVisibleSize.width / BaseBuilding::kGovernmentVisibleSize.width);
    }
}

/// The light wall, the heavy one, and the light one under its scaffolding, from the top down.
void showWalls() {
    const Showcase showcase = openShowcase();
    showcase.ground->parent()->setScale(kWallZoom);
    const std::pair<int, int> walls[] = {{3, 0}, {7, 0}, {4, 1}};
    for (int k = 0; k < 3; ++k) {
        const auto [level, state] = walls[k];
        const Vec2 at = kLowestWall + Vec2{0, kWallBand * static_cast<float>(2 - k)};
        place(showcase, BuildingKind::Wall, level, state, at, k)->setZOrder(k);
    }
}

/// A point of the inner city's map, which the showcase centres on the screen.
Vec2 onMap(Vec2 point) {
    return Vec2{360, 640} + point - Vec2{650, 650};
}

void showLife() {
    fillStates();
    const Showcase showcase = openShowcase();
    Director::get().spriteFrames().loadSheet("Images/city_background.plist");
    if (auto* map = IsometrySprite::createWithSpriteFrameName("map_innercity.jpg")) {
        map->setScale(1300 / map->contentSize().width);
        map->setPosition(onMap({650, 650}));
        // Behind the ground's node, as in the city, where the yards are drawn over the map.
        showcase.ground->parent()->addChild(map, -1);
    }
    const std::pair<BuildingKind, Vec2> plots[] = {
        {BuildingKind::House, {507, 691}},   {BuildingKind::Barrack, {410, 641}},
        {BuildingKind::College, {713, 585}}, {BuildingKind::Market, {617, 537}},
        {BuildingKind::Stable, {714, 491}},  {BuildingKind::HongluTemple, {811, 537}},
    };
    for (const auto& [kind, point] : plots)
        place(showcase, kind, 6, 0, onMap(point))->setZOrder(static_cast<int>(1300 - onMap(point).y));
    place(showcase, BuildingKind::BlackSmith, 2, 1, onMap({587, 365}))->setZOrder(1300 - 365);

    static CivilianWalkPath path;
    path = CivilianWalkPath();
    for (const Vec2 point : {Vec2{652, 747}, Vec2{574, 705}, Vec2{412, 788}, Vec2{223, 695}, Vec2{408, 599}})
        path.addPoint(onMap(point));
    for (int walker = 0; walker < 4; ++walker) {
        auto* civilian = CityCivilian::create();
        showcase.ground->addChild(civilian);
        path.addCivilian(civilian);
    }
    static CityPhalanx patrol;
    patrol = CityPhalanx();
    const auto march = [&](CityPhalanxSoldier::SoldierType type, std::initializer_list<Vec2> points) {
        PhalanxSoldierPath* soldierPath = patrol.addSoldierPath();
        for (const Vec2 point : points) soldierPath->addPoint(onMap(point), 0);
        auto* soldier = CityPhalanxSoldier::createWithSoldierType(type);
        showcase.ground->addChild(soldier);
        soldierPath->setSoldier(soldier);
        soldier->setSpeed(soldier->getOriginalSpeed());
        soldierPath->setSoldierDirection(0, WalkDirection::Forward);
        soldierPath->setSoldierPosition(0);
    };
    march(CityPhalanxSoldier::SoldierType::Mauler, {{230, 405}, {416, 505}, {459, 554}, {640, 650}});
    for (int k = 0; k < 3; ++k) {
        const float dx = 17.f * static_cast<float>(k), dy = 9.f * static_cast<float>(k);
        march(CityPhalanxSoldier::SoldierType::Spearman, {{244 + dx, 423 + dy}, {402, 512}, {445, 560}});
        march(CityPhalanxSoldier::SoldierType::Spearman, {{267 + dx, 410 + dy}, {425, 499}, {468, 547}});
    }
    auto* crowd = CityCrowd::create(showcase.labels);
    showcase.ground->addChild(crowd);
    crowd->prepareShow();
    crowd->setPosition(onMap({640, 648}));
    crowd->setZOrder(1300 - 648);
    crowd->setScale(1 / ground_table::kFirstZoom);
    auto* sky = CitySky::create();
    showcase.labels->addChild(sky);
    sky->prepareVisibleRegion(Rect(0, 0, 720, 1280), Rect(-100, -100, 820, 1480));
    showcase.ground->schedule("life", 0, [](float dt) {
        path.update(dt);
        patrol.update(dt);
    });
}

void showSites() {
    const Showcase showcase = openShowcase();
    place(showcase, BuildingKind::House, 2, 1, cell(0));
    place(showcase, BuildingKind::Market, 6, 2, cell(1));
    place(showcase, BuildingKind::Farmland, 8, 1, cell(2));
    place(showcase, BuildingKind::Barrack, 1, 0, cell(3));
    place(showcase, BuildingKind::Government, 3, 1, Vec2{360, 560} / kZoom);
}

// clang-format off
const tour::Feature feature("city_buildings", {
    {.name = "small", .open = [] { showAll(3); }, .seconds = 2.5},
    {.name = "grand", .open = [] { showAll(7); }, .seconds = 2.5},
    {.name = "building-sites", .open = showSites, .seconds = 1.5},
    {.name = "wall", .open = showWalls, .seconds = 1.5},
    {.name = "life", .open = showLife, .seconds = 3},
});
// clang-format on

}  // namespace
