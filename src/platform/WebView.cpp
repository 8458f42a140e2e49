/*
 * Places the shell's HTML view over an area of the screen and fills it with an address or with
 * markup. The show methods all go through `display`, which remembers the area and gives the shell
 * its pixels, and they send the content only afterwards.
 */
#include "platform/WebView.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"
#include "platform/Shell.h"

using namespace engine;

namespace {

// The area as the caller gave it, in design points; `remove` and `hide` leave it unchanged.
struct LastShown : Singleton<LastShown> {
    Rect area;
};

}  // namespace

void WebView::showUrl(const std::string& url, Rect area, bool document) {
    display(area, document);
    updateURL(url);
}

void WebView::showData(const std::string& html, Rect area, bool document) {
    showDataWithBaseUrl({}, html, area, document);
}

void WebView::showDataWithBaseUrl(const std::string& baseUrl, const std::string& html, Rect area, bool document) {
    display(area, document);
    currentShell().webView().updateHtml(baseUrl, html);
}

void WebView::display(Rect area, bool document) {
    LastShown::getInstance().area = area;
    currentShell().webView().displayWebView(convertDesignCoordinatesToAndroid(area), document);
}

void WebView::updateURL(const std::string& url) {
    currentShell().webView().updateURL(url);
}

void WebView::remove() {
    currentShell().webView().removeWebView();
}

void WebView::hide() {
    currentShell().webView().hideWebView();
}

void WebView::resume() {
    currentShell().webView().resumeWebView();
}

bool WebView::isShown() {
    return currentShell().webView().isWebViewShown();
}

Rect WebView::getShowRect() {
    return LastShown::getInstance().area;
}

PixelRect WebView::convertDesignCoordinatesToAndroid(Rect area) {
    const Director& director = Director::get();
    const Rect viewport = director.viewport();
    const Size frame = director.frameSize(), design = director.designSize();
    spdlog::debug("GLViewSize:({:f},{:f})", frame.width, frame.height);
    spdlog::debug("DesignSize:({:f},{:f})", design.width, design.height);
    spdlog::debug("ViewPortRect:({:f},{:f},{:f},{:f})", viewport.x, viewport.y, viewport.width, viewport.height);
    const float scaleX = viewport.width / design.width;
    const float scaleY = viewport.height / design.height;
    // The y axis is flipped: design points count from the bottom, Android's pixels from the top,
    // so the area's upper edge decides. With a frame 2000 high, a viewport at (0, 40) and a scale
    // of 2, an area at (10, 20) of 100 by 50 gives x 20, y 2000 - 40 - 70 * 2 = 1820, and 200 by
    // 100. The casts drop fractions.
    return {.x = static_cast<int>(viewport.x + area.x * scaleX),
            .y = static_cast<int>(frame.height - viewport.y - (area.y + area.height) * scaleY),
            .width = static_cast<int>(area.width * scaleX),
            .height = static_cast<int>(area.height * scaleY)};
}
