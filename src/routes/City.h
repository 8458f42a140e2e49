#pragma once

#include <optional>

#include "app/assets/ResourceManager.h"
#include "data/Kinds.h"
#include "engine/base/Geometry.h"

namespace Json {
class Value;
}
struct MemBuildingPos;
class BaseBuilding;
class GameWidget;
class BaseSubScene;
class CityGroundOtherNode;
class IsometryNode;

/// The ways into the city scene. Outside that scene they do nothing.
namespace routes {

/// The sub-scenes of the city, and what each wants loaded before it is made.
BaseSubScene* createCityScene();
ResourceSetting citySceneResources();
/// The pictures of the inner and the outer city's grounds and the sheets of what stands on them, of those that the city
/// scene loads; no map draws them.
ResourceSetting cityGroundPictures();
BaseSubScene* createCreateRoleScene();
ResourceSetting createRoleSceneResources();
BaseSubScene* createCityLostScene();
ResourceSetting cityLostSceneResources();

std::optional<CitySceneType> currentGround();
/// The scene waits, behind the busy overlay, for the reply to a "dummyChangePosition" that has just been sent.
void awaitCityPlacement();
void loadGround(CitySceneType ground);
/// Moves the city ground so that a slot stands at a point of the screen, and lights it.
void guideToSlot(int yx, engine::Vec2 position, float scale);
/// Opens the window of a building of the current city, on the tab that suits its level. The caller plays the sound.
void showBuildingWindow(int buildingId);
/// The information tab of a building's window, for the windows that other features make: made below a bar of tabs,
/// then filled from each reply to "getBuildingInfo".
GameWidget* createBuildingInfoTab(int buildingId);
void refreshBuildingInfoTab(GameWidget& tab, const Json::Value& reply);
/// Offers what can be built on an empty place: the list of kinds, or for `MemBuildingPos::wall()` the wall itself.
void showConstruct(const MemBuildingPos& place);
/// The wall of the inner city, which is laid from many parts along the city's edge.
BaseBuilding* createWall(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer);

}  // namespace routes
