#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/StringMap.h"
#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/Clip.h"

namespace engine {

/// What a skeleton's `.json` and `.atlas` hold (docs/formats.md). Nothing in it changes while it plays.
struct SkeletonData {
    struct Slot {
        std::string name;
        std::optional<size_t> bone;
        bool additive = false;
    };

    /// A region painted as a mesh of colours in its picture's stead, such as a smooth glow, which costs a fraction
    /// of its texels so: its corners as shares of the region from its top left, their colours (not premultiplied),
    /// and three corners for each triangle.
    struct Shade {
        std::vector<Vec2> corners;
        std::vector<Color4> colours;
        std::vector<std::uint16_t> indices;
    };

    /// A region of the atlas, placed on a bone.
    struct Attachment {
        Rect region;
        Placement placement;
        std::shared_ptr<const Shade> shade;  ///< Null where the region shows its picture.
    };
    using Skin = StringMap<Attachment>;

    /// Null, and reported, when a file is absent or damaged. While one load's skeleton is held, another of the same
    /// files shares it and reads nothing.
    static std::shared_ptr<const SkeletonData> load(std::string_view skeletonPath, std::string_view atlasPath);

    /// From `skin`, or else from the default skin. Null when neither has it.
    const Attachment* attachment(const Skin* skin, std::string_view name) const;

    std::string path;
    Size size;
    Ref<SpriteFrame> picture;
    float pixelsPerPoint = 1;
    std::vector<std::optional<size_t>> boneParents;  ///< A parent comes before its children.
    std::vector<Slot> slots;
    Pose setupPose;
    Skin defaultSkin;  ///< Also holds every region under its own name.
    StringMap<Skin> skins;
    StringMap<Clip> clips;
};

}  // namespace engine
