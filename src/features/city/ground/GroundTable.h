#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "util/json/Fields.h"

/// The places of both city grounds, in points of the 1300 by 1300 map with its origin at the lower left. The pictures
/// of the grounds are painted from the same file, so that slots, roads and water meet what is drawn.
namespace ground_table {

/// The zoom at which a ground is first shown. Its pictures are drawn at the size they are shown there, a pixel of the
/// picture for each of the screen's, and shown at one point for this many of their pixels.
inline constexpr float kFirstZoom = 1.13f;
/// The maps are this many points a side, and a ground's origin is at their middle.
inline constexpr float kMapSide = 1300;
inline constexpr engine::Vec2 kMapCentre{650, 650};

/// A point of the table on the ground: it stands at its map point less the middle of the map.
engine::Vec2 onGround(const std::vector<float>& mapPoint);
/// Whatever stands at a map height is drawn over what stands higher up.
int depthAt(float groundY);
/// Whether a part of the city shows its festival pictures, which the player may have switched on.
bool isFestive(std::string_view part);

struct Slot {
    int row = 0;
    int column = 0;
    std::vector<float> at;
    /// Outer fields only: the level of the government that opens the field.
    int level = 0;
    VT_FIELDS(row, column, at, level);
};

struct Tree {
    int frame = 0;
    std::vector<float> at;
    VT_FIELDS(frame, at);
};

struct Guard {
    std::vector<float> at;
    std::optional<int> z;
    VT_FIELDS(at, z);
};

struct Flow {
    int type = 0;
    std::vector<float> at;
    float rotation = 0;
    std::vector<float> scale;
    VT_FIELDS(type, at, rotation, scale);
};

struct InnerFalls {
    std::vector<float> left;
    std::vector<float> right;
    VT_FIELDS(left, right);
};

struct OuterFalls {
    std::vector<float> topLeft;
    std::vector<float> topRight;
    std::vector<float> bottom;
    VT_FIELDS(topLeft, topRight, bottom);
};

struct Gate {
    /// Where the gate's outline is measured from.
    std::vector<float> at;
    std::vector<std::vector<float>> polygon;
    VT_FIELDS(at, polygon);
};

using WalkPath = std::vector<std::vector<float>>;

struct Inner {
    std::vector<Slot> slots;
    std::vector<WalkPath> walkPaths;
    std::vector<Guard> guards;
    std::vector<float> crowd;
    std::vector<float> fountain;
    InnerFalls falls;
    std::vector<Tree> trees;
    std::vector<Flow> flows;
    VT_FIELDS(slots, walkPaths, guards, crowd, fountain, falls, trees, flows);
};

struct Outer {
    std::vector<Slot> slots;
    std::vector<WalkPath> walkPaths;
    Gate gate;
    OuterFalls falls;
    std::vector<Tree> trees;
    std::vector<Flow> flows;
    VT_FIELDS(slots, walkPaths, gate, falls, trees, flows);
};

struct Grounds {
    Inner inner;
    Outer outer;
    VT_FIELDS(inner, outer);
};

/// Empty when the file is missing or broken, which is logged.
Grounds load();

}  // namespace ground_table
