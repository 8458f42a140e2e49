#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"

namespace engine {

/// Shows a text in a font made of pictures, anchored at its centre and as large as the text. With a missing font it
/// is empty.
class BitmapTextNode : public Node {
public:
    explicit BitmapTextNode(std::string_view text = {}, std::string_view fontFile = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// A `.fnt` file.
    void setFontFile(std::string_view path);
    /// The letters as laid out, in the node's own points from its lower left corner.
    const std::vector<Quad>& quads() const { return quads_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void setFont(std::shared_ptr<const BitmapFont> font);
    void copyFrom(const Node& source) override;

private:
    void layOut();

    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<Quad> quads_;
};

}  // namespace engine
