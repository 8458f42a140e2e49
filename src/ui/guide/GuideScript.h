#pragma once

/// The steps of a tutorial script, as the files under "Guide/" hold them. docs/tutorial.md explains how to write one.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "util/json/Fields.h"

enum class GuideType { None, Newcomer, SecondCity, Battle, LostOneCity, LostAllCities };

enum class CityRegion { Outer = 0, Inner = 1 };

/// What else happens when a sub-step shows.
enum class GuideExtraOption {
    None,
    ShowTopButtons,
    SwitchCityEffect,
    ScrollBottomBar,
    BattleButton,
    OpenBuildingQueues
};

/// Brings a build slot to a point of the screen.
struct MemGuideGroundMoveInfo {
    /// The slot: its y times ten, plus its x.
    int yx = 0;
    CityRegion groundType{};
    /// 0 or less leaves the ground where it is.
    float scale = 0;
    int positionX = 0;
    int positionY = 0;
    VT_FIELDS(yx, groundType, scale, positionX, positionY);

    engine::Vec2 position() const { return {positionX, positionY}; }
};

struct MemGuideSubStep {
    int id = 0;
    /// The key of the words.
    std::string content;
    std::string soundEffect;
    float showNextDelay = 0;
    GuideExtraOption extraOption{};
    bool showWords = false;
    bool showArrow = false;
    bool hideTouchRectBorder = false;
    std::string startTrigger;
    std::string endTrigger;
    std::string arrowHideTrigger;
    int arrowRotation = 0;
    int touchRectX = 0;
    int touchRectY = 0;
    int touchRectW = 0;
    int touchRectH = 0;
    bool moveGround = false;
    bool saveStep = false;
    MemGuideGroundMoveInfo moveGroundInfo;
    VT_FIELDS(id, content, soundEffect, showNextDelay, extraOption, showWords, showArrow, hideTouchRectBorder,
              startTrigger, endTrigger, arrowHideTrigger, arrowRotation, touchRectX, touchRectY, touchRectW, touchRectH,
              moveGround, saveStep, moveGroundInfo);

    engine::Rect touchRect() const { return {touchRectX, touchRectY, touchRectW, touchRectH}; }
};

struct MemGuideConfig {
    int id = 0;
    std::string name;
    std::string startTrigger;
    std::string endTrigger;
    int nextId = 0;
    /// The ground to show first. A number that is neither region leaves the ground alone.
    CityRegion initGroundType{};
    /// The slot that decides whether the step still makes sense.
    int relatedYX = 0;
    /// 1 for the sideways battle screen.
    int layerDirection = 0;
    std::vector<MemGuideSubStep> optionList;
    VT_FIELDS(id, name, startTrigger, endTrigger, nextId, initGroundType, relatedYX, layerDirection, optionList);
};
