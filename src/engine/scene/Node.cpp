/*
 * Keeps a tree of nodes with transforms, colours and timers, and walks it for drawing, for
 * entering and leaving the stage, and for copying. Parents hold references to their children and
 * children point back plainly, so adding, removing and destroying keep the two sides in step.
 * Sorting and transforms are put off: setters mark them stale, and `children` and `toParent` bring
 * them up to date when next read. Hooks may change the tree while it is walked, so the stage walks
 * go over copies and check the parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <typeinfo>

#include <spdlog/spdlog.h>

#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

std::size_t liveNodes = 0;

// Breaks ties between siblings of equal z: the later arrival is in front.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

Node::Node() {
    ++liveNodes;
    // Timers may be set before the node is on stage; they wait for `onEnter`.
    timers_.setPaused(true);
}

Node::~Node() {
    --liveNodes;
    stopAllActions();
    // A child that others hold outlives its parent and must not point to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

std::size_t Node::liveCount() {
    return liveNodes;
}

void Node::addChild(Node* child, std::optional<int> z, std::optional<int> tag) {
    if (!child) return;
    // Taken from its old parent without cleanup, so its actions and timers live on.
    if (child->parent_) child->parent_->Node::removeChild(child, false);
    child->parent_ = this;
    child->z_ = z.value_or(child->z_);
    child->tag_ = tag.value_or(child->tag_);
    child->arrival_ = nextArrival();
    // The newcomer has the latest arrival, so only a z below the last child's breaks the order.
    if (!children_.empty() && child->z_ < children_.back()->z_) childrenUnsorted_ = true;
    children_.emplace_back(child);
    if (running_) child->enterStage();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The erase below may drop the last reference while the hooks or the caller still use the
    // child.
    keepUntilFrameEnd(child);
    child->leaveStage();
    if (cleanup) child->cleanup();
    // Its exit hook may have removed it already.
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : std::vector(children())) Node::removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::children() const {
    if (std::exchange(childrenUnsorted_, false)) {
        const auto before = [](const Ref<Node>& a, const Ref<Node>& b) {
            return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
        };
        // What stands in order at the front stays; the rest is sorted and merged in. A layer of thousands that
        // streams a few children a frame then does not sort them all again each frame.
        const auto rest = std::is_sorted_until(children_.begin(), children_.end(), before);
        // For z 0, 0, 5, 1 only the 1 is sorted, then merged in before the 5.
        std::sort(rest, children_.end(), before);
        std::inplace_merge(children_.begin(), rest, children_.end(), before);
    }
    return children_;
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childNamed(std::string_view name) const {
    for (Node* child : children()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    // A node given a new z goes in front of the siblings that have it already.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

bool Node::isInFrontOf(const Node& other) const {
    // Lists z and arrival from the root down, so that the first difference decides. A child with z
    // -1 and arrival 7 compares (-1, 7) with its parent's closing (0, 0) and is behind it; with z
    // 0 it has (0, 7) and is in front.
    const auto pathFromRoot = [](const Node* node) {
        // The closing (0, 0) is the node's own turn: after its children of negative z, before the others.
        std::vector<std::pair<int, std::uint64_t>> path{{0, 0}};
        for (; node->parent_; node = node->parent_) path.emplace_back(node->z_, node->arrival_);
        std::reverse(path.begin(), path.end());
        return path;
    };
    return pathFromRoot(this) > pathFromRoot(&other);
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(float scale) {
    scale_ = {scale, scale};
    transformStale_ = true;
}

void Node::setScaleX(float scale) {
    scale_.x = scale;
    transformStale_ = true;
}

void Node::setScaleY(float scale) {
    scale_.y = scale;
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setOriginAtAnchor(bool atAnchor) {
    originAtAnchor_ = atAnchor;
    transformStale_ = true;
}

Rect Node::localBounds() const {
    return {originAtAnchor_ ? -anchorInPoints() : Vec2{}, contentSize_};
}

const Transform& Node::toParent() const {
    if (std::exchange(transformStale_, false)) {
        Transform shape = Transform::scaling(scale_.x, scale_.y);
        if (rotation_ != 0) shape = Transform::rotation(rotation_) * shape;
        // Puts the anchor, once scaled and turned, on the position. With scale 2, no rotation, the
        // anchor at (50, 25) points and the position at (10, 10), the origin is (-90, -40).
        const Vec2 origin = originAtAnchor_ ? position_ : position_ - shape.apply(anchorInPoints());
        toParent_ = {shape.a, shape.b, shape.c, shape.d, origin.x, origin.y};
    }
    return toParent_;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    // A node scaled to nothing has no inverse; any point then reads as (0, 0), while
    // `containsWorldPoint` finds none inside.
    const auto toLocal = toWorld().inverse();
    return toLocal ? toLocal->apply(world) : Vec2{};
}

bool Node::containsWorldPoint(Vec2 world) const {
    const auto toLocal = toWorld().inverse();
    return toLocal && localBounds().contains(toLocal->apply(world));
}

void Node::setOpacity(int opacity) {
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Color4 Node::displayedColor() const {
    // Colour and opacity cascade separately, and the climb ends at a parent that passes on
    // neither.
    if (!parent_ || !(parent_->cascadeColor_ || parent_->cascadeOpacity_)) return color_;
    const Color4 above = parent_->displayedColor();
    return color_ * Color4(parent_->cascadeColor_ ? above.rgb() : kWhite, parent_->cascadeOpacity_ ? above.a : 255);
}

void Node::setBrightness(float brightness) {
    brightness_ = brightness;
    // A shader chosen earlier is kept, and the brightness is then just passed along with it.
    if (brightness != 1 && shader_ == Shader::Plain) setShader(Shader::Brightness);
}

void Node::setShaderByName(std::string_view name) {
    if (const auto shader = shaderNamed(name)) {
        setShader(*shader);
    } else {
        reportMissing("shader", name);
    }
}

Material Node::material(Texture* texture) const {
    // Starts from the parent's look when that is inherited; a blend or shader of its own takes its
    // place.
    Material result = inheritsMaterial_ && parent_ ? parent_->material(texture) : Material{texture};
    if (blend_ != kNormalBlend) result.blend = blend_;
    // Brightness 1 is the plain look, and left plain it batches with its neighbours.
    if (shader_ == Shader::Brightness ? brightness_ != 1 : shader_ != Shader::Plain) {
        result.shader = shader_;
        result.brightness = brightness_;
    }
    return result;
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * toParent();
    // Scaled to nothing, so neither it nor its descendants could show.
    if (toWorld.determinant() == 0) return;
    if (!clipping_) {
        visitContent(renderer, toWorld);
    } else if (renderer.isVisible(localBounds(), toWorld)) {
        renderer.pushClip(localBounds(), toWorld);
        visitContent(renderer, toWorld);
        renderer.popClip();
    }
}

void Node::visitContent(Renderer& renderer, const Transform& toWorld) {
    // By index, which stays safe when an overridden visit changes its siblings.
    const auto& sorted = children();
    std::size_t next = 0;
    for (; next < sorted.size() && sorted[next]->z_ < 0; ++next) sorted[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < sorted.size(); ++next) sorted[next]->visit(renderer, toWorld);
}

void Node::enterStage() {
    if (running_) return;
    onEnter();
    // An override may have removed the node before it called the base.
    if (!parent_ || !parent_->running_) leaveStage();
}

void Node::leaveStage() {
    // `leaving_` stops an exit hook that removes its own node from leaving a second time before
    // `running_` is cleared.
    if (!running_ || leaving_) return;
    leaving_ = true;
    onExit();
    leaving_ = false;
}

void Node::onEnter() {
    running_ = true;
    timers_.setPaused(false);
    // A child's hook may stop this node or move a sibling, so both are asked before each entry.
    for (Node* child : std::vector(children())) {
        if (running_ && child->parent_ == this) child->enterStage();
    }
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit hook further down does not enter.
    running_ = false;
    timers_.setPaused(true);
    stageLifetime_.end();
    for (Node* child : std::vector(children())) {
        if (child->parent_ == this) child->leaveStage();
    }
}

void Node::cleanup() {
    stopAllActions();
    timers_.unscheduleAll();
    for (Node* child : std::vector(children_)) child->cleanup();
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    timers_.schedule(key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    timers_.scheduleOnce(key, delay, std::move(callback));
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

Node* Node::clone() const {
    auto* copy = static_cast<Node*>(createAnother());
    if (copy) {
        copy->copyTreeFrom(*this);
    } else {
        spdlog::error("Cannot clone a {}", typeid(*this).name());
    }
    return copy;
}

void Node::copyTreeFrom(const Node& source) {
    copyFrom(source);
    copyChildrenFrom(source);
}

void Node::copyFrom(const Node& source) {
    // Done by the setter, so that a copy that already has a parent is sorted anew there.
    setZOrder(source.z_);
    tag_ = source.tag_;
    name_ = source.name_;
    position_ = source.position_;
    scale_ = source.scale_;
    rotation_ = source.rotation_;
    anchor_ = source.anchor_;
    contentSize_ = source.contentSize_;
    transformStale_ = true;
    visible_ = source.visible_;
    clipping_ = source.clipping_;
    color_ = source.color_;
    cascadeColor_ = source.cascadeColor_;
    cascadeOpacity_ = source.cascadeOpacity_;
    brightness_ = source.brightness_;
    blend_ = source.blend_;
    shader_ = source.shader_;
    inheritsMaterial_ = source.inheritsMaterial_;
}

void Node::copyChildrenFrom(const Node& source) {
    // The copy's constructor may have made children of its own. Each is paired at most once with a
    // model of the same type, name and tag and takes over its state; only the models left without
    // a twin are cloned. Children without a model stay.
    std::vector<Ref<Node>> unmatched = children();
    for (const Node* model : source.children()) {
        const auto twin = std::find_if(unmatched.begin(), unmatched.end(), [model](const Node* own) {
            return typeid(*own) == typeid(*model) && own->name_ == model->name_ && own->tag_ == model->tag_;
        });
        if (twin == unmatched.end()) {
            if (Node* copy = model->clone()) Node::addChild(copy);
        } else {
            (*twin)->copyTreeFrom(*model);
            unmatched.erase(twin);
        }
    }
}

}  // namespace engine
