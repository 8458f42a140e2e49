#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/world/MapTap.h"
#include "util/json/Fields.h"

/// How one monster's or boss's picture is animated, from the display tables of the content.
struct MemMonsterAnimateConfig {
    int faceId = 0;
    float scale = 1;
    float anchorX = 0.5f;
    float anchorY = 0.75f;
    float uiPositionX = 0;
    float uiPositionY = 0;
    float interval = 0.25f;
    std::vector<int> frameArray;
    VT_FIELDS(faceId, scale, anchorX, anchorY, uiPositionX, uiPositionY, interval, frameArray);
};

/// The display tables of monsters and bosses, read the first time one is asked for. A face that a table lacks, or a
/// table that is missing, gives the default entry.
class GroundMonsterManager {
public:
    static GroundMonsterManager& getInstance();

    MemMonsterAnimateConfig getConfigByFaceId(int face);
    MemMonsterAnimateConfig getBossConfigByFaceId(int face);
    /// Reads the tables again.
    void init();

private:
    bool initialised_ = false;
    std::map<int, MemMonsterAnimateConfig> monsters_;
    std::map<int, MemMonsterAnimateConfig> bosses_;
};

/// A monster standing on a wild tile, animated from its face's entry; a tap opens its dialog.
class GroundMonster : public engine::Sprite {
public:
    explicit GroundMonster(const MemWorldGridMonsters& monster);
    bool init() override;

    /// The monster's face by its level in the server's table; 1 for a level that the table lacks.
    static int faceOfLevel(int level);
    void refreshMonsterInfo(const MemWorldGridMonsters& monster);
    const MemWorldGridMonsters& monster() const { return monster_; }
    int getFace() const { return faceOfLevel(monster_.level); }
    TilePosition getTilePosition() const { return TilePosition::fromGridId(monster_.wid); }

    void onClick();
    void onExit() override;

private:
    void startAnimation();

    MemWorldGridMonsters monster_;
    MapTap tap_;
};
