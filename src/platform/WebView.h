#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "platform/shell/PixelRect.h"

/// The shell's view of HTML. It floats over all that the engine draws, so whatever opens above it hides it meanwhile.
/// Areas are in design points; `document` is set for rules, terms and help, and not for reports and notices.
class WebView {
public:
    static void showUrl(const std::string& url, engine::Rect area, bool document);
    static void showData(const std::string& html, engine::Rect area, bool document);
    static void showDataWithBaseUrl(const std::string& baseUrl, const std::string& html, engine::Rect area,
                                    bool document);
    static void updateURL(const std::string& url);

    static void remove();
    static void hide();
    static void resume();
    static bool isShown();
    /// The last area that was shown, even if the view has gone.
    static engine::Rect getShowRect();

    static PixelRect convertDesignCoordinatesToAndroid(engine::Rect area);

private:
    static void display(engine::Rect area, bool document);
};
