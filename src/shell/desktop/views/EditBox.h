#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/text/TextFormat.h"
#include "shell/desktop/views/TextEditor.h"

namespace engine {
class ColorLayer;
class TextNode;
}  // namespace engine

enum class EditKey { Left, Right, Up, Down, Home, End, Backspace, Delete, Return, SelectAll, Copy, Cut, Paste };

/// The box in which the player types, drawn over the game's own field. It scrolls to keep its caret in view.
class EditBox : public engine::Node, private engine::TouchReceiver {
public:
    struct Settings {
        /// In design points.
        engine::Rect area;
        std::string text;
        bool multiLine = false;
        bool password = false;
        TextEditor::Accepts accepts = TextEditor::Accepts::Anything;
        size_t maxLength = 0;
        float fontSize = 24;
        engine::Color3 color;
        engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Left;
        engine::VerticalAlignment vertical = engine::VerticalAlignment::Center;
        /// The box grows upwards with its text to this height.
        float maxHeight = 0;
        int touchPriority = 0;
        /// The player has changed the text, which is now this many points high.
        std::function<void(const std::string& text, float height)> onChanged;
        /// The player has pressed return in a box of one line.
        std::function<void()> onDone;
    };

    explicit EditBox(Settings settings);

    const std::string& text() const { return editor_.text(); }
    /// As drawn: with the input method's unfinished text, and with dots for a password.
    const std::string& shownText() const;
    /// Where an input method should offer its candidates, in design points.
    engine::Rect caretArea() const;

    void setText(std::string_view text);
    void type(std::string_view text);
    /// Shows an input method's unfinished text at the caret, in place of the last.
    void compose(std::string_view text);
    void press(EditKey key, bool selecting = false);

    void onEnter() override;

private:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    /// Applies an edit, redraws and reports a changed text.
    void edit(const std::function<void()>& change);
    void apply(EditKey key, bool selecting);
    void copySelection() const;
    size_t shownOffset(size_t offset) const;
    size_t offsetAt(engine::Vec2 pointInText) const;
    engine::Rect caretInText(size_t shownOffset) const;

    void refresh();
    void fitBox();
    void scrollTo(const engine::Rect& caret);
    void mark(size_t shownFrom, size_t shownTo);

    Settings settings_;
    TextEditor editor_;
    std::string composition_;
    engine::ColorLayer* rim_;
    engine::ColorLayer* ground_;
    engine::Node* window_;
    engine::TextNode* text_;
    engine::Node* marks_;
    engine::ColorLayer* caret_;
};
