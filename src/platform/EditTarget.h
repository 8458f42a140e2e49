#pragma once

#include <string>

/// A field of the game that the shell's edit box can stand in for. One that leaves the stage calls
/// `EditTextManager::removeTarget`.
class EditTarget {
public:
    virtual ~EditTarget() = default;

    /// The field's own text is hidden while the box is over it.
    virtual void setShownWhileTyping(bool shown) = 0;
    virtual void onTyped(const std::string& text) = 0;
    /// May come when no typing is going on.
    virtual void setTypeEnd() = 0;

    /// The chat's box grows with its text, and stays open when the send button is touched.
    virtual bool isChatInput() const { return false; }
    /// Follows `onTyped`, with the height of the text in design points.
    virtual void onTypedHeight(float /*height*/) {}
};
