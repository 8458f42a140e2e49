#pragma once

/// What the building windows share: names of kinds, the tutorial's hooks, and the building queues.

#include <string>

#include "data/MemBuildingPos.h"
#include "data/records/Building.h"

namespace engine {
class Node;
}
class BaseDialog;
class KTNeedPanel;

namespace windows {

/// The building windows stand above the city's bottom bar.
inline constexpr float kWindowY = 220;

/// The kind's name from the configuration, or empty.
std::string kindName(BuildingKind kind);
/// The kind's description from the configuration, or empty.
std::string kindDescription(BuildingKind kind);

/// Tells the tutorial that a kind's window has its information.
void signalInfoLoaded(BuildingKind kind);
/// A newcomer who cannot afford what the tutorial asks for at one of its building steps is let go of it.
void endTutorialWhenStuck(bool allNeedsMet);

/// The shaded rows of a building window's need table are solid, in the colour that their shade gives over the table's
/// panel, so that they are written instead of blended: there the table stands whole within its panel.
void makeShadedRowsSolid(KTNeedPanel& table);

/// When every building queue is in use, offers to speed up the one that ends first and answers true.
bool offerQueueSpeedUp();

/// A building request, which names the building by its place in a city and by its kind.
template <class Request>
Request requestAt(int cityId, const MemBuildingPos& place, BuildingKind kind) {
    return Request{
        .cityId = cityId, .x = place.x, .y = place.y, .buildingId = static_cast<int>(kind), .inner = place.inner};
}

template <class Request>
Request requestFor(const MemBuilding& building) {
    return requestAt<Request>(building.cid, MemBuildingPos::of(building), building.bid);
}

/// The dialog that holds a node, or null.
BaseDialog* dialogOf(engine::Node& node);

}  // namespace windows
