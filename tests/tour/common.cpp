/*
 * Opens the tour's scenes of notices that can appear anywhere in the game: toasts, warnings, the
 * busy and connecting signs, and the network dialog. They use fixed texts and go through the view
 * controller or the toast route.
 */
#include "routes/Toast.h"
#include "shell/desktop/DesktopShell.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"

namespace {

ViewController& view() {
    return ViewController::getInstance();
}

void showToasts(GameDriver& game) {
    showToast(ToastType::Success, "Your barracks have reached level 12");
    game.sleep(0.6);
    showToast(ToastType::Fail, "You need 4,200 more stone and 1,800 more iron before this work can begin");
}

// The warning needs a current sub-scene to stand on, so one must exist before this is called. Both
// scenes share the text and differ only in the flag.
void warn(bool plainQuestion) {
    showWarning(*view().getCurrentSubScene(),
                {.content = "Pull down the sawmill? Half of what it cost is returned, and its workers go home.",
                 .plainQuestion = plainQuestion});
}

/// With a network the first loss is retried silently, and there would be nothing to see.
void loseConnectionWithoutNetwork(GameDriver& game) {
    game.shell().device().networkAvailable = false;
    view().showNetworkDialog();
}

// clang-format off
const tour::Feature feature("common", {
    {.name = "toasts", .open = showToasts, .seconds = 0.6},
    {"warning", [] { warn(false); }},
    {"question", [] { warn(true); }},
    {.name = "busy", .open = [] { view().showRequesting(); }, .seconds = 2},
    {"connecting", [] { view().showConnecting(); }},
    {"connection-lost", loseConnectionWithoutNetwork},
});
// clang-format on

}  // namespace
