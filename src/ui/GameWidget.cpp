/*
 * Builds a widget from its layout file and then runs its `bind`, in which a missing part throws
 * MissingPart; `binding` turns that into false, and `init` fails. A counter shared by all widgets
 * tells whether a binding is running. Outside one, a missing child first closes the screen around
 * the widget and then throws. The setters only report a missing child and go on.
 */
#include "ui/GameWidget.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeindex>
#include <unordered_set>

#include <cxxabi.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Missing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/layout/MyGUIReader.h"

using namespace engine;

namespace {

/// When `VALTORRE_BOUND_WIDGETS` names a folder, the class of each widget whose binding succeeded is written there
/// once, in a file of this process: the tests learn so which classes of screen no run of theirs has bound.
void recordBound(const GameWidget& widget) {
    static const char* const folder = std::getenv("VALTORRE_BOUND_WIDGETS");
    if (!folder || !*folder) return;
    static std::unordered_set<std::type_index> recorded;
    // `typeid` of a reference gives the widget's actual class, so each derived class is written
    // once per process.
    if (!recorded.insert(typeid(widget)).second) return;
    int status = 0;
    // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the
    // raw name is written instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status), &std::free);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The file is opened anew for each class, so it must append to keep the earlier ones.
    std::ofstream(fmt::format("{}/{}.txt", folder, getpid()), std::ios::app)
        << (name ? name.get() : typeid(widget).name()) << '\n';
}

}  // namespace

bool GameWidget::init() {
    if (!GameNode::init()) return false;
    // The layout comes before `bind`, which looks for the children that it creates.
    if (!layoutFile_.empty() && !MyGUIReader::getInstance().readInto(*this, layoutFile_)) return false;
    if (!binding([this] { bind(); })) return false;
    recordBound(*this);
    return true;
}

namespace {

/// How many bindings are running, one inside another.
int bindings = 0;

}  // namespace

bool GameWidget::binding(const std::function<void()>& bind) {
    // A count and not a flag, because a `bind` may create widgets that bind in turn: 1, 2, then
    // back to 1 while the outer one still runs.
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
        // Climbs from this widget to the first one that agrees to close. During binding nothing is
        // closed, since the caller of `binding` learns of the failure.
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
    // Only the last try goes through `reach`, so a button or field is not reported as a missing
    // label, and a real miss is reported once.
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
