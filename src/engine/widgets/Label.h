#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextFormat.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextNode;

/// A text. It is as large as the text until it is given a size, which is then the area that the text is wrapped and
/// aligned in; a side of 0 goes on following the text. Its colour is the text's alone and does not tint its children.
/// Wrapping is on at first; off, a text that is wider than the area shrinks, within limits, to fit it, and beyond them
/// is cut short with an ellipsis: a name of any length stays in its box.
class Label : public Widget, public TextFormatSetters<Label> {
public:
    static constexpr float kDefaultFontSize = 24;

    explicit Label(std::string_view text = {}, float fontSize = kDefaultFontSize);

    const std::string& text() const;
    virtual void setText(std::string_view text);
    void setMarkupEnabled(bool enabled);

    /// As asked for; a shrunk text is drawn smaller.
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    float fontSize() const { return format_.fontSize; }
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    Color3 color() const override;
    void setColor(Color3 color) override;
    /// Of the outline or the shadow.
    void setEffectColor(Color3 color);

    /// The extent of the lines alone, whatever the area: what to measure a text by. Of the whole text, also when the
    /// line on show is cut short.
    Size textSize() const;
    /// Whether the text on show, even shrunk, juts out of the area.
    bool overflows() const;
    /// The renderer, for links and carets.
    TextNode* textNode() const { return node_; }

    Size naturalSize() const override { return textSize(); }
    void setContentSize(Size size) override { change(&TextFormat::area, size); }
    void setAutoSize(bool autoSize) override { setSize(autoSize ? Size{} : size()); }
    bool isAutoSize() const override { return format_.area == Size{}; }

protected:
    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    void fit();

    TextNode* const node_;
    TextFormat format_;
};

}  // namespace engine
