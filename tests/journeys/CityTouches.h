#pragma once

// A finger on the city's ground: it pans the ground until a place is in the middle of the screen, and taps what
// stands there, as a player would.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/CityGround.h"
#include "features/city/scene/SceneBaseCity.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"
#include "ui/overlay/Toast.h"

namespace journeys {

inline constexpr engine::Vec2 kMiddle{360, 640};
/// How far a single drag reaches from the middle, so that it starts and ends on the ground.
inline constexpr engine::Vec2 kDragReach{300, 450};
/// Near enough to the middle to be tapped.
inline constexpr float kCentred = 120;

inline CityGround& cityGround(GameDriver& game) {
    SceneBaseCity* scene = SceneBaseCity::running();
    if (!scene || !scene->cityGround()) game.fail("The city scene shows no city ground");
    return *scene->cityGround();
}

inline engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace(node.localBounds().center());
}

/// The point nearest the middle of what shows a place that the ground's own touch test gives to that place, and that
/// no bar or button covers: pictures are clear between their parts, and the wall answers only on its footing.
inline engine::Vec2 touchPointOf(BuildSlot& slot) {
    constexpr float kStep = 10;
    constexpr int kRings = 30;
    const BaseBuilding* building = slot.getBaseBuilding();
    const engine::Vec2 middle = centreOf(building ? *building->buildingImage() : *slot.marker());
    const Screen screen;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const engine::Vec2 point = middle + engine::Vec2(dx, dy) * kStep;
                if (slot.isTouched(point) && !screen.widgetAt(point)) return point;
            }
        }
    }
    return middle;
}

/// What a finger presses for a place.
inline engine::Vec2 faceOf(GameDriver& game, int key) {
    BuildSlot* slot = cityGround(game).slotAt(key);
    if (!slot) game.fail("The ground has no place " + std::to_string(key));
    return touchPointOf(*slot);
}

/// Pans the ground with drags until the place is about the middle of the screen, or as near as the ground's edges
/// let it come, and returns where it shows.
inline engine::Vec2 bringIntoView(GameDriver& game, int key) {
    constexpr int kMostDrags = 5;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const engine::Vec2 away = kMiddle - faceOf(game, key);
        if (away.length() < kCentred) break;
        const engine::Vec2 move{std::clamp(away.x, -kDragReach.x, kDragReach.x),
                                std::clamp(away.y, -kDragReach.y, kDragReach.y)};
        const engine::Vec2 before = faceOf(game, key);
        game.drag(kMiddle - move / 2, kMiddle + move / 2);
        game.sleep(1);
        if (distance(before, faceOf(game, key)) < 1) break;  // at the ground's edge
    }
    return faceOf(game, key);
}

/// Taps a place of the ground shown now, by its key (row times ten plus column, or the wall's).
inline void tapPlace(GameDriver& game, int key) {
    game.tap(bringIntoView(game, key));
    game.sleep(0.5);
}

/// The key of the first place of this ground whose building is of the kind; fails when there is none.
inline int placeOf(GameDriver& game, BuildingKind kind) {
    for (const auto& [key, slot] : cityGround(game).slots()) {
        const BaseBuilding* building = slot->getBaseBuilding();
        if (!building) continue;
        const MemBuilding* record = writableCity().getBuilding(building->buildingId());
        if (record && record->bid == kind) return key;
    }
    game.fail("No building of kind " + std::to_string(static_cast<int>(kind)) + " stands on this ground");
}

/// The key of the place of this ground where the building with this id stands; fails when it is not here.
inline int placeOfBuilding(GameDriver& game, int buildingId) {
    for (const auto& [key, slot] : cityGround(game).slots()) {
        if (slot->getBaseBuilding() && slot->getBaseBuilding()->buildingId() == buildingId) return key;
    }
    game.fail("The building " + std::to_string(buildingId) + " does not stand on this ground");
}

/// The texts of the toasts on screen.
inline std::vector<std::string> toastTexts() {
    std::vector<std::string> texts;
    for (const Toast* toast : ViewController::getInstance().toastManager().toasts()) texts.push_back(toast->text());
    return texts;
}

}  // namespace journeys
