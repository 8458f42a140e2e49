#pragma once

#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture with a title, which shrinks to fit it. Without pictures of their own, the pressed look is the normal
/// picture darkened and the dimmed look is the normal picture greyed.
class Button : public Widget {
public:
    explicit Button(std::string_view picture = {});

    void loadTextureNormal(std::string_view picture);
    void loadTexturePressed(std::string_view picture);
    /// Shown while the button is not bright.
    void loadTextureDisabled(std::string_view picture);
    void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
    /// The path or frame name that the normal picture was loaded from.
    const std::string& normalPictureName() const { return look_.normalName; }
    /// The border that keeps its size when the pictures stretch.
    void setSlice(const Insets& slice);

    /// Whether the look changes under a finger.
    bool isPressEffectEnabled() const { return look_.pressEffect; }
    void setPressEffectEnabled(bool enabled);

    /// For the title's font, colour and alignment. The button sizes and places it.
    Label* titleLabel() const { return title_; }
    const std::string& titleText() const { return title_->text(); }
    void setTitleText(std::string_view text);
    void setTitleColor(Color3 color) { title_->setColor(color); }
    void setTitleFontSize(float points);
    /// Moves the title off the centre, and narrows its room by twice as much.
    void setTitleOffset(Vec2 offset);
    /// The room kept clear on both sides of the title.
    void setTitlePadding(float padding);

    /// The normal picture's size, or without one the title's.
    Size naturalSize() const override;

protected:
    void layoutRenderers() override;
    void refreshLook() override;
    void copyFrom(const Node& source) override;

private:
    struct Look {
        Ref<SpriteFrame> normal;
        std::string normalName;
        Ref<SpriteFrame> pressed;
        Ref<SpriteFrame> disabled;
        Vec2 titleOffset;
        float titlePadding = 12;
        bool pressEffect = true;
    };

    bool looksPressed() const { return isFocused() && isBright() && look_.pressEffect; }

    NineSlice* const face_ = addPicture("face");
    Label* const title_ = addRenderer(create<Label>(), "title");
    Look look_;
};

}  // namespace engine
