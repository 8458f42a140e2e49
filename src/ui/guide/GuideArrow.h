#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// How the tutorial's arrow and the task guide's bounce: from `rest` out along the unit vector `outward` and back, for
/// ever.
engine::Action* bounceOutward(engine::Vec2 rest, engine::Vec2 outward);
