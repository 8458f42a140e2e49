#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/EngineTest.h"
#include "support/game/FakeShell.h"
#include "ui/ViewController.h"

/// The game's root scene with an empty sub-scene, its texts loaded and its loop running; a fake shell and no server.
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

    FakeShell shell;
};
