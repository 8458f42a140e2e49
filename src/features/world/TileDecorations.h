#pragma once

#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include "data/records/World.h"
#include "engine/scene/Node.h"

class CityLabel;
class CulledLayer;
class GroundTile;
class GroundTileEffect;
class WildLevelLabel;
class WildStateLabel;
class WorldGround;
namespace engine {
class TextNode;
}  // namespace engine

/// What the world map lays over its tiles as they come into sight: the plates of cities, the level badges of fields,
/// camps and monsters, the places' coordinates, the badges of the player's own fields, and the moving extras (a
/// lake's shine, a city on fire or under a shield). It keeps them only for what can be seen.
class TileDecorations {
public:
    struct Layers {
        engine::Node* effects = nullptr;
        engine::Node* cityLabels = nullptr;
        CulledLayer* wildLabels = nullptr;
        CulledLayer* monsterLabels = nullptr;
        CulledLayer* fieldBadges = nullptr;
        engine::Node* locations = nullptr;
    };

    TileDecorations(const WorldGround& ground, Layers layers);

    bool showsInfo() const { return showInfo_; }
    bool showsLocations() const { return showLocation_; }
    /// Switches the badges of what is not a city on or off; whether they are now to be looked for.
    bool toggleInfo();
    /// Switches the coordinates on or off; whether they are now to be looked for.
    bool toggleLocations();

    /// A tile has been built: what of it is in sight is decorated, and its border follows its field's badge.
    void tileBuilt(GroundTile& tile);
    /// A tile has taken its city's details, which its plate and extras follow.
    void cityArrived(GroundTile& tile);
    /// Each loaded tile's plate, badge and extras, as the view rests.
    void refreshInfo();
    /// The badges of the loaded tiles that a moving view brings into sight.
    void showInfoComingIntoView();
    void refreshLocations();

    void showInfo(GroundTile& tile);
    void removeInfo(int tileId);
    void showLocation(const GroundTile& tile);
    void removeLocation(int tileId);
    void dropLocationsIn(const std::set<int>& blocks);
    void showEffect(const GroundTile& tile);
    void removeEffect(int tileId);
    /// Puts out the fires whose time has passed, and lets go of extras that show nothing.
    void upkeepEffects();

    /// The badges of the player's own fields, and the borders of their tiles.
    void fieldStatesArrived(const std::vector<MemFieldState>& states);
    const MemFieldState* fieldStateOf(int gridId) const;

    CityLabel* cityLabelOf(int tileId) const;
    WildLevelLabel* levelBadgeOf(int tileId) const;
    WildStateLabel* stateLabelOf(int gridId) const;
    GroundTileEffect* effectOf(int tileId) const;
    /// The layers that keep only what is near the view.
    std::vector<CulledLayer*> culledLayers() const {
        return {layers_.wildLabels, layers_.monsterLabels, layers_.fieldBadges};
    }

private:
    /// A tile's plate or badge is shown: a city's always, the rest while the player wants them.
    bool wantsInfo(const GroundTile& tile) const;

    const WorldGround& ground_;
    Layers layers_;
    bool showInfo_ = true;
    bool showLocation_ = false;
    engine::Vec2 infoLookAt_{INFINITY, INFINITY};
    float infoLookScale_ = 0;
    std::unordered_map<int, CityLabel*> cityLabels_;
    std::unordered_map<int, engine::Node*> wildLabels_;
    std::unordered_map<int, engine::TextNode*> locations_;
    std::unordered_map<int, WildStateLabel*> fieldBadges_;
    std::unordered_map<int, GroundTileEffect*> effects_;
};
