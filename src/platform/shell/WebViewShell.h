#pragma once

#include <string>

#include "platform/shell/PixelRect.h"

/// The one view of HTML, which floats over the game.
class WebViewShell {
public:
    virtual ~WebViewShell() = default;

    /// Creates or moves the view. `document` is set for rules, terms and help, and not for reports and notices.
    virtual void displayWebView(PixelRect /*area*/, bool /*document*/) {}
    virtual void updateURL(const std::string& /*url*/) {}
    virtual void updateHtml(const std::string& /*baseUrl*/, const std::string& /*html*/) {}
    virtual void removeWebView() {}
    /// A hidden view keeps its page. Without a view these two do nothing.
    virtual void hideWebView() {}
    virtual void resumeWebView() {}
    virtual bool isWebViewShown() { return false; }
};
