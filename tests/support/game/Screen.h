#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "engine/widgets/Widget.h"

/// What is on screen at one moment: every shown widget, and every node that has a name or a class of the game's own.
///
/// A query is some steps of a node's path, in order and ending with the node itself: "btn_ok", "img_back/btn_ok",
/// "CommonWarningDialog/btn_ok". A step is a name, a game class, or `text=` and the whole of the text shown (which
/// runs to the end of the query).
class Screen {
public:
    struct Step {
        std::string name;
        /// Empty for the engine's classes.
        std::string gameClass;
    };

    struct Item {
        engine::Ref<engine::Node> node;
        std::vector<Step> steps;
        std::optional<std::string> text;
        /// In design points, and the part of it that no clipping and no edge of the screen cuts off.
        engine::Rect area;
        engine::Rect visibleArea;
        /// The number of dialogs that are drawn up to and including it.
        int depth = 0;

        std::string path() const;
    };

    /// Reads the running scene and the shell's overlay.
    Screen();

    /// In drawing order. What these give points into the listing, so it is for a listing that is kept in a variable,
    /// not for a temporary one, which would be gone before the items are read.
    const std::vector<Item>& items() const& { return items_; }
    /// Those in the frontmost dialog first, and otherwise in drawing order. Also those scrolled out of view.
    std::vector<const Item*> findAll(std::string_view query) const&;
    const Item* itemOf(const engine::Node& node) const&;
    const std::vector<Item>& items() const&& = delete;
    std::vector<const Item*> findAll(std::string_view query) const&& = delete;
    const Item* itemOf(const engine::Node& node) const&& = delete;
    /// The widget that a finger at this point would press, or null.
    engine::Widget* widgetAt(engine::Vec2 point) const;

    /// Texts that are marked as missing, or that do not fit their box.
    std::vector<std::string> textFaults() const;
    /// Buttons of the frontmost dialog (or of the scene, when none is open) that a finger cannot reach, since a widget
    /// out of sight lies over them and takes the touch.
    std::vector<std::string> coverFaults() const;
    /// The scene, the open dialogs, and each item's path, rectangle and text.
    Json::Value toJson() const;
    /// The same in short, for the message of a failure.
    std::string describe() const;

private:
    void collect(engine::Node& node, std::vector<Step> steps, engine::Rect clip);

    std::vector<Item> items_;
    std::vector<engine::Ref<engine::Node>> groups_;
    Json::Value scene_;
    Json::Value dialogs_{Json::arrayValue};
};
