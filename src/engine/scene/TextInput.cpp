/*
 * Hands the keyboard from one receiver to the next, telling the old one before the new, and drops
 * typed text when nobody holds it.
 */
#include "engine/scene/TextInput.h"

#include <utility>

namespace engine {

void TextInput::attach(TextInputReceiver* next, const Lifetime& lifetime) {
    if (next == receiver()) return;
    detach(receiver());
    receiver_ = next;
    watch_ = lifetime.watch();
    if (next) next->onInputAttached();
}

void TextInput::detach(const TextInputReceiver* leaving) {
    // Cleared before the call, so `receiver()` is already null inside `onInputDetached`.
    if (leaving && leaving == receiver()) std::exchange(receiver_, nullptr)->onInputDetached();
}

void TextInput::insertText(std::string_view text) {
    if (auto* target = receiver()) target->onInsertText(text);
}

void TextInput::deleteBackward() {
    if (auto* target = receiver()) target->onDeleteBackward();
}

}  // namespace engine
