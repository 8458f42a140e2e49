#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;

/// An element of the scene tree: a place, a look, children and timers. Made with `create<T>()`, owned by its parent.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist, on stage or not: for finding leaks.
    static std::size_t liveCount();

    // Tree

    /// Without `z` or `tag` the child keeps its own. A child of another parent moves here; null is ignored.
    virtual void addChild(Node* child, std::optional<int> z = {}, std::optional<int> tag = {});
    /// The child lives on to the end of the frame. Without `cleanup` its actions and timers wait for its return.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true) { removeChild(childByTag(tag), cleanup); }

    Node* parent() const { return parent_; }
    /// In drawing order: by z, ties by arrival. Copy the list to add, remove or reorder while walking it.
    const std::vector<Ref<Node>>& children() const;
    virtual Node* childByTag(int tag) const;
    Node* childNamed(std::string_view name) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int zOrder() const { return z_; }
    /// A changed z counts as a new arrival.
    virtual void setZOrder(int z);
    /// Whether this node is drawn later than another of the same tree.
    bool isInFrontOf(const Node& other) const;

    // Geometry

    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    /// The point that sits at `position`, as a fraction of the content size.
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// The content rectangle in the node's own space, and the box around it in the parent's.
    Rect localBounds() const;
    Rect boundingBox() const { return toParent().bounds(localBounds()); }
    const Transform& toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    /// Under scale 0 there is no such point, and the answer is (0, 0).
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Whether a world point lies in the content rectangle. Never under scale 0.
    bool containsWorldPoint(Vec2 world) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual Color3 color() const { return color_.rgb(); }
    virtual void setColor(Color3 color) { color_ = {color, color_.a}; }
    /// From 0 to 255.
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity);
    /// Whether the children are faded and tinted along with this node. Off by default.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    /// Colour and opacity after the ancestors' cascades; not premultiplied.
    Color4 displayedColor() const;

    float brightness() const { return brightness_; }
    /// 1 is unchanged. Any other value also moves a node from the plain shader to the brightness shader.
    virtual void setBrightness(float brightness);
    BlendFunc blendFunc() const { return blend_; }
    virtual void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    Shader shader() const { return shader_; }
    virtual void setShader(Shader shader) { shader_ = shader; }
    void setShaderByName(std::string_view name);
    /// For a node that paints on its parent's behalf: while its own shader is plain it uses the parent's shader and
    /// brightness, and while its own blend is normal the parent's blend.
    void setInheritsMaterial(bool inherits) { inheritsMaterial_ = inherits; }
    /// This node's shader, blend and brightness with a texture.
    Material material(Texture* texture) const;

    /// Whether the node and its descendants are cut to its content rectangle.
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

    // Drawing. The tree must not gain or lose nodes from inside `draw`.

    /// Draws the subtree: children of negative z, this node, the other children.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    // Stage

    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }
    /// Overrides call these, which go on to the children.
    virtual void onEnter();
    virtual void onExit();
    /// Ends the actions and timers of the subtree. Removal calls it.
    virtual void cleanup();

    /// For registrations that last until the node is destroyed.
    const Lifetime& lifetime() const { return lifetime_; }
    /// For registrations that last until the node next leaves the stage.
    const Lifetime& stageLifetime() const { return stageLifetime_; }

    // Actions: see `Actions.h`. They advance only on stage.

    /// Starts the action, taking it from wherever it is running, and returns it. Null is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    Action* actionByTag(int tag) const;
    bool hasActions() const { return !actions_.empty(); }

    // Timers: see `Timers`. They run only on stage.

    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key) { timers_.unschedule(key); }
    void unscheduleAll() { timers_.unscheduleAll(); }
    bool isScheduled(std::string_view key) const { return timers_.isScheduled(key); }
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Cloning

    /// A deep copy of the same class, without actions and timers: a fresh `create<T>()` that then gets `copyFrom` and
    /// `copyChildrenFrom`. Null for a class that has no default constructor.
    Node* clone() const;

protected:
    /// Takes over the properties of `source`, which is of the same class. Overrides call the base.
    virtual void copyFrom(const Node& source);
    /// A child that `init` has already made here (same class, name and tag) is updated; the others are cloned.
    virtual void copyChildrenFrom(const Node& source);

    /// Puts the origin of the node's own space at its anchor point instead of its lower left corner.
    void setOriginAtAnchor(bool atAnchor);

private:
    void copyTreeFrom(const Node& source);
    void enterStage();
    void leaveStage();
    void visitContent(Renderer& renderer, const Transform& toWorld);
    Vec2 anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

    // What every visit reads comes first, to share cache lines.
    bool visible_ = true;
    bool clipping_ = false;
    mutable bool transformStale_ = false;
    mutable bool childrenUnsorted_ = false;
    int z_ = 0;
    mutable Transform toParent_;
    Size contentSize_;
    mutable std::vector<Ref<Node>> children_;

    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    float rotation_ = 0;
    Color4 color_;
    float brightness_ = 1;
    BlendFunc blend_;
    Shader shader_ = Shader::Plain;
    bool originAtAnchor_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool inheritsMaterial_ = false;
    bool running_ = false;
    bool leaving_ = false;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<Ref<Action>> actions_;
    Timers timers_;
    Lifetime lifetime_;
    Lifetime stageLifetime_;
};

/// `Node::clone` with the type kept.
template <std::derived_from<Node> T>
T* cloneOf(const T* node) {
    return static_cast<T*>(node->Node::clone());
}

}  // namespace engine
