#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/TextFormat.h"
#include "platform/EditTarget.h"
#include "platform/shell/EditBoxShell.h"
#include "util/Singleton.h"

/// Opens the shell's edit box over a field of the game and carries the typed text back to it. While the box is open
/// a mask lies over the screen, and closes the box at the next touch.
class EditTextManager : public Singleton<EditTextManager> {
public:
    /// `area` is in design points. The box is taken from any field that has it.
    void showEditText(EditTarget& target, engine::Rect area, const std::string& text, const EditStyle& style);
    /// Ends the typing and closes the box at once.
    void forceHideEditTextFromCpp();
    void removeTarget(const EditTarget& target);
    EditTarget* getTarget() const { return target_; }
    bool isEditState() const { return mask_ && mask_->isRunning(); }

    void setPlatformEditTextStringValue(const std::string& text);
    void copyStringToClipBoard(const std::string& text);

    /// The chat's send button clears this as it is touched, which keeps the box open.
    void setChatMaskOn(bool on) { chatMaskOn_ = on; }
    bool getChatMaskOn() const { return chatMaskOn_; }
    void onMaskTouched();

    // From the shell
    void setNativeString(const std::string& text, int heightInPixels);
    void onClosedByShell();

    /// Whether a text holds nothing that could end an element of the markup around it.
    static bool checkValidString(std::string_view text);
    static std::string dealInvalidString(std::string text);
    /// The height of a text in that format's area.
    static int getTextBitMapHight(const std::string& text, const engine::TextFormat& format);

private:
    void endTyping();
    void hideMaskReal();

    EditTarget* target_ = nullptr;
    engine::Ref<engine::Node> mask_;
    bool chatMaskOn_ = false;
};
