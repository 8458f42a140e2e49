#pragma once

#include <cstdint>
#include <string>

#include "data/records/Chat.h"
#include "features/chat/share/MainChatShareDialog.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Shares something with one player, named by hand or picked among the relations: in a private line, or by mail with
/// a title of its own.
class ChatSharePrivateDialog : public BaseDialog {
public:
    ChatSharePrivateDialog();

    /// `target` is a person by chat or by mail; `content` fills the comment.
    void prepareShow(ShareTarget target, ChatShareType shareType, std::int64_t shareId, const std::string& content);

protected:
    void bind() override;

private:
    void send();

    ShareTarget target_ = ShareTarget::Person;
    ChatShareType shareType_{};
    std::int64_t shareId_ = 0;
    EditText* name_ = nullptr;
    EditText* content_ = nullptr;
    EditText* title_ = nullptr;
};
