#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records/User.h"
#include "features/player/settings/SettingRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/SettingPage.h"

class DynamicAnimateVListView;

/// A group of servers to show, in the grid above the grouped list.
class ServerGroupItem : public GameWidget {
public:
    ServerGroupItem() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_season_item.json") {}

    void prepareShow(const GroupItem& group);
    void setSelected(bool selected);
    int getGroupId() const { return group_; }
    void setButtonListener(std::function<void(int group)> listener) { listener_ = std::move(listener); }

protected:
    void bind() override;

private:
    int group_ = 0;
    std::function<void(int)> listener_;
};

/// One server of the grouped list, with the player's lord there if he has one.
class ServerSelectItemNew : public GameWidget {
public:
    ServerSelectItemNew() : GameWidget("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_item_pnl_new.json") {}

    void prepareShow(const ServerItem& server, bool isCurrent);

protected:
    void bind() override;

private:
    ServerItem server_;
    bool current_ = false;
};

/// The servers by season and group, with the two played last as shortcuts.
class SelectServerDialogNew : public SettingPage {
public:
    SelectServerDialogNew();

    void prepareShow();
    const std::vector<ServerItem>& servers() const { return servers_; }
    const std::vector<GroupItem>& groups() const { return groups_; }
    int selectedGroup() const { return group_; }

protected:
    SelectServerDialogNew(const char* layout, float offset, bool masked);
    void bind() override;

private:
    void clearItems();
    void clearServers();
    void loadCurrentPage();
    void loadCurrentGroup();
    void addPage(const std::vector<ServerItem>& page);
    void refreshGroups(int selected);
    void initCurrentServerItem(const ServerItem& server);
    void initRecentServerItem();
    void onSeasonClick(int tab);
    void onGroupClick(int group);

    DynamicAnimateVListView* list_ = nullptr;
    engine::Widget* listHost_ = nullptr;
    engine::Widget* grid_ = nullptr;
    std::array<engine::Widget*, 4> seasons_{};
    std::vector<ServerItem> recent_;
    std::vector<ServerItem> servers_;
    std::vector<GroupItem> groups_;
    std::vector<ServerGroupItem*> groupButtons_;
    std::string lastServerId_;
    int group_ = 0;
    int season_ = -1;
    settings::ServerPaging paging_;
};

/// The grouped list over the whole screen, with the dimming mask.
class SelectServerFullDialogNew : public SelectServerDialogNew {
public:
    SelectServerFullDialogNew();
};
