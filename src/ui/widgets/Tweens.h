#pragma once

/// The game's own tweens: `node->runAction(create<ChangeBrightnessAction>(0.15f, 1.f, 1.3f))`.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Takes a property from one value to another. `Self` is the subclass, which says how to `apply` a value.
template <class Self, class Value>
class FromToAction : public engine::IntervalAction {
public:
    FromToAction(float seconds, Value from, Value to) : IntervalAction(seconds), from_(from), to_(to) {}

    Self* reverse() const { return engine::create<Self>(static_cast<float>(duration()), to_, from_); }
    void update(float t) override { apply(t == 1 ? to_ : from_ + (to_ - from_) * t); }

protected:
    virtual void apply(Value value) = 0;

    Value from_;
    Value to_;
};

/// Flashes a node. At brightness 1 it has its plain shader again.
class ChangeBrightnessAction : public FromToAction<ChangeBrightnessAction, float> {
public:
    using FromToAction::FromToAction;

protected:
    void apply(float brightness) override;
};

class ChangeContentSizeAction : public FromToAction<ChangeContentSizeAction, engine::Size> {
public:
    using FromToAction::FromToAction;

protected:
    void apply(engine::Size size) override;
};

/// Resizes a widget, and leaves any other node alone.
class ChangeSizeAction : public FromToAction<ChangeSizeAction, engine::Size> {
public:
    using FromToAction::FromToAction;

protected:
    void apply(engine::Size size) override;
};

/// Fills a loading bar in whole percentages.
class BarProgressFromTo : public FromToAction<BarProgressFromTo, float> {
public:
    using FromToAction::FromToAction;

protected:
    void apply(float percent) override;
};

/// The same from where the bar stands; a full bar fills again from empty.
class BarProgressTo : public BarProgressFromTo {
public:
    BarProgressTo(float seconds, float to) : BarProgressFromTo(seconds, 0, to) {}

protected:
    void startWithTarget(engine::Node* target) override;
};
