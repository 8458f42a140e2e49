#pragma once

#include <cstdint>
#include <string>

#include "data/records/Chat.h"
#include "features/chat/share/ShareChoice.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Where a share goes: the world's channel, the alliance's, or one player by chat or by mail. The first three are the
/// channel sent.
enum class ShareTarget { World = 0, Union = 1, Person = 2, Mail = 3 };

/// The common share pop-up of the report, the equipment and the world's tiles: what is shared, a comment, and the
/// world, the alliance or one player. The world and the alliance are sent from here; one player has a form of his own.
class MainChatShareDialog : public BaseDialog {
public:
    MainChatShareDialog();

    /// `text` describes what is shared, as plain text.
    void prepareShow(ChatShareType shareType, std::int64_t shareId, const std::string& text);

protected:
    void bind() override;

private:
    void send();

    ChatShareType shareType_{};
    std::int64_t shareId_ = 0;
    EditText* comment_ = nullptr;
    ShareChoice target_;
};
