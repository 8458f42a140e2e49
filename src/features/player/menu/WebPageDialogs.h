#pragma once

#include <string>

#include "ui/dialog/BaseDialog.h"

/// A pop-up that shows a web page over its content panel once it has grown, and takes it away as it goes.
class WebPageDialog : public BaseDialog {
public:
    void onExit() override;

protected:
    WebPageDialog(DialogKind kind, const char* layout, std::string panelPath);

    void bind() override;
    void onShowDidEnd() override;
    void onHideWillBegin() override;
    /// The page's address, asked for as the pop-up has grown.
    virtual std::string pageUrl() const = 0;
    virtual void onPageShown() {}

private:
    std::string panelPath_;
    engine::Widget* content_ = nullptr;
};

/// The game's help, at the address that the login gave.
class HelpDialog : public WebPageDialog {
public:
    HelpDialog();

protected:
    std::string pageUrl() const override;
    void onPageShown() override;
};

/// The rules of chat.
class ChatRuleDialog : public WebPageDialog {
public:
    ChatRuleDialog();

protected:
    std::string pageUrl() const override;
};

/// The terms of service.
class ServiceTermDialog : public WebPageDialog {
public:
    ServiceTermDialog();

protected:
    std::string pageUrl() const override;
};
