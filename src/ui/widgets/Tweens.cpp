/*
 * Applies each tween's current value to its target; the widget and bar tweens do nothing when the
 * target is of another type.
 */
#include "ui/widgets/Tweens.h"

#include <cmath>

#include "engine/widgets/LoadingBar.h"

using namespace engine;

void ChangeBrightnessAction::apply(float brightness) {
    target()->setBrightness(brightness);
    target()->setShader(brightness == 1 ? Shader::Plain : Shader::Brightness);
}

void ChangeContentSizeAction::apply(Size size) {
    target()->setContentSize(size);
}

void ChangeSizeAction::apply(Size size) {
    if (auto* widget = dynamic_cast<Widget*>(target())) widget->setSize(size);
}

void BarProgressFromTo::apply(float percent) {
    // 49.9 shows as 49, so a percentage appears once it is reached in full.
    if (auto* bar = dynamic_cast<LoadingBar*>(target())) bar->setPercent(std::trunc(percent));
}

void BarProgressTo::startWithTarget(Node* target) {
    // Set at each start, replacing the 0 from the constructor.
    const auto* bar = dynamic_cast<LoadingBar*>(target);
    from_ = bar && bar->percent() < 100 ? bar->percent() : 0;
}
