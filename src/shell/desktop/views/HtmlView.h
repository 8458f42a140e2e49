#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/widgets/ScrollView.h"

class HtmlPage;

/// The desktop's web view: a scrolling window on one page, in which a tapped link opens the next.
class HtmlView : public engine::ScrollView {
public:
    HtmlView();

    /// Fetches an http or https page. Any other address, or a failure, shows a notice.
    void loadUrl(const std::string& url);
    void loadHtml(const std::string& html, const std::string& baseUrl);
    /// Positive distances go towards the top.
    void scrollBy(float points);

private:
    void fitPage();

    engine::Layout* sheet_;
    HtmlPage* page_ = nullptr;
    /// Ends when another page is asked for.
    engine::Lifetime loading_;
};
