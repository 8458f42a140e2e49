#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The actions that the engine offers. Like a created node, each lives to the end of the frame unless it is run or
/// kept:  `node->runAction(sequence(delay(1), easeSineOut(moveTo(0.3f, {0, 80})), removeSelf()));`
namespace engine {

// Tweens

Action* moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
/// Calls `update` with the fraction of the time that has passed, last with exactly 1.
Action* tween(float seconds, std::function<void(float)> update);
/// Shows the frames on a sprite.
Action* animate(Animation animation);
Action* delay(float seconds);

// Instants. Run on their own, they happen on the next frame.

Action* place(Vec2 position);
Action* show();
Action* hide();
Action* removeSelf();
Action* call(std::function<void()> callback);

// Compositions. Null parts are left out.

Action* sequence(const std::vector<Action*>& steps);
Action* sequence(std::convertible_to<Action*> auto... steps) {
    return sequence(std::vector<Action*>{steps...});
}
/// Runs the parts side by side, for as long as the longest takes.
Action* spawn(const std::vector<Action*>& parts);
Action* spawn(std::convertible_to<Action*> auto... parts) {
    return spawn(std::vector<Action*>{parts...});
}
Action* repeat(Action* action, int times);
/// May be the last step of a sequence.
Action* repeatForever(Action* action);

// Easings

Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
/// The fraction t becomes t ^ rate.
Action* easeIn(Action* action, float rate);
/// The fraction t becomes t ^ (1 / rate).
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

}  // namespace engine
