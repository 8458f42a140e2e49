#pragma once

#include <optional>

#include "data/Kinds.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/world/WorldGround.h"
#include "routes/City.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/GameDriver.h"

/// The world map as a journey reaches it: through the bottom bar's switch, past the outskirts, unless it is there.
namespace worldJourney {

inline constexpr const char* kSwitchButton = "MainBottomBar/imageview_switch_bg/btn_switch_scene";

inline WorldGround& enterWorld(GameDriver& game) {
    for (const CitySceneType ground : {CitySceneType::OutCity, CitySceneType::World}) {
        if (routes::currentGround() == CitySceneType::World) break;
        game.tap(kSwitchButton);
        game.waitUntil("the next ground", [&] { return routes::currentGround() == ground; });
    }
    WorldGround* world = nullptr;
    game.waitUntil("the world map", [&] {
        for (const auto& child : SceneBaseCity::running()->getGameLayer()->children()) {
            if (auto* found = dynamic_cast<WorldGround*>(&*child)) world = found;
        }
        return world != nullptr;
    });
    return *world;
}

/// Lets the view rest, and waits for what it then asks.
inline void waitForBlocks(GameDriver& game, WorldGround& world) {
    game.sleep(0.5);
    game.waitUntil("the blocks in view", [&] {
        return world.outstandingRequests() == 0 && world.pendingRecordCount() == 0 && world.pendingCityIdCount() == 0 &&
               world.loadedTileCount() > 0;
    });
}

/// A free field without a monster near the screen's middle, and the point of the screen where it lies.
struct FieldInView {
    engine::Vec2 point;
    TilePosition tile;
};
inline std::optional<FieldInView> freeFieldInView(GameDriver& game, WorldGround& world) {
    std::optional<FieldInView> found;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (float y = 500; y <= 800 && !found; y += 24) {
            for (float x = 200; x <= 520 && !found; x += 24) {
                const TilePosition tile = world.tileAtScreenPoint({x, y});
                const sandbox::TileInfo info = sandbox::tileInfo(realm, tile.tileId());
                if (info.ownercid != 0 || info.kind == sandbox::TileKind::City || world.monsterAt(tile.tileId()) ||
                    !world.getLoadedTile(tile.tileId())) {
                    continue;
                }
                found = FieldInView{{x, y}, tile};
            }
        }
    });
    return found;
}

/// A field that yields something, free and without a monster, near the screen's middle.
inline std::optional<FieldInView> yieldingFieldInView(GameDriver& game, WorldGround& world) {
    std::optional<FieldInView> found;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (float y = 500; y <= 800 && !found; y += 24) {
            for (float x = 200; x <= 520 && !found; x += 24) {
                const TilePosition tile = world.tileAtScreenPoint({x, y});
                const sandbox::TileInfo info = sandbox::tileInfo(realm, tile.tileId());
                const bool yields = info.kind >= sandbox::TileKind::Hill && info.kind <= sandbox::TileKind::Swamp;
                if (yields && info.ownercid == 0 && !world.monsterAt(tile.tileId()) &&
                    world.getLoadedTile(tile.tileId()) && sandbox::isFieldTile(realm, tile.tileId()))
                    found = FieldInView{{x, y}, tile};
            }
        }
    });
    return found;
}

}  // namespace worldJourney
