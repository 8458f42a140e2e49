#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

/// A UTF-8 text with a caret and a selection: what an edit box holds, apart from its look. Offsets count bytes and
/// always lie between two characters.
class TextEditor {
public:
    /// What a box takes from the keyboard and the clipboard: anything printable, or only what makes a number.
    enum class Accepts { Anything, Digits, Decimal };

    /// `maxLength` counts characters; 0 is no limit.
    TextEditor(bool multiLine, size_t maxLength, Accepts accepts = Accepts::Anything)
        : multiLine_(multiLine), maxLength_(maxLength), accepts_(accepts) {}

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t selectionStart() const { return std::min(caret_, anchor_); }
    size_t selectionEnd() const { return std::max(caret_, anchor_); }
    std::string selection() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

    /// The offsets one character before and after an offset, within the text.
    size_t before(size_t offset) const;
    size_t after(size_t offset) const;

    void setText(std::string_view text);
    /// Replaces the selection by as much as fits. Control characters, and what the box does not accept, are left out.
    void insert(std::string_view typed);
    /// Each removes the selection, or without one a character.
    void eraseBackward() { eraseTowards(before(caret_)); }
    void eraseForward() { eraseTowards(after(caret_)); }
    void moveCaret(size_t offset, bool selecting = false);
    void selectAll();

private:
    void eraseTowards(size_t offset);

    bool multiLine_;
    size_t maxLength_;
    Accepts accepts_;
    std::string text_;
    size_t caret_ = 0;
    /// The other end of the selection.
    size_t anchor_ = 0;
};
