#pragma once

#include "app/GameNode.h"
#include "data/MemBuildingPos.h"
#include "features/city/ground/IsometrySprite.h"
#include "features/city/ground/SlotRules.h"

class BaseBuilding;
class CityGroundOtherNode;
class IsometryNode;

/// One place of a city ground where a building stands or may be built. It draws the place's marker, carries the
/// building that stands there, answers the ground's hit tests, and gives the feedback of a touch. A tap opens the
/// building's window, or offers what may be built on the empty place.
class BuildSlot : public GameNode<IsometrySprite> {
public:
    static constexpr float kMarkerScale = 0.64453125f;
    static constexpr engine::Vec2 kBuildingOffset{0, 20};
    static constexpr int kLightTag = -10086;

    BuildSlot() = default;

    void setOutType(bool outer);
    bool isOutType() const { return outer_; }
    void setContainerNode(IsometryNode* container, CityGroundOtherNode* labelContainer);
    void setPlace(const MemBuildingPos& place) { place_ = place; }
    const MemBuildingPos& place() const { return place_; }
    /// What a tap on the place offers while it is empty.
    ConstructKind constructKind() const { return constructKindOf(place_); }

    void setConstructible(bool constructible);
    bool isConstructible() const { return constructible_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }
    BaseBuilding* getBaseBuilding() const { return building_; }
    engine::Sprite* marker() const { return marker_; }

    /// Places the building on the slot, in the container. The slot does not own it.
    virtual void setBaseBuilding(BaseBuilding* building);
    virtual void removeBaseBuilding();
    /// With the point in world space.
    virtual bool isTouched(engine::Vec2 point);
    /// The start of a touch on the slot, and its end without a tap.
    virtual void onBegin();
    virtual void onEnd();
    /// The slot has won a tap.
    virtual void onClick();
    virtual void trueOnClick();
    /// The tutorial's pulsing highlight.
    virtual void lightUp();
    virtual void lightOff();
    virtual void showLevel(bool show);
    virtual void setSettingShowName(bool show);
    /// Offers the kinds that may be built here.
    void showConstruct();

protected:
    bool init() override;
    void bind();
    IsometryNode* container() const { return container_; }
    CityGroundOtherNode* labelContainer() const { return labelContainer_; }
    void setMarker(engine::Sprite* marker) { marker_ = marker; }
    bool showsLevel() const { return showLevel_; }
    bool showsName() const { return showName_; }
    virtual engine::Vec2 buildingOffset() const { return kBuildingOffset; }
    /// Whether the marker follows the events that show and hide the empty places of the inner city.
    virtual bool followsPlaceMarkers() const { return !outer_; }
    // The feedback of an empty place, which the wall's place gives its own way.
    /// A finger on the place.
    virtual void darken();
    /// The finger has gone.
    virtual void brighten();
    /// The tutorial points at the place.
    virtual void pulse();

private:
    void fadeMarker(bool in);

    MemBuildingPos place_;
    engine::Sprite* marker_ = nullptr;
    BaseBuilding* building_ = nullptr;
    IsometryNode* container_ = nullptr;
    CityGroundOtherNode* labelContainer_ = nullptr;
    bool constructible_ = true;
    bool focused_ = false;
    bool showLevel_ = true;
    bool showName_ = true;
    bool outer_ = false;
};
