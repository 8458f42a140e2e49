#pragma once

#include <string>
#include <string_view>

#include "engine/text/AtlasTextNode.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Base of the labels whose letters are pictures. It is as large as its text.
class BitmapLabel : public Widget {
public:
    const std::string& text() const { return node_->text(); }
    void setText(std::string_view text) {
        node_->setText(text);
        naturalSizeChanged();
    }

    Size naturalSize() const override { return node_->contentSize(); }

protected:
    AtlasTextNode& node() const { return *node_; }
    void layoutRenderers() override { node_->setPosition(localBounds().center()); }

private:
    AtlasTextNode* const node_ = addRenderer(create<AtlasTextNode>(), "text");
};

/// A text in the font of a `.fnt` file.
class LabelBMFont : public BitmapLabel {
public:
    void setFontFile(std::string_view path) {
        node().setFontFile(path);
        naturalSizeChanged();
    }
};

/// A text, usually a number, cut from a picture of equal cells for consecutive characters.
class LabelAtlas : public BitmapLabel {
public:
    void setSheet(std::string_view picture, Size cell, char32_t firstCharacter) {
        node().setSheet(picture, cell, firstCharacter);
        naturalSizeChanged();
    }
};

}  // namespace engine
