#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

class EditText;

/// The ways to tie the account to something that outlives the device: an e-mail address, Facebook or Google Play.
class BindChooseDialog : public BaseDialog {
public:
    BindChooseDialog();

    void prepareShow();

protected:
    void bind() override;

private:
    void setBound(const char* button, bool bound, const char* boundCaption, const char* freeCaption);
    void onFacebookConnected(const std::string& account);
};

/// The e-mail address and password, typed twice, to bind the account to.
class BindMailDialog : public BaseDialog {
public:
    BindMailDialog();

    void prepareShow() {}
    void submit();

protected:
    void bind() override;

private:
    EditText* email_ = nullptr;
    EditText* password_ = nullptr;
    EditText* repeated_ = nullptr;
};

/// What binding the account brings, and the way to do it.
class MainBindBenefitDialog : public BaseDialog {
public:
    MainBindBenefitDialog();

    void prepareShow() {}

protected:
    void bind() override;
};
