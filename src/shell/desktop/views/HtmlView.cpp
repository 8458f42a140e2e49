/*
 * Shows one `HtmlPage` at a time on a sheet that scrolls. Notices, fetched pages and given texts
 * all pass through `loadHtml`, which replaces the page, fits the sheet to it and returns to the
 * top. A tap asks the page for a link and loads that.
 */
#include "shell/desktop/views/HtmlView.h"

#include <fmt/format.h>

#include "engine/http/HttpClient.h"
#include "platform/SupportPlatform.h"
#include "shell/desktop/views/HtmlPage.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr Color4 kPaper{246, 237, 213};

std::string notice(std::string_view key) {
    return fmt::format("<p style='text-align: center; margin-top: 3em'>{}</p>", tr(key));
}

}  // namespace

HtmlView::HtmlView() : sheet_(create<Layout>()) {
    setName("web_view");
    setBackgroundColor(kPaper);
    setBounceEnabled(false);
    addChild(sheet_);
    sheet_->setTapListener([this] {
        if (const auto link = page_->linkAt(sheet_->lastTouch().location)) loadUrl(*link);
    });
}

void HtmlView::loadUrl(const std::string& url) {
    if (!SupportPlatform::isWebLink(url)) return loadHtml(notice("shell_page_unavailable"), {});
    loadHtml(notice("shell_page_loading"), {});
    // Must come after the loading notice, since `loadHtml` ends `loading_` and would cancel a
    // request guarded earlier.
    HttpClient::get().send({url}, loading_.guard([this, url](const HttpResponse& response) {
        loadHtml(response.ok() ? response.body : notice("shell_page_unavailable"), url);
    }));
}

void HtmlView::loadHtml(const std::string& html, const std::string& baseUrl) {
    loading_.end();
    sheet_->removeChild(page_);
    // A late picture can change the height, so the page asks for a new fit.
    page_ = create<HtmlPage>(html, baseUrl, size(), [this] { fitPage(); });
    sheet_->addChild(page_);
    fitPage();
    jumpToTop();
}

void HtmlView::scrollBy(float points) {
    const Rect range = scrollRange();
    // Clamped, so a large step stops at the edge.
    scrollTo({0, std::clamp(innerOffset().y - points, range.minY(), range.maxY())}, 0);
}

void HtmlView::fitPage() {
    sheet_->setSize(page_->contentSize());
    setInnerSize(page_->contentSize());
}
