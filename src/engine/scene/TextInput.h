#pragma once

#include <string_view>

#include "engine/base/Lifetime.h"

namespace engine {

/// Something that the player can type into.
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;

    /// UTF-8. The return key arrives as "\n".
    virtual void onInsertText(std::string_view text) = 0;
    virtual void onDeleteBackward() = 0;
    virtual void onInputAttached() {}
    virtual void onInputDetached() {}
};

/// Carries typed text from the shell to the one receiver that has the keyboard.
class TextInput {
public:
    /// Takes the keyboard from whoever has it, until `detach` or the end of `lifetime`.
    void attach(TextInputReceiver* receiver, const Lifetime& lifetime);
    /// Does nothing unless `receiver` has the keyboard.
    void detach(const TextInputReceiver* receiver);
    /// Who has the keyboard, or null. The shell shows its keyboard while there is someone.
    TextInputReceiver* receiver() const { return watch_.alive() ? receiver_ : nullptr; }

    void insertText(std::string_view text);
    void deleteBackward();

private:
    TextInputReceiver* receiver_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace engine
