/*
 * Shows web pages inside pop-ups. The base class places the page over a content panel and removes
 * it again, while the derived dialogs give a layout, the panel's path and the address, which is
 * asked for at each showing.
 */
#include "features/player/menu/WebPageDialogs.h"

#include "data/stores/PlayerStore.h"
#include "net/NetHttpManager.h"
#include "platform/CountlyPlatform.h"
#include "platform/WebView.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/dialog/types/Common.h"
#include "ui/dialog/types/Player.h"

namespace {

constexpr auto kSettingPageLayout = "KarthaneUI/game_main_ui_setting_dialog_webview_dialog.json";
constexpr auto kSettingPagePanel = "panel/img_back/pnl_content";

}  // namespace

WebPageDialog::WebPageDialog(DialogKind kind, const char* layout, std::string panelPath)
    : BaseDialog(kind, layout, DialogMotion::popUp(), {.containsWebView = true}), panelPath_(std::move(panelPath)) {}

void WebPageDialog::bind() {
    content_ = child(panelPath_);
    // The close button is the panel's sibling: "panel/img_back/pnl_content" leads to
    // "panel/img_back/btn_close". The panel's path therefore needs a parent in it.
    const std::string back = panelPath_.substr(0, panelPath_.rfind('/'));
    closeOn(back + "/btn_close");
}

void WebPageDialog::onShowDidEnd() {
    WebView::resume();
    // The page gets fixed bounds in world space, so they are taken only after the pop-up has
    // stopped growing.
    WebView::showUrl(pageUrl(), content_->toWorld().bounds(content_->localBounds()), /*document=*/true);
    onPageShown();
}

void WebPageDialog::onHideWillBegin() {
    WebView::remove();
}

// Covers a dialog that leaves without its hiding motion; after a normal hide the page is removed a
// second time.
void WebPageDialog::onExit() {
    WebView::remove();
    BaseDialog::onExit();
}

HelpDialog::HelpDialog()
    : WebPageDialog(DialogType::HelpDialog, "KarthaneUI/game_main_ui_help_dlg.json", "img_back/pnl_content") {}

std::string HelpDialog::pageUrl() const {
    return playerStore().helpUrl;
}

void HelpDialog::onPageShown() {
    CountlyPlatform::sendEventClickHelp();
}

ChatRuleDialog::ChatRuleDialog() : WebPageDialog(DialogType::ChatRuleDialog, kSettingPageLayout, kSettingPagePanel) {}

std::string ChatRuleDialog::pageUrl() const {
    return NetHttpManager::getInstance().getSitePageUrl("/term/en/chatrule.html");
}

ServiceTermDialog::ServiceTermDialog()
    : WebPageDialog(DialogType::ServiceTermDialog, kSettingPageLayout, kSettingPagePanel) {}

std::string ServiceTermDialog::pageUrl() const {
    return NetHttpManager::getInstance().getSitePageUrl("/term/en/serviceterm.html");
}
