#include "ui/GameWidget.h"

#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/layout/MyGUIReader.h"

using namespace engine;

bool GameWidget::init() {
    if (!GameNode::init()) return false;
    if (!layoutFile_.empty() && !MyGUIReader::getInstance().readInto(*this, layoutFile_)) return false;
    return binding([this] { bind(); });
}

namespace {

/// How many bindings are running, one inside another.
int bindings = 0;

}  // namespace

bool GameWidget::binding(const std::function<void()>& bind) {
    ++bindings;
    try {
        bind();
        --bindings;
        return true;
    } catch (const MissingPart&) {
        --bindings;
        return false;
    }
}

bool GameWidget::isBinding() {
    return bindings > 0;
}

void GameWidget::reportMissingPart() {
    reportMissing("part", "asked for after binding");
}

void GameWidget::failWithoutPart() {
    if (!isBinding()) {
        for (Node* holder = this; holder; holder = holder->parent()) {
            auto* widget = dynamic_cast<GameWidget*>(holder);
            if (widget && widget->closeForMissingPart()) break;
        }
    }
    throw MissingPart();
}

void GameWidget::reportMissingChild(std::string_view path) const {
    reportMissing("child", fmt::format("{} in {}", path, layoutFile_));
}

void GameWidget::onTap(std::string_view path, std::function<void()> listener) {
    if (auto* widget = reach<Widget>(path)) widget->setTapListener(std::move(listener));
}

void GameWidget::setText(std::string_view path, std::string_view text) {
    if (auto* button = find<Button>(path)) return button->setTitleText(text);
    if (auto* field = find<TextField>(path)) return field->setText(text);
    if (auto* label = reach<Label>(path)) label->setText(text);
}

void GameWidget::setTextColor(std::string_view path, Color3 color) {
    if (auto* button = find<Button>(path)) return button->setTitleColor(color);
    if (auto* label = reach<Label>(path)) label->setColor(color);
}

void GameWidget::setImage(std::string_view path, std::string_view picture) {
    if (auto* image = reach<ImageView>(path)) image->loadTexture(picture);
}

void GameWidget::setShown(std::string_view path, bool shown) {
    if (auto* widget = reach<Widget>(path)) widget->setEnabled(shown);
}

void GameWidget::setUsable(std::string_view path, bool usable) {
    if (auto* widget = reach<Widget>(path)) {
        widget->setBright(usable);
        widget->setTouchEnabled(usable);
    }
}
