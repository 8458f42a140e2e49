#pragma once

namespace engine {

class LayoutOptions;

/// For a widget class of the game that has layout options of its own, beyond those of the engine widget it derives
/// from. They are read before the widget is sized and placed.
class OptionsReader {
public:
    virtual ~OptionsReader() = default;

    virtual void readOptions(LayoutOptions& options) = 0;
};

}  // namespace engine
