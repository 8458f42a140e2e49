#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

class EditText;

/// Writes a private message to a player named by hand. It closes when the server's echo of the message comes, and
/// stays open with its button usable again when the server refuses or says nothing.
class PrivateChatSendDialog : public BaseDialog {
public:
    PrivateChatSendDialog();

    void prepareShow(const std::string& name);

protected:
    void bind() override;

private:
    void send();
    void awaitEcho(const std::string& name);
    void allowSending();

    EditText* name_ = nullptr;
    EditText* message_ = nullptr;
};
