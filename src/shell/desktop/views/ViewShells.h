#pragma once

/// Carry out the game's orders for an edit box and a web view with the `ShellViews`.

#include <string>

#include "engine/base/Lifetime.h"
#include "platform/shell/EditBoxShell.h"
#include "platform/shell/WebViewShell.h"

class DrawnEditBoxShell : public EditBoxShell {
public:
    void showEditText(const EditBoxRequest& request) override;
    void hideEditText() override;
    void setEditTextValue(const std::string& text) override;
    void copyStringToClipBoard(const std::string& text) override;

private:
    /// Ends when the next box opens, so that no late report reaches another field.
    engine::Lifetime reports_;
};

class DrawnWebViewShell : public WebViewShell {
public:
    void displayWebView(PixelRect area, bool document) override;
    void updateURL(const std::string& url) override;
    void updateHtml(const std::string& baseUrl, const std::string& html) override;
    void removeWebView() override;
    void hideWebView() override;
    void resumeWebView() override;
    bool isWebViewShown() override;
};
