#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/EngineTest.h"
#include "support/game/FakeShell.h"
#include "ui/ViewController.h"

/// The game's root scene with an empty sub-scene, its texts loaded and its loop running; a fake shell and no server.
/// Content that was asked for in vain (a layout child, a picture, a text, a sound) fails the test, up to the moment
/// its stage is cleared, unless the test takes the misses that it expects with `takeMissing`.
class UiTest : public EngineTest {
protected:
    UiTest();
    ~UiTest() override;

    /// Creates a widget and puts it in the sub-scene's UI layer.
    template <class T, class... Args>
    T* addWidget(Args&&... args) {
        T* widget = engine::create<T>(std::forward<Args>(args)...);
        view().getCurrentSubScene()->getUILayer()->addChild(widget);
        return widget;
    }

    static ViewController& view() { return ViewController::getInstance(); }
    /// A real touch on the middle of a widget, or of one of its children.
    void tapOn(engine::Widget* widget, std::string_view path = {});
    /// The texts of the toasts on screen, oldest first.
    static std::vector<std::string> toasts();
    /// The content asked for in vain so far, as "<kind> <name>", which then no longer fails the test.
    static std::vector<std::string> takeMissing();

    // What the children of `root` show, by their paths. A child that is not there fails the test, naming its path,
    // and reads as empty, hidden and unusable.
    /// A label's text, or a button's title.
    static std::string text(engine::Widget& root, std::string_view path);
    static std::string text(engine::Widget* root, std::string_view path);
    /// Shown as `setShown` leaves it.
    static bool shown(engine::Widget& root, std::string_view path);
    static bool shown(engine::Widget* root, std::string_view path);
    /// Shown, and usable as `setUsable` leaves it: bright and taking touches.
    static bool usable(engine::Widget& root, std::string_view path);
    static bool usable(engine::Widget* root, std::string_view path);

    FakeShell shell;
};
