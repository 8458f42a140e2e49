#pragma once

#include <string>

#include "ui/guide/GuideScript.h"

namespace engine {
class Node;
}

/// Where the task guide leads the player for one task.
struct MemTaskGuideConfig {
    std::string name;
    int relatedTid = 0;
    CityRegion groundType{};
    MemGuideGroundMoveInfo moveGroundInfo;
    VT_FIELDS(name, relatedTid, groundType, moveGroundInfo);
};

/// A part of the city screen on which the task guide can put its arrow: the top bar, the bottom bar or the ground.
class TaskGuideTargetDelegate {
public:
    virtual void showArrow(const MemTaskGuideConfig& config) = 0;
    virtual void hideArrow() = 0;

protected:
    ~TaskGuideTargetDelegate() = default;
};

/// The guide's arrow, hidden at first and bouncing for ever, with its tip at the node's position. Unturned it points
/// down; `rotation` is 0, 90, 180 or 270.
engine::Node* createGuideArrow(float rotation);
