/*
 * Lets the player browse game servers by season and group and move to another one. Opening the
 * dialog loads a general list, which also brings the current and recent servers; a season tab then
 * loads that season's groups with the first page of one of them, and a group button reloads only
 * the servers. Every path ends in addPage, which appends to servers_ and lets the last row ask for
 * the next page. paging_ is shared by all three requests: next() must yield a page before one goes
 * out, and the reply or the failure is reported back to it. Taps on rows and recent buttons end in
 * changeServer.
 */
#include "features/player/settings/GroupedServerDialogs.h"

#include <fmt/format.h>

#include "app/AccountManager.h"
#include "app/events/App.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "features/player/settings/ServerDialogs.h"
#include "net/NetHttpManager.h"
#include "protocol/Http.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr int kNewServer = 1;
constexpr float kBesideBottomBar = 220;
constexpr std::size_t kRecentButtons = 2;
constexpr auto kDark = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr auto kGroupSelected = "KarthaneUI/select_server_ui/select_server_season_item_select.png";
constexpr auto kGroupNormal = "KarthaneUI/select_server_ui/select_server_season_item_back.png";

settings::ListBinding accountBinding() {
    return settings::listBindingOf(playerStore().accountBinding);
}

}  // namespace

void ServerGroupItem::bind() {
    // The listener is set after creation, so a tap without one is ignored. group_ is read at tap
    // time and follows the latest prepareShow.
    onTap("btn", [this] {
        if (listener_) listener_(group_);
    });
}

void ServerGroupItem::prepareShow(const GroupItem& group) {
    group_ = group.group;
    child<Button>("btn")->setTitleText(group.groupName);
    child("btn")->setTag(group.group);
}

void ServerGroupItem::setSelected(bool selected) {
    child<Button>("btn")->loadTextures(selected ? kGroupSelected : kGroupNormal, "");
}

void ServerSelectItemNew::bind() {
    // Wired once, but it reads server_ and current_ when tapped, so filling the row with another
    // server needs no new handler.
    onTap("btn_enter", [this] {
        if (!current_) changeServer(server_);
    });
}

void ServerSelectItemNew::prepareShow(const ServerItem& server, bool isCurrent) {
    // The whole record is kept because changeServer needs its address, port and id.
    server_ = server;
    current_ = isCurrent;
    setText("text_create_time", tr("setting_server_item_header_createtime") + " " + server.dateString);
    setText("text_server_name", server.name);
    setText("text_burden", burdenText(server.fullness));
    setUsable("btn_enter", !isCurrent);
    setShown("lbl_current", isCurrent);
    setShown("panel_with_account", server.hasRecord);
    // Without a record the panel is hidden, so whatever an earlier server left in it stays out of
    // sight.
    if (server.hasRecord) {
        setText("panel_with_account/text_account_name", server.userName.empty() ? "---" : server.userName);
        setImage("panel_with_account/imageview_icon", ResourceUtil::getPrestigeRankIcon(server.nobility));
    }
    setShown("imageview_new_server", server.status == kNewServer);
}

SelectServerDialogNew::SelectServerDialogNew()
    : SelectServerDialogNew("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_new.json", kBesideBottomBar, false) {
}

SelectServerDialogNew::SelectServerDialogNew(const char* layout, float offset, bool masked)
    : SettingPage(DialogType::SelectServerDialogNew, layout,
                  {.background = kDark, .title = "setting_server_dialog_title", .offset = offset},
                  {.needsMask = masked}) {}

void SelectServerDialogNew::bind() {
    SettingPage::bind();
    listHost_ = child("panel_listview");
    list_ = child<DynamicAnimateVListView>("panel_listview/list");
    grid_ = child("pnl_season_item");
    for (std::size_t i = 0; i < kRecentButtons; ++i) {
        const std::string path = fmt::format("pnl_current_server/btn_recent_{}", i + 1);
        // The index is checked at tap time, since recent_ is empty until the first list reply and
        // may hold fewer servers than there are buttons.
        onTap(path, [this, i] {
            if (i < recent_.size()) changeServer(recent_[i]);
        });
    }
    // The layout counts its tabs from 1 and the code from 0: btn_1 is tab 0, and onSeasonClick
    // adds the 1 back for the request.
    for (std::size_t tab = 0; tab < seasons_.size(); ++tab) {
        const std::string path = fmt::format("img_season_back/btn_{}", tab + 1);
        seasons_[tab] = child(path);
        seasons_[tab]->setTag(static_cast<int>(tab));
        onTap(path, [this, tab] { onSeasonClick(static_cast<int>(tab)); });
    }
    // A timed out list starts over from nothing, because prepareShow clears groups, servers and
    // paging before it asks again.
    listen<LogicTriggerEvent::ServerListTimedOut>([this](const std::string&, const std::string&) { prepareShow(); });
}

void SelectServerDialogNew::prepareShow() {
    lastServerId_ = AccountManager::getInstance().getLastServerLogined().serverId;
    clearItems();
    loadCurrentPage();
}

void SelectServerDialogNew::clearItems() {
    for (ServerGroupItem* button : groupButtons_) button->removeFromParent();
    groupButtons_.clear();
    groups_.clear();
    // groups_ is already empty here, so this shrinks the grid to no rows and gives the list the
    // height that goes with it.
    refreshGroups(0);
    clearServers();
}

// Paging, data and rows are dropped together. Rows left over from the old list could otherwise
// reach the index check against an empty servers_, or ask for a page that belongs to the list
// before.
void SelectServerDialogNew::clearServers() {
    paging_.reset();
    servers_.clear();
    list_->setRows<ServerSelectItemNew>(0, [](ServerSelectItemNew&, int) {});
}

void SelectServerDialogNew::loadCurrentPage() {
    const auto page = paging_.next();
    if (!page) return;
    const settings::ListBinding account = accountBinding();
    const int lastId = StringUtil::toInt(lastServerId_);
    NetHttpManager& http = NetHttpManager::getInstance();
    // An account with no bound name uses the request that leaves the name and pass type out.
    if (account.name.empty()) {
        http.getServerList(*page, settings::kServersPerPage, lastId);
    } else {
        http.getServerList(account.name, account.passType, *page, settings::kServersPerPage, lastId);
    }
    await<Http::GetServerListResponse>(
        [this](const Http::GetServerListResponse& reply) {
            // Only this reply carries the current and recent servers, so the panel above the list
            // is filled here and not on season or group changes. group_ becomes 0, which
            // loadCurrentGroup sends for later pages until a season's reply or a group tap sets
            // another.
            initCurrentServerItem(reply.curServer);
            recent_ = reply.lastLoginServers;
            initRecentServerItem();
            season_ = 0;
            group_ = 0;
            addPage(reply.list);
        },
        {.onFailure = [this] { paging_.failed(); }});
}

void SelectServerDialogNew::loadCurrentGroup() {
    const auto page = paging_.next();
    if (!page) return;
    const settings::ListBinding account = accountBinding();
    NetHttpManager::getInstance().getGroupList(account.name, account.passType, *page, settings::kServersPerPage,
                                               group_);
    await<Http::GetGroupListResponse>(
        [this](const Http::GetGroupListResponse& reply) {
            // The group named by the reply replaces the one asked for, so later pages follow the
            // server's choice.
            group_ = reply.group;
            addPage(reply.list);
        },
        {.onFailure = [this] { paging_.failed(); }});
}

void SelectServerDialogNew::addPage(const std::vector<ServerItem>& page) {
    // Must come before setRows: filling the last row calls loadCurrentGroup, which asks paging_
    // for a page, and this one has to be counted by then.
    paging_.received(page.size());
    servers_.insert(servers_.end(), page.begin(), page.end());
    // setRows takes the total, not the size of the new page: 20 servers held and 20 received make
    // 40 rows, and filling index 39 asks for the next page.
    list_->setRows<ServerSelectItemNew>(servers_.size(), [this](ServerSelectItemNew& row, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= servers_.size()) return;
        row.prepareShow(servers_[index], servers_[index].serverId == lastServerId_);
        if (static_cast<std::size_t>(index) + 1 == servers_.size()) loadCurrentGroup();
    });
}

void SelectServerDialogNew::initCurrentServerItem(const ServerItem& server) {
    std::string label = server.name;
    if (!server.groupName.empty()) label += " (" + server.groupName + ")";
    setText("pnl_current_server/img_cur_back/lbl_current", label);
    setImage("pnl_current_server/img_cur_back/img_season", settings::seasonSmallIcon(server.season));
}

void SelectServerDialogNew::initRecentServerItem() {
    for (std::size_t i = 0; i < kRecentButtons; ++i) {
        auto* button = child<Button>(fmt::format("pnl_current_server/btn_recent_{}", i + 1));
        const bool known = i < recent_.size();
        button->setTouchEnabled(known);
        button->setTitleText(known ? recent_[i].name : tr("setting_server_dialog_recent_none"));
    }
}

void SelectServerDialogNew::onSeasonClick(int tab) {
    if (tab == season_) return;
    season_ = tab;
    const Widget* chosen = seasons_.at(static_cast<std::size_t>(tab));
    child("img_season_back/img_cur_select")->setPositionX(chosen->position().x);
    // Has to precede paging_.next() below, since clearServers resets paging_ and would forget the
    // page just taken.
    clearItems();
    const settings::ListBinding account = accountBinding();
    // The season list answers with the first page of its chosen group.
    paging_.next();
    NetHttpManager::getInstance().getSeasonList(account.name, account.passType, 0, settings::kServersPerPage, tab + 1);
    await<Http::GetSeasonListResponse>(
        [this](const Http::GetSeasonListResponse& reply) {
            // groups_ was emptied by clearItems, so this leaves just the new season's groups. The
            // grid is laid out before the servers are added because refreshGroups also sizes the
            // list.
            groups_.insert(groups_.end(), reply.groupList.begin(), reply.groupList.end());
            group_ = reply.group;
            refreshGroups(group_);
            addPage(reply.list);
        },
        {.onFailure = [this] { paging_.failed(); }});
}

void SelectServerDialogNew::refreshGroups(int selected) {
    const settings::GroupGrid grid = settings::groupGrid(groups_.size());
    // The rows hang below the seasons' tabs, however many there are.
    const float top = grid_->position().y + grid_->contentSize().height * (1 - grid_->anchorPoint().y);
    grid_->setContentSize({grid_->contentSize().width, grid.height});
    // Solves for the position that keeps the top edge fixed. With anchor 0.5, height 100 and
    // position 200 the top is 250; a new height of 160 gives 250 - 80 = 170.
    grid_->setPositionY(top - grid.height * (1 - grid_->anchorPoint().y));
    // The list gets the height that the grid leaves it, and must match its host.
    listHost_->setContentSize({listHost_->contentSize().width, grid.listHeight});
    list_->setContentSize(listHost_->contentSize());
    for (ServerGroupItem* button : groupButtons_) button->removeFromParent();
    groupButtons_.clear();
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        auto* button = create<ServerGroupItem>();
        if (!button) return;
        button->prepareShow(groups_[i]);
        const auto column = static_cast<float>(i % settings::GroupGrid::kColumns);
        const auto row = static_cast<float>(i / settings::GroupGrid::kColumns);
        // Buttons fill each row from the left, then go down a row. Heights count upwards, so row 0
        // sits one row height below the grid's top and each later row one further down.
        button->setPosition({column * settings::GroupGrid::kColumnWidth,
                             grid.height - row * settings::GroupGrid::kRowHeight - settings::GroupGrid::kRowHeight});
        button->setSelected(groups_[i].group == selected);
        button->setButtonListener([this](int group) { onGroupClick(group); });
        grid_->addChild(button);
        groupButtons_.push_back(button);
    }
}

// Values of 0 and below are not groups that can be chosen, and a tap on the open group would only
// reload it. group_ has to be set before loadCurrentGroup, which sends it; the group buttons stay
// and only change their look.
void SelectServerDialogNew::onGroupClick(int group) {
    if (group <= 0 || group == group_) return;
    clearServers();
    group_ = group;
    for (ServerGroupItem* button : groupButtons_) button->setSelected(button->getGroupId() == group);
    loadCurrentGroup();
}

// Differs from the base in layout, offset and mask only, and shares its DialogType.
SelectServerFullDialogNew::SelectServerFullDialogNew()
    : SelectServerDialogNew("KarthaneUI/game_main_ui_setting_dialog_servers_dialog_full_new.json", 0, true) {}
