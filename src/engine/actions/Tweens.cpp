// The actions that change one thing about their node.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Missing.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Calls a function with the target and the fraction of the way.
class Stateless final : public IntervalAction {
public:
    using Update = std::function<void(Node&, float)>;

    Stateless(float seconds, Update update) : IntervalAction(seconds), update_(std::move(update)) {}

    void update(float t) override { update_(*target(), t); }

private:
    const Update update_;
};

/// The same for a tween that starts from a value which it reads from the target at the start of each run.
template <class Value, class Update>
class Relative final : public IntervalAction {
public:
    using Read = Value (*)(const Node&);

    Relative(float seconds, Read read, Update update) : IntervalAction(seconds), read_(read), update_(update) {}

    void update(float t) override { update_(*target(), from_, t); }

private:
    void startWithTarget(Node* node) override { from_ = read_(*node); }

    const Read read_;
    const Update update_;
    Value from_{};
};

// Deduces both types from the arguments, so that the tweens below can pass a plain lambda.
template <class Value, class Update>
Action* tweenFrom(Value (*read)(const Node&), float seconds, Update update) {
    return create<Relative<Value, Update>>(seconds, read, update);
}

class MoveBy final : public IntervalAction {
public:
    MoveBy(float seconds, Vec2 offset) : IntervalAction(seconds), offset_(offset) {}

    void update(float t) override {
        // Whatever moved the node since the last update is added to the start. With an offset of
        // 100 from 0, a quarter of the way sets 25; if other code then moves the node to 35, the
        // start becomes 10 and half way sets 60.
        from_ += target()->position() - lastSet_;
        target()->setPosition(from_ + offset_ * t);
        // Read back from the node, so that any difference between the position set and the
        // position kept is not taken for a move by other code.
        lastSet_ = target()->position();
    }

private:
    void startWithTarget(Node* node) override { from_ = lastSet_ = node->position(); }

    const Vec2 offset_;
    Vec2 from_;
    Vec2 lastSet_;
};

// On a node that is not a `Sprite` it shows nothing but still takes its time.
class Animate final : public IntervalAction {
public:
    // The base is initialised before the member, so the duration is read while `animation` still
    // has its frames.
    explicit Animate(Animation animation) : IntervalAction(animation.duration()), animation_(std::move(animation)) {}

    void update(float t) override {
        if (!sprite_) return;
        // The comparison with 1 is reliable because `IntervalAction::seek` passes exactly 1 at the
        // end. If the sprite had no frame before, it keeps the one shown last.
        SpriteFrame* frame = t == 1 && animation_.restoresFrame ? before_.get() : animation_.frameAt(t);
        if (frame && frame != sprite_->frame()) sprite_->setFrame(frame);
    }

private:
    void startWithTarget(Node* node) override {
        sprite_ = dynamic_cast<Sprite*>(node);
        // The reference keeps the earlier frame alive while the sprite shows others.
        before_ = sprite_ ? sprite_->frame() : nullptr;
    }

    const Animation animation_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> before_;
};

Vec2 positionOf(const Node& node) {
    return node.position();
}

Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}

float rotationOf(const Node& node) {
    return node.rotation();
}

Color4 colorOf(const Node& node) {
    return {node.color(), node.opacity()};
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    // `std::lerp` gives exactly `to` at 1, so a finished tween leaves no rounding error behind.
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

int between(int from, int to, float t) {
    // Rounds to the nearest instead of cutting off: from 0 to 255, half way gives 128.
    return from + static_cast<int>(std::lround(static_cast<float>(to - from) * t));
}

void applyScale(Node& node, Vec2 scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

// Both ends are fixed, so nothing is read from the node and the opacity jumps to `from` if it was
// different.
Action* fade(float seconds, int from, int to) {
    return create<Stateless>(seconds, [=](Node& node, float t) { node.setOpacity(between(from, to, t)); });
}

Action* instant(std::function<void(Node&)> effect) {
    // With no duration, the seek goes straight to a fraction of 1, so a run calls the effect once.
    return create<Stateless>(0.f, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return tweenFrom(positionOf, seconds,
                     [=](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return create<MoveBy>(seconds, offset);
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    const Vec2 to{scaleX, scaleY};
    return tweenFrom(scaleOf, seconds, [=](Node& node, Vec2 from, float t) { applyScale(node, between(from, to, t)); });
}

Action* scaleBy(float seconds, float factor) {
    // The goal is worked out from the scale at the start of the run: 2 with a factor of 2 passes 3
    // half way and ends at 4, and a second run would end at 8.
    return tweenFrom(scaleOf, seconds,
                     [=](Node& node, Vec2 from, float t) { applyScale(node, between(from, from * factor, t)); });
}

Action* rotateTo(float seconds, float degrees) {
    return tweenFrom(rotationOf, seconds, [=](Node& node, float from, float t) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the node turns on towards 370; the last step then sets 10 itself, not the equal
        // angle 370.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.f) * t);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tweenFrom(rotationOf, seconds,
                     [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* fadeTo(float seconds, int opacity) {
    return tweenFrom(colorOf, seconds,
                     [=](Node& node, Color4 from, float t) { node.setOpacity(between(from.a, opacity, t)); });
}

Action* fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

Action* fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Action* tintTo(float seconds, Color3 color) {
    return tweenFrom(colorOf, seconds, [=](Node& node, Color4 from, float t) {
        // Sets the colour without the opacity, so a tint can run beside a fade.
        node.setColor({between(from.r, color.r, t), between(from.g, color.g, t), between(from.b, color.b, t)});
    });
}

Action* tween(float seconds, std::function<void(float)> update) {
    // `update` must not be empty: unlike the callback of `call`, it is invoked without a check.
    return create<Stateless>(seconds, [update = std::move(update)](Node&, float t) { update(t); });
}

Action* animate(Animation animation) {
    return create<Animate>(std::move(animation));
}

Action* delay(float seconds) {
    return create<Stateless>(seconds, [](Node&, float) {});
}

Action* place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    // `ActionManager::advance` holds a reference to the target, so the node outlives its own
    // removal until that step is done.
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) passOverMissing(callback);
    });
}

}  // namespace engine
