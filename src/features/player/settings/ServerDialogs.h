#pragma once

#include <string>
#include <vector>

#include "data/records/User.h"
#include "features/player/settings/SettingRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SettingPage.h"

class DynamicAnimateVListView;

/// Closes the connection and goes to the logon scene, which connects to that server and logs in there.
void changeServer(const ServerItem& server);
/// "Load: <font color='#ff0000'>Busy</font>".
std::string burdenText(int fullness);

/// One game server of the list; the one last played on takes no touch.
class ServerSelectItem : public GameWidget {
public:
    ServerSelectItem() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_item_pnl.json") {}

    void prepareShow(const ServerItem& server, bool isCurrent);
    const ServerItem& server() const { return server_; }

protected:
    void bind() override;

private:
    ServerItem server_;
    bool current_ = false;
};

/// The game servers, 30 to a page as the list reaches its end, with the one last played on apart; touching another
/// moves there.
class SelectServerDialog : public SettingPage {
public:
    SelectServerDialog();

    void prepareShow();
    const std::vector<ServerItem>& servers() const { return servers_; }
    const ServerItem* currentServer() const;

protected:
    /// The full-screen form, from the logon scene.
    SelectServerDialog(const char* layout, float offset, bool masked);
    void bind() override;

private:
    void loadCurrentPage();
    void onPage(const std::vector<ServerItem>& page);
    void initCurrentServerItem(const ServerItem& server);

    DynamicAnimateVListView* list_ = nullptr;
    engine::Widget* currentPanel_ = nullptr;
    std::vector<ServerItem> servers_;
    std::string lastServerId_;
    settings::ServerPaging paging_;
};

/// The server list over the whole screen, with the dimming mask.
class SelectServerFullDialog : public SelectServerDialog {
public:
    SelectServerFullDialog();
};
