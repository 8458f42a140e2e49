#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace engine {

/// Shows a text in the node's colour, anchored at its centre. Colours given by markup ignore that colour and follow
/// only the opacity. The content size is the layout's box, and is right straight after every change.
class TextNode : public Node, public TextFormatSetters<TextNode> {
public:
    explicit TextNode(std::string_view text = {}, const TextFormat& format = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    bool isMarkupEnabled() const { return markup_; }
    void setMarkupEnabled(bool enabled);

    /// Every change lays the text out again, so `setFormat` is the cheap way to make several.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    void setArea(Size area) { change(&TextFormat::area, area); }
    void setCharacterSpacing(float spacing) { change(&TextFormat::characterSpacing, spacing); }

    /// Of the outline or the shadow; black at first.
    Color3 effectColor() const { return effectColor_; }
    void setEffectColor(Color3 color) { effectColor_ = color; }

    /// The extent of the lines alone, whatever the area; of the whole text, also when it is cut short.
    Size textSize() const { return elided_ ? whole_ : layout_.textSize(); }
    /// The extent of the lines on show.
    Size shownTextSize() const { return layout_.textSize(); }
    /// Lays the text out again cut short, with an ellipsis, so that its one line is no wider than `width`. The next
    /// change lays out the whole text again.
    void elide(float width);
    /// Whether the text on show is cut short.
    bool isElided() const { return elided_; }

    /// Lines, carets and links, in the node's own space.
    const TextLayout& layout() const { return layout_; }
    /// The address of the link under a world point, or null.
    const std::string* linkAt(Vec2 world) const { return layout_.linkAt(convertToNodeSpace(world)); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void copyFrom(const Node& source) override;

private:
    void parse();
    void layOut();

    std::string text_;
    RichText parsed_;
    TextFormat format_;
    bool markup_ = false;
    bool elided_ = false;
    Size whole_;
    Color3 effectColor_ = kBlack;
    TextLayout layout_;
    TextMesh mesh_;
};

}  // namespace engine
