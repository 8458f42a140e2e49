/*
 * Edits the text by replacing selections: typing, setting the text and erasing all end in
 * `insert`, which filters, shortens and moves the caret. Offsets are bytes, limits are characters,
 * and the `utf8` helpers translate between them.
 */
#include "shell/desktop/views/TextEditor.h"

#include "engine/text/Utf8.h"

namespace utf8 = engine::utf8;

namespace {

constexpr char32_t kDelete = 0x7F;

bool isAccepted(char32_t character, TextEditor::Accepts accepts) {
    const bool digit = character >= '0' && character <= '9';
    switch (accepts) {
        case TextEditor::Accepts::Digits: return digit;
        case TextEditor::Accepts::Decimal: return digit || character == '.';
        default: return character >= ' ' && character != kDelete;
    }
}

/// Well-formed and without control characters; a line break becomes a space where there is only one line.
std::string printable(std::string_view typed, bool multiLine, TextEditor::Accepts accepts) {
    std::string kept;
    for (size_t offset = 0; offset < typed.size();) {
        char32_t character = utf8::next(typed, offset);
        if (character == '\n') character = multiLine ? '\n' : ' ';
        // Handled apart, because `isAccepted` rejects a line break as a control character.
        if (character == '\n' && accepts == TextEditor::Accepts::Anything) kept += '\n';
        if (isAccepted(character, accepts)) utf8::append(kept, character);
    }
    return kept;
}

}  // namespace

// In "aé", offset 3 has two characters before it, so the result is the length of the first, 1. At
// 0 it stays 0.
size_t TextEditor::before(size_t offset) const {
    const size_t count = utf8::length(std::string_view(text_).substr(0, offset));
    return count == 0 ? 0 : utf8::prefix(text_, count - 1).size();
}

size_t TextEditor::after(size_t offset) const {
    if (offset < text_.size()) utf8::next(text_, offset);
    return offset;
}

void TextEditor::setText(std::string_view text) {
    selectAll();
    insert(text);
}

void TextEditor::insert(std::string_view typed) {
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    std::string added = printable(typed, multiLine_, accepts_);
    // Counted after the selection is gone, so replaced text makes room: with a limit of 5 and 3
    // characters left, 2 are added.
    if (maxLength_ > 0) added.resize(utf8::prefix(added, maxLength_ - utf8::length(text_)).size());
    text_.insert(start, added);
    moveCaret(start + added.size());
}

void TextEditor::eraseTowards(size_t offset) {
    // Without a selection, the neighbouring character becomes one. At either end of the text it is
    // empty, and nothing is erased.
    if (anchor_ == caret_) anchor_ = offset;
    insert({});
}

void TextEditor::moveCaret(size_t offset, bool selecting) {
    caret_ = std::min(offset, text_.size());
    if (!selecting) anchor_ = caret_;
}

void TextEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}
