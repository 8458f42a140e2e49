#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

enum class DialogSlideDirection { Right, Left, Bottom, Top };

/// How a dialog comes and goes: at once, sliding in from an edge of the screen and back out, or growing out of a point
/// of the screen and shrinking back into it. A dialog's constructor gives it; whoever opens a pop-up may give the
/// point.
class DialogMotion {
public:
    /// Appears and goes at once.
    DialogMotion() = default;
    static DialogMotion none() { return {}; }
    static DialogMotion slide(DialogSlideDirection edge = DialogSlideDirection::Bottom, float seconds = 0.5f);
    /// Out of the screen's centre unless given another point.
    static DialogMotion popUp(float seconds = 0.2f);

    /// In world points. Only a pop-up heeds it.
    void setOrigin(engine::Vec2 origin) { origin_ = origin; }

    /// Puts the dialog where its coming starts and gives the motion, or null for none.
    engine::Action* enter(engine::Node& dialog) const;
    /// The motion of its going, or null for none.
    engine::Action* leave(engine::Node& dialog) const;

private:
    enum class Kind { None, Slide, PopUp };

    DialogMotion(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

    engine::Vec2 offScreen(const engine::Node& dialog) const;
    engine::Vec2 origin() const;

    Kind kind_ = Kind::None;
    float seconds_ = 0;
    DialogSlideDirection edge_ = DialogSlideDirection::Bottom;
    std::optional<engine::Vec2> origin_;
};
