/*
 * Shows a flat, paged list of game servers with the current one set apart above it, and moves the
 * player to the server he taps. Opening the dialog sends two requests: one for the last used
 * server by id, one for the next page of the list. Either reply can fill the panel of the current
 * server, because onPage pulls that server out of the list when it meets it. Filling the last row
 * asks for another page. changeServer and burdenText are shared with the grouped server dialogs.
 */
#include "features/player/settings/ServerDialogs.h"

#include "app/AccountManager.h"
#include "app/events/App.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "net/NetHttpManager.h"
#include "net/NetSocketManager.h"
#include "protocol/Http.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/BundleData.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

// Marks the current server's row in its panel, so that it can be found again to be replaced or
// read.
constexpr int kCurrentRowTag = 99999;
constexpr int kNewServer = 1;
constexpr float kBesideBottomBar = 220;
constexpr auto kDark = "KarthaneUI/common_ui/common_ui_back_black.jpg";

struct RowLook {
    const char* background;
    const char* icon;
};
constexpr RowLook kCurrentLook{"KarthaneUI/setting_ui/setting_ui_current_server_item_bg.png",
                               "KarthaneUI/setting_ui/setting_ui_current_server_icon.png"};
constexpr RowLook kOtherLook{"KarthaneUI/setting_ui/setting_ui_serveritem__bg.png",
                             "KarthaneUI/setting_ui/setting_ui_server_icon.png"};

}  // namespace

// The old connection is closed before the scene changes. The logon scene gets its target only
// through the bundle: address, port and server id, with a flag that says this is a change of
// server.
void changeServer(const ServerItem& server) {
    NetSocketManager::getInstance().close();
    BundleData bundle;
    bundle.addInt(BundleKey::kChangeServer, 1);
    bundle.addString(BundleKey::kIp, server.ip);
    bundle.addInt(BundleKey::kPort, server.port);
    bundle.addString(BundleKey::kServerId, server.serverId);
    ViewController::getInstance().gotoScene(SubSceneType::Logon, bundle);
}

std::string burdenText(int fullness) {
    // The state's text is escaped because it is placed inside markup, where a character such as <
    // would otherwise be read as a tag.
    return tr("setting_server_item_header_burden") + "<font color='#ff0000'>" +
           escapeMarkup(trAtOrUnknown("setting_server_item_header_burden_states", fullness)) + "</font>";
}

void ServerSelectItem::bind() {
    onTap("imageview_bg", [this] {
        // The flag is read at tap time, so the row of the current server ignores taps instead of
        // dropping the connection to log on again.
        if (!current_) changeServer(server_);
    });
}

void ServerSelectItem::prepareShow(const ServerItem& server, bool isCurrent) {
    server_ = server;
    current_ = isCurrent;
    setText("imageview_bg/text_language", tr("setting_server_item_header_language") + " " + server.language);
    setText("imageview_bg/text_create_time", tr("setting_server_item_header_createtime") + " " + server.dateString);
    setText("imageview_bg/text_server_name", server.name);
    setText("imageview_bg/text_burden", burdenText(server.fullness));
    const RowLook& look = isCurrent ? kCurrentLook : kOtherLook;
    setImage("imageview_bg", look.background);
    setImage("imageview_bg/imageview_icon_bg", look.icon);
    setShown("imageview_bg/panel_with_account", server.hasRecord);
    setShown("imageview_bg/imageview_new_server", server.status == kNewServer);
}

SelectServerDialog::SelectServerDialog()
    : SelectServerDialog("KarthaneUI/game_main_ui_setting_dialog_servers_dialog.json", kBesideBottomBar, false) {}

// Both variants go through here and share one DialogType; they differ in layout, offset and mask.
SelectServerDialog::SelectServerDialog(const char* layout, float offset, bool masked)
    : SettingPage(DialogType::SelectServerDialog, layout,
                  {.background = kDark, .title = "setting_server_dialog_title", .offset = offset},
                  {.needsMask = masked}) {}

void SelectServerDialog::bind() {
    SettingPage::bind();
    list_ = child<DynamicAnimateVListView>("panel_listview/list");
    currentPanel_ = child("pnl_current_server");
    listen<LogicTriggerEvent::ServerListTimedOut>([this](const std::string&, const std::string&) { prepareShow(); });
}

void SelectServerDialog::prepareShow() {
    // Set before either request, since onPage compares every received server with it.
    lastServerId_ = AccountManager::getInstance().getLastServerLogined().serverId;
    NetHttpManager::getInstance().getServerByIdOld(StringUtil::toInt(lastServerId_));
    // The list request below has its own wait, so this one runs without the busy state.
    await<Http::GetServerByIdResponse>(
        [this](const Http::GetServerByIdResponse& reply) { initCurrentServerItem(reply.server); }, {.busy = false});
    loadCurrentPage();
}

void SelectServerDialog::loadCurrentPage() {
    const auto page = paging_.next();
    if (!page) return;
    const settings::ListBinding binding = settings::listBindingOf(playerStore().accountBinding);
    NetHttpManager& http = NetHttpManager::getInstance();
    // Without a bound account name the list is asked for without an account.
    if (binding.name.empty()) {
        http.getServerListOld(*page, settings::kServersPerPage);
    } else {
        http.getServerListOld(binding.name, binding.passType, *page, settings::kServersPerPage);
    }
    await<Http::GetServerListOldResponse>([this](const Http::GetServerListOldResponse& reply) { onPage(reply.list); },
                                          {.onFailure = [this] { paging_.failed(); }});
}

void SelectServerDialog::onPage(const std::vector<ServerItem>& page) {
    // Reported before setRows, whose row callback can call loadCurrentPage and needs paging_ to
    // know of this page.
    paging_.received(page.size());
    for (const ServerItem& server : page) {
        // The current server goes to the panel and not into servers_, so a page of 20 that
        // contains it adds 19 rows. The row callback can therefore pass false for isCurrent.
        if (server.serverId == lastServerId_) {
            initCurrentServerItem(server);
        } else {
            servers_.push_back(server);
        }
    }
    list_->setRows<ServerSelectItem>(servers_.size(), [this](ServerSelectItem& row, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= servers_.size()) return;
        row.prepareShow(servers_[index], false);
        // The last row asks for more when it is filled, so pages load as the player reaches the
        // end; next() decides whether a request goes out.
        if (static_cast<std::size_t>(index) + 1 == servers_.size()) loadCurrentPage();
    });
}

// Called once for the reply by id and again if a page contains the same server, so the earlier row
// is removed first and the panel holds one at most. If the new row can't be created, the panel
// stays empty and currentServer() gives null.
void SelectServerDialog::initCurrentServerItem(const ServerItem& server) {
    currentPanel_->removeChildByTag(kCurrentRowTag);
    auto* row = create<ServerSelectItem>();
    if (!row) return;
    row->setTag(kCurrentRowTag);
    row->prepareShow(server, true);
    currentPanel_->addChild(row, 0);
}

// Null until a reply has filled the panel. Don't keep the pointer: the next initCurrentServerItem
// removes the row it was read from.
const ServerItem* SelectServerDialog::currentServer() const {
    const auto* row = dynamic_cast<const ServerSelectItem*>(currentPanel_->childByTag(kCurrentRowTag));
    return row ? &row->server() : nullptr;
}

SelectServerFullDialog::SelectServerFullDialog()
    : SelectServerDialog("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_full.json", 0, true) {}
