#pragma once

#include "data/Kinds.h"
#include "data/records/Chat.h"
#include "ui/dialog/SlideDialog.h"

class ChannelPanel;
class GroupChatPanel;
class MainChatPrivatePanel;
class TabGroup;
class TabbedPages;

/// The tabs of the chat dialog: the world (the cross-server channel inside that battle), the alliance, private talks
/// and group rooms.
enum class ChatTabIndex { World = 0, Union = 1, Private = 2, Group = 3 };
/// Where the chat dialog opened.
enum class ChatDialogType { MainScreen = 0, CrossBattle = 1 };

/// The chat window, above the bottom bar: one channel under each tab, with the unread counts of the others. It asks
/// for the player's bans as it opens, and hands each new message to the panel on show.
class MainChatDialog : public SlideDialog {
public:
    MainChatDialog();

    void prepareShow(ChatTabIndex tab = ChatTabIndex::World, ChatDialogType type = ChatDialogType::MainScreen);
    void switchToTab(int index);

    ChatTabIndex tab() const;
    /// The panel of the world's, the alliance's or the cross-server channel, when one is on show.
    ChannelPanel* channelPanel() const;
    MainChatPrivatePanel* privatePanel() const;
    GroupChatPanel* groupPanel() const;

    /// Remembers the battle that a row shared: its sharer first, then the battle.
    void setLastBattleId(int sharerUid, int battleId);
    /// Watches the last shared battle while it goes on, else opens the sharer's report of it. The dialog waits for the
    /// answers, so that a row that scrolls away meanwhile loses none.
    void watchLastBattle();

protected:
    void bind() override;

private:
    static ChannelPanel* createChannelPanel(ChatChannelType channel);
    /// A tab's page is in place: what it shows is read, and the chat bar hears of it.
    void onTabShown(ChatTabIndex tab);
    void refreshBadges();
    void passOn(ChatChannelType channel, const MemChatMessageItem& message);
    void openLastBattleReport();

    ChatDialogType type_ = ChatDialogType::MainScreen;
    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    int lastBattleSharer_ = 0;
    int lastBattleId_ = 0;
};
