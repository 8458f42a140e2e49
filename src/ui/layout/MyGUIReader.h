#pragma once

#include "engine/layout/LayoutReader.h"
#include "util/Singleton.h"

/// The game's layout reader: its buttons click, its scroll views show an indicator, and "{key}" is a localised text.
/// Layouts of the older generation (version 249 and below) keep the engine's plain buttons, show no indicator and
/// have no lists or pages.
/// Screens reach it through `GameWidget`.
class MyGUIReader : public engine::LayoutReader, public Singleton<MyGUIReader> {
public:
    MyGUIReader();

protected:
    std::string translate(std::string_view text) const override;
    void onWidgetAttached(engine::Widget& widget) override;
    std::string_view classFor(std::string_view className, int version) const override;
};
