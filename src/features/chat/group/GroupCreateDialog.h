#pragma once

#include "ui/dialog/BaseDialog.h"

class EditText;

/// Makes a room of three letters or more, whose members may invite and which anyone may join unless unticked.
class GroupCreateDialog : public BaseDialog {
public:
    GroupCreateDialog();

    void prepareShow() {}

protected:
    void bind() override;

private:
    void create();

    EditText* name_ = nullptr;
};
