/*
 * Builds the tour's stops for the windows that open from a tile of the world map: cities, fields,
 * monsters, bosses and the city command. The stops for tiles make their own tile and holder
 * records instead of picking them from the map, so they show the same content wherever the account
 * stands. Stops that need the map load the world ground before opening anything, and the ones for
 * the player's own field read the stores for the holder.
 */
#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "features/world/tiles/CityCommandDialog.h"
#include "features/world/tiles/FieldTileInfoDialog.h"
#include "routes/City.h"
#include "routes/World.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

using tour::From;

namespace {

// Raw numbers of tile kinds, which tile() casts to TileKind.
constexpr int kLake = 6;
constexpr int kForest = 3;
constexpr int kGround = 1;
// Half of the 720 by 1280 design screen.
constexpr engine::Vec2 kScreenMiddle{360, 640};

void showWorld() {
    routes::loadGround(CitySceneType::World);
}

// Makes a map square without asking the world store. The square itself is named by grid id, while
// ownercid takes a city's tile id; left at 0, the tile has no owner.
MemWorldGridInfo tile(int x, int y, int type, int level, int ownercid = 0) {
    return {.wid = TilePosition{x, y}.gridId(),
            .type = static_cast<TileKind>(type),
            .ownercid = ownercid,
            .level = level,
            .province = 8};
}

// A neutral player's city. Its cid encodes (262, 248), and showCityTile must build its tile on the
// same square for the two records to agree.
MemWorldCityInfo rival() {
    return {.cid = TilePosition{262, 248}.tileId(),
            .cityName = "Wyndhold",
            .flag = CityRelation::Neutral,
            .prestige = 31'400,
            .uid = 1200,
            .unionName = "Iron Wolves",
            .unionId = 12,
            .unionTag = "IRN",
            .userName = "Aldric",
            .cityLevel = 14,
            .userFace = 3};
}

// Describes the player as a tile's holder from the live stores, so the city, player and alliance
// data must be loaded before it is called. Only the relation and the city level, 20, are fixed
// here.
MemWorldCityInfo ownHolder() {
    return {.cid = cityStore().getCurrentCityId(),
            .cityName = cityStore().city.name,
            .flag = CityRelation::Own,
            .prestige = playerStore().user.prestige,
            .uid = playerStore().user.uid,
            .unionName = allianceStore().unionInfo.name,
            .unionId = allianceStore().unionInfo.id,
            .unionTag = allianceStore().unionInfo.tag,
            .userName = playerStore().user.name,
            .cityLevel = 20};
}

void showCityTile() {
    showWorld();
    const MemWorldCityInfo city = rival();
    // The tile's owner is the city's own cid, which ties the two records together. The holder goes
    // by pointer to a local that lives until this function returns.
    routes::showTileInfo(tile(262, 248, 0, 1, city.cid), &city, kScreenMiddle);
}

void showShireTile() {
    showWorld();
    const MemWorldCityInfo shire{.cid = TilePosition{300, 300}.tileId(),
                                 .cityName = "Shire of Emberfield",
                                 .flag = CityRelation::System,
                                 .type = CityType::Shire,
                                 .uid = 895,
                                 .cityLevel = 1};
    routes::showTileInfo(tile(300, 300, 0, 1, shire.cid), &shire, kScreenMiddle);
}

void showWildTile() {
    showWorld();
    // No holder is passed and ownercid stays 0, which makes this an unowned tile.
    routes::showTileInfo(tile(254, 251, kLake, 4), nullptr, kScreenMiddle);
}

// Uses the same square as showWildTile, so only the kind and the level differ between the two
// stops.
void showWildGround() {
    showWorld();
    routes::showTileInfo(tile(254, 251, kGround, 1), nullptr, kScreenMiddle);
}

void showHeldField() {
    showWorld();
    const MemWorldCityInfo holder = ownHolder();
    routes::showTileInfo(tile(251, 252, kForest, 5, holder.cid), &holder, kScreenMiddle);
}

// Takes the same tile and holder as showHeldField, but opens the field's own dialog directly
// instead of going through the route for tiles.
void showField() {
    showWorld();
    const MemWorldCityInfo holder = ownHolder();
    openDialog<FieldTileInfoDialog>(tile(251, 252, kForest, 5, holder.cid), &holder);
}

/// The field's second page, with a gathering troop of the player's own.
void showFieldTroop() {
    showField();
    MemReportTroop troop;
    troop.id = 7;
    troop.uid = playerStore().user.uid;
    troop.cid = cityStore().getCurrentCityId();
    troop.heroname = "Aldric";
    troop.heroLevel = 12;
    troop.fromcity = cityStore().city.name;
    // The same square as the tile showField has just opened; the two must change together or the
    // troop would stand on another field.
    troop.targetcid = TilePosition{251, 252}.tileId();
    troop.targetcity = "Forest";
    troop.targetLevel = 5;
    troop.state = TroopState::Guard;
    troop.username = playerStore().user.name;
    troop.soldiers = {{1, 1200}, {4, 800}, {7, 350}};
    troop.resource[1] = 42'000;
    troop.isGather = 1;
    // Two hours back on the server's clock, 7,200 seconds. Counting from now keeps the elapsed
    // time the same on every run, where a fixed start would grow older.
    troop.gatherStartTime = static_cast<int>(serverSeconds() - 2 * 3600);
    troop.gatherLevel = 5;
    // The dialog is looked up by its type because showField returns nothing. If it did not open,
    // the lookup gives null and the troop page is skipped.
    if (auto* field = ViewController::getInstance().getDialog<FieldTileInfoDialog>()) field->viewTroop(true, troop);
}

void showMonster() {
    showWorld();
    routes::showMonsterInfo(1006, 6, TilePosition{248, 247}.gridId());
}

// A wounded boss: 3,150,000 of 5,000,000 blood leaves its bar at 63 percent.
MemBoss boss() {
    return {.wid = TilePosition{250, 244}.gridId(),
            .hp = 3'150'000,
            .type = 0,
            .face = 9002,
            .oriHp = 5'000'000,
            .name = "The Ash Tyrant",
            .description = "A warlord of the old wars, risen with his guard."};
}

void showBoss() {
    showWorld();
    // The route below gets only the boss's wid, so the record has to be in the world store first.
    // Calling boss() twice is fine, as it gives the same wid each time.
    writableWorld().bosses().refreshBoss({boss()});
    routes::showBossInfo(boss().wid);
}

void showBossGate() {
    showWorld();
    routes::showBossKillDetail(MemBoss{.wid = -1});
}

// clang-format off
const tour::Feature feature("world_tiles", {
    {"city", showCityTile, {}, From::City, 2},
    {"shire", showShireTile, {}, From::City, 2},
    {"wild", showWildTile, {}, From::City, 2},
    {"wild_ground", showWildGround, {}, From::City, 2},
    {"held_field", showHeldField, {}, From::City, 2},
    {"field", showField, {}, From::City, 2},
    {"field_troop", showFieldTroop, {}, From::City, 2},
    {"monster", showMonster, {}, From::City, 2},
    {"boss", showBoss, {}, From::City, 2},
    {"boss_gate", showBossGate, {}, From::City, 2},
    {"find_monster", [] { showWorld(); routes::showFindMonster(); }, {}, From::City, 2},
    {"stamina", [] { showWorld(); routes::showStamina(); }, {}, From::City, 2},
    {"command", [] { showWorld(); routes::showCityCommand(); }, {}, From::City, 2},
    {"command_sure", [] { showWorld(); routes::showCityCommand(); openDialog<MakeCommandSureDialog>(2, 2, 5, 4, GovernCityType::Grain, TilePosition{212, 207}); }, {}, From::City, 2},
    {"command_counts", [] { openDialog<CommandCountInfoDialog>(); }, {}, From::City, 2},
    {"command_cities", [] { openDialog<CommandCityListDialog>(); }, {}, From::City, 2},
});
// clang-format on

}  // namespace
