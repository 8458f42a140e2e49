#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Plays the clips of a skeleton, whose origin is drawn at the node's position whatever the anchor point. With
/// damaged files it is empty; an unknown clip, skin, slot or attachment is reported as missing.
class SkeletonNode : public Node {
public:
    using EndCallback = std::function<void(int track)>;

    SkeletonNode();
    /// `scale` sizes the picture and the content size alike, apart from the node's own scale.
    SkeletonNode(std::string_view skeletonPath, std::string_view atlasPath, float scale = 1);

    /// Replaces what plays on the track. Higher tracks override lower ones. A clip that is played once holds its last
    /// pose; one that does not exist gives false and ends on the next frame, so that nobody waits for it in vain.
    bool setAnimation(int track, std::string_view clip, bool loop);
    bool hasAnimation(std::string_view clip) const { return data_ && data_->clips.contains(clip); }
    bool isPlaying() const { return !tracks_.empty(); }
    /// These leave the pose as it is and do not call back.
    void clearTrack(int track) { tracks_.erase(track); }
    void clearTracks() { tracks_.clear(); }
    /// Called when a clip played once has ended. It may remove the node or start another clip.
    void setEndCallback(EndCallback callback) { onEnd_ = std::move(callback); }

    /// Bones, colours and attachments go back to how the file gives them.
    void setToSetupPose();
    bool setSkin(std::string_view name);
    /// Shows an attachment in a slot until a clip or the set-up pose changes it. Empty shows nothing.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    const Pose& pose() const { return pose_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void copyFrom(const Node& source) override;

private:
    struct Track {
        const Clip* clip = nullptr;
        bool loop = false;
        float time = 0;
    };

    bool reportUnknown(std::string_view kind, std::string_view name) const;
    void drawSlot(Renderer& renderer, size_t index, const Transform& root, Color4 tint) const;

    std::shared_ptr<const SkeletonData> data_;
    float skeletonScale_ = 1;
    const SkeletonData::Skin* skin_ = nullptr;
    Pose pose_;
    std::map<int, Track> tracks_;
    EndCallback onEnd_;
    std::vector<Transform> bonesToWorld_;       ///< Kept between frames only for its memory.
    mutable std::vector<Vertex> shadeCorners_;  ///< The same.
};

}  // namespace engine
