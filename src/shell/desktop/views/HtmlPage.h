#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// An HTML document laid out as nodes: text, grounds, borders and pictures. It runs no script, and fetches nothing but
/// pictures, over http and https. Its content size is the page's.
class HtmlPage : public engine::Node {
public:
    /// The page is as wide as `view`, and at least as high. `onResized` is called when a picture has changed that.
    HtmlPage(const std::string& html, const std::string& baseUrl, engine::Size view, std::function<void()> onResized);
    ~HtmlPage() override;

    /// The absolute address of the link under a world point.
    std::optional<std::string> linkAt(engine::Vec2 world) const;

private:
    class Painter;

    std::unique_ptr<Painter> painter_;
};
