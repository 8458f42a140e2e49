#pragma once

#include <string>

#include "platform/shell/PixelRect.h"

/// The alignment of an edit box is one horizontal and one vertical value, added together.
namespace EditGravity {
inline constexpr int kLeft = 3, kCenterHorizontal = 1, kRight = 5, kHorizontalMask = 7;
inline constexpr int kTop = 48, kCenterVertical = 16, kBottom = 80, kVerticalMask = 112;
}  // namespace EditGravity

/// How an edit box looks and what it accepts.
struct EditStyle {
    static constexpr int kDigitsFilter = 2;
    static constexpr int kDecimalFilter = 3;
    static constexpr int kPasswordFilter = 4;

    bool multiLine = false;
    /// See `EditGravity`.
    int alignment = 0;
    /// In characters; 0 is no limit.
    int maxLength = 0;
    int filter = 0;
    /// In design points.
    int fontSize = 24;
    /// 0xRRGGBB
    int fontColor = 0;
    /// What the keyboard's action key is.
    int option = 1;
};

struct EditBoxRequest {
    PixelRect area;
    std::string text;
    EditStyle style;
    /// In pixels, for the chat's box, which grows with its text. Both are 0 for any other.
    int chatPadding = 0;
    int chatMaxHeight = 0;
};

/// The box in which the player types, which floats over the game. Each change comes back through
/// `shellCallbacks::onEditTextChanged`, and the player's closing it through `onEditBoxClosed`.
class EditBoxShell {
public:
    virtual ~EditBoxShell() = default;

    /// Replaces a box that is open.
    virtual void showEditText(const EditBoxRequest&) {}
    virtual void hideEditText() {}
    virtual void setEditTextValue(const std::string& /*text*/) {}
    virtual void copyStringToClipBoard(const std::string& /*text*/) {}
};
