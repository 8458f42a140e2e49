#pragma once

#include "engine/base/Geometry.h"

/// Applying a layout's options to widgets.
namespace engine {

class LayoutOptions;
class Widget;

/// Reads the options of the widget's class and those of every widget, and places it against `parentBox`, which is
/// given in the parent's own space.
void readProperties(Widget& widget, LayoutOptions& options, const Rect& parentBox);

}  // namespace engine
