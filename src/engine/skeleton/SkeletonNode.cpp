/*
 * Advances the clips on a node's tracks, gathers their values in one pose and draws that pose.
 * `update` applies the tracks in ascending order, so where two move the same value the higher one
 * wins. `draw` then works out each bone's transform from its parent's and draws the slots in the
 * order of the file. Skin and clip pointers lead into the shared `data_`, so they are valid only
 * while the node holds it. Without data the pose stays empty and nothing is drawn.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Clips may take a colour beyond its range, so it is clamped first: 1.2 gives 255, and 0.5 gives
// 128.
int toChannel(float share) {
    return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

}  // namespace

SkeletonNode::SkeletonNode() {
    setOriginAtAnchor(true);
    setAnchorPoint({0.5, 0.5});
}

SkeletonNode::SkeletonNode(std::string_view skeletonPath, std::string_view atlasPath, float scale) : SkeletonNode() {
    data_ = SkeletonData::load(skeletonPath, atlasPath);
    skeletonScale_ = scale;
    setToSetupPose();
    if (data_) setContentSize(data_->size * scale);
}

bool SkeletonNode::setAnimation(int track, std::string_view clip, bool loop) {
    if (!hasAnimation(clip)) {
        // Has no timelines and a duration of 0, so it moves nothing, and played once it has ended
        // by the next update. It is static because the track keeps a pointer to it.
        static const Clip kNothing;
        tracks_[track] = {&kNothing, loop};
        return reportUnknown("clip", clip);
    }
    tracks_[track] = {&data_->clips.find(clip)->second, loop};
    // The pose takes the new clip's first values at once, without waiting for an update. All
    // tracks are applied again, since the new clip alone would overwrite what higher tracks have
    // set.
    for (const auto& [index, playing] : tracks_) playing.clip->apply(playing.time, pose_);
    return true;
}

// The tracks stay, so a clip that is playing writes its values again on the next update.
void SkeletonNode::setToSetupPose() {
    if (data_) pose_ = data_->setupPose;
}

bool SkeletonNode::setSkin(std::string_view name) {
    if (!data_) return false;
    const auto found = data_->skins.find(name);
    if (found == data_->skins.end() && name != "default") return reportUnknown("skin", name);
    // Null stands for the default skin alone. The reader stores that one apart from `skins`, which
    // is why the name `default` is accepted though the search does not find it.
    skin_ = found == data_->skins.end() ? nullptr : &found->second;
    return true;
}

bool SkeletonNode::setAttachment(std::string_view slot, std::string_view attachment) {
    if (!data_) return false;
    const auto& slots = data_->slots;
    const auto found = std::find_if(slots.begin(), slots.end(), [slot](const auto& each) { return each.name == slot; });
    if (found == slots.end()) return reportUnknown("slot", slot);
    // The name is stored even when no skin has it; the slot then draws nothing.
    pose_.slots[found - slots.begin()].attachment = attachment;
    return attachment.empty() || data_->attachment(skin_, attachment) || reportUnknown("attachment", attachment);
}

bool SkeletonNode::reportUnknown(std::string_view kind, std::string_view name) const {
    if (data_) reportMissing(kind, fmt::format("{} in {}", name, data_->path));
    return false;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    std::vector<int> ended;
    for (auto& [index, track] : tracks_) {
        const float duration = track.clip->duration;
        track.time += dt;
        if (track.time >= duration) {
            // With a duration of 1, a step from 0.95 to 1.05 leaves a looping clip at 0.05 and one
            // played once at 1. The check for a duration above 0 keeps `fmod` from dividing by
            // zero, whose NaN would spread into the pose.
            track.time = track.loop && duration > 0 ? std::fmod(track.time, duration) : duration;
            if (!track.loop) ended.push_back(index);
        }
        track.clip->apply(track.time, pose_);
    }
    // The last pose was applied above, so it outlives the track. Erasing waits until the loop over
    // the map is done, and comes before the first callback, so that a clip started there on the
    // same track is not erased with the old one.
    for (const int index : ended) tracks_.erase(index);
    for (const int index : ended) {
        // A copy, since the callback may replace itself.
        if (const EndCallback callback = onEnd_) callback(index);
    }
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    if (!data_) return;
    const Transform root = toWorld * Transform::scaling(skeletonScale_, skeletonScale_);
    bonesToWorld_.resize(pose_.bones.size());
    for (size_t i = 0; i < pose_.bones.size(); ++i) {
        const auto parent = data_->boneParents[i];
        // Parents come before their children, so the parent's entry already belongs to this frame.
        bonesToWorld_[i] = (parent ? bonesToWorld_[*parent] : root) * pose_.bones[i].transform();
    }
    const Color4 tint = displayedColor();
    for (size_t i = 0; i < pose_.slots.size(); ++i) drawSlot(renderer, i, root, tint);
}

void SkeletonNode::drawSlot(Renderer& renderer, size_t index, const Transform& root, Color4 tint) const {
    const SkeletonData::Slot& slot = data_->slots[index];
    const SlotPose& pose = pose_.slots[index];
    const auto* attachment = data_->attachment(skin_, pose.attachment);
    Color4 color =
        tint * Color4(toChannel(pose.red), toChannel(pose.green), toChannel(pose.blue), toChannel(pose.opacity));
    // This has to be tested before an additive slot's alpha is set to 0 below, or such slots would
    // never be drawn. That step in turn follows the premultiplying, which would otherwise turn the
    // colour black.
    if (!attachment || color.a == 0) return;

    // From pixels to points: a region 200 pixels wide at 2 pixels per point is drawn 100 wide.
    const Size size = attachment->region.size() * (1 / data_->pixelsPerPoint);
    color = color.premultiplied();
    // Light that covers nothing is added under the normal blend, so such a slot does not break the batch.
    if (slot.additive) color.a = 0;
    const Transform& bone = slot.bone ? bonesToWorld_[*slot.bone] : root;
    const Transform toWorld = bone * attachment->placement.transform();
    if (const auto& shade = attachment->shade) {
        // Shares of the region from its top left, which is drawn about its centre, y up.
        const Vec2 topLeft{-size.width / 2, size.height / 2};
        shadeCorners_.clear();
        for (size_t i = 0; i < shade->corners.size(); ++i) {
            const Vec2 share = shade->corners[i];
            // In a region of 100 by 40 points, the share (0.25, 0) lands at (-25, 20).
            shadeCorners_.push_back({topLeft + Vec2{share.x * size.width, -share.y * size.height},
                                     shade->colours[i].premultiplied() * color,
                                     {}});
        }
        renderer.drawTriangles(material(nullptr), shadeCorners_, shade->indices, toWorld);
        return;
    }
    const Material paint = material(data_->picture->texture());
    const Rect area{-size.center(), size};
    // A large region leaves its clear margins out and writes its solid middle, as a sprite does.
    if (drawInBands(renderer, *data_->picture, paint, toWorld, attachment->region, area, color)) return;
    auto quad = data_->picture->quad(attachment->region, area);
    if (!quad) return;
    quad->setColor(color);
    renderer.drawQuad(paint, *quad, toWorld);
}

void SkeletonNode::copyFrom(const Node& source) {
    Node::copyFrom(source);
    const auto& other = static_cast<const SkeletonNode&>(source);
    // The skin and the clips of the tracks are pointers into this data, so sharing it is what
    // keeps the copied pointers valid. The end callback is not copied.
    data_ = other.data_;
    skeletonScale_ = other.skeletonScale_;
    skin_ = other.skin_;
    pose_ = other.pose_;
    tracks_ = other.tracks_;
}

}  // namespace engine
