#pragma once

#include "data/records/Goods.h"
#include "ui/dialog/BaseDialog.h"

class EditText;

/// Sends some of the player's flowers to a lord, named by hand or picked among the relations, with a few words.
class MainSendFlowerToFriendDialog : public BaseDialog {
public:
    MainSendFlowerToFriendDialog();

    void prepareShow(const MemGood& flowers);

protected:
    void bind() override;

private:
    void send();

    MemGood flowers_;
    EditText* count_ = nullptr;
    EditText* name_ = nullptr;
    EditText* message_ = nullptr;
};
