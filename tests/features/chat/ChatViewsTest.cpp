#include "app/settings/Settings.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatMessageInputPanel.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/ChatRules.h"
#include "features/chat/MainChatBar.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "features/chat/private/PrivateChatDialog.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "routes/Chat.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

constexpr auto kSend = "img_back/btn_send";

/// The player Aldric of the first alliance, "TWR", with the chat dialog to open.
class ChatViewsTest : public HandlerTest {
protected:
    ChatViewsTest() {
        data().user.unionId = 1;
        data().unionInfo.tag = "TWR";
    }

    static MemChatMessageItem line(const std::string& name, const std::string& text, int unionId = 2) {
        MemChatMessageItem message{.chatMessage = text,
                                   .chatTime = static_cast<int>(serverSeconds()),
                                   .userName = name,
                                   .id = name + text,
                                   .uid = 50,
                                   .unionId = unionId};
        message.sendSuccess = true;
        return message;
    }

    MainChatDialog* openChat(ChatTabIndex tab) {
        auto* dialog = openDialog<MainChatDialog>(tab);
        advance(0.6f);
        return dialog;
    }
    static ChatDialogBase* panelOf(MainChatDialog* dialog) { return dialog->channelPanel(); }

    void send(ChatMessageInputPanel* input, const std::string& text) {
        input->find<EditText>("img_back/pnl_input_size/edit")->setText(text);
        tapOn(input, kSend);
    }
    /// The next send comes in a second of its own.
    static void waitASecond() {
        constexpr int kLater = 2;
        ServerClock::getInstance().calibrateTimeOffset(serverSeconds() + kLater, serverSeconds() + kLater);
    }
    static std::vector<std::string> texts(const ChatMessageListView& list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list.count(); ++i) shown.push_back(list.entry(i).message.chatMessage);
        return shown;
    }
};

TEST_F(ChatViewsTest, AChannelOpensOnItsNewestTwelveAndEachPullAddsSixOlder) {
    for (int i = 0; i < 30; ++i) data().globalChat.messages.push_back(line("Bea", std::to_string(i)));
    data().globalChat.unreadCount = 30;
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    ASSERT_TRUE(world);
    EXPECT_EQ(world->list()->count(), 12);
    EXPECT_EQ(world->list()->entry(0).message.chatMessage, "18");
    EXPECT_EQ(data().globalChat.unreadCount, 0);
    for (const int shown : {18, 24, 30, 30}) {
        world->pullOlder();
        EXPECT_EQ(world->list()->count(), shown);
    }
    EXPECT_EQ(world->list()->entry(0).message.chatMessage, "0");
}

TEST_F(ChatViewsTest, OlderRowsComeInAboveWithoutMovingTheNewest) {
    for (int i = 0; i < 30; ++i) data().globalChat.messages.push_back(line("Bea", std::to_string(i)));
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    const auto newestAt = [&] {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(world->list()->count() - 1);
        return row ? row->convertToWorldSpace({0, 0}).y : -1.f;
    };
    const float before = newestAt();
    ASSERT_GT(before, 0);
    world->pullOlder();
    advance(1);
    EXPECT_FLOAT_EQ(newestAt(), before);
}

TEST_F(ChatViewsTest, AnOwnMessageWaitsForTheEchoOfItsTextAndGoesOutOnceASecond) {
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    forget();
    send(world->input(), "a ]]> b ]]>");
    EXPECT_THAT(requests, ElementsAre("Chat/GlobalChat"));
    EXPECT_EQ(lastRequest["message"], "a ] ]> b ] ]>");
    send(world->input(), "too soon");
    EXPECT_THAT(requests, SizeIs(1));
    ASSERT_EQ(world->list()->count(), 1);
    EXPECT_FALSE(world->list()->entry(0).message.sendSuccess);

    // A refused message is never echoed: another text of the player's confirms nothing.
    receive("Chat/GlobalChat", R"({"userName": "Aldric", "chatMessage": "other", "id": "8"})");
    EXPECT_FALSE(world->list()->entry(0).message.sendSuccess);
    receive("Chat/GlobalChat", R"({"userName": "Aldric", "chatMessage": "a ] ]> b ] ]>", "id": "9"})");
    EXPECT_TRUE(world->list()->entry(0).message.sendSuccess);
    EXPECT_EQ(world->list()->entry(0).message.id, "9");

    waitASecond();
    receive("Chat/GlobalChat", R"({"userName": "Bea", "chatMessage": "<b>hi</b>"})");
    send(world->input(), "again");
    EXPECT_THAT(texts(*world->list()), ElementsAre("a ] ]> b ] ]>", "<b>hi</b>", "again"));
}

TEST_F(ChatViewsTest, ARowShowsTheTextAsWrittenAndASystemNoticeItsMessage) {
    MemChatMessageItem notice = line("System", "The realm rests at midnight.");
    notice.shareType = chat::kSystemShare;
    data().globalChat.messages = {line("Mal", "<font color='red'>bold</font>"), notice};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(i);
        ASSERT_TRUE(row);
        shown.push_back(row->find<engine::Label>("img_back/lbl_content")->text());
    }
    EXPECT_THAT(shown,
                ElementsAre("&lt;font color=&apos;red&apos;&gt;bold&lt;/font&gt;", "The realm rests at midnight."));
}

TEST_F(ChatViewsTest, ABanOrNoAllianceKeepsTheMessageHome) {
    data().forbidInfo.public1 = 1;
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    forget();
    send(world->input(), "hello");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_forbidden_msg")));
    EXPECT_THAT(requests, IsEmpty());
    view().removeAllDialogs();

    data().user.unionId = 0;
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    forget();
    send(alliance->input(), "anyone?");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_nounion_toast_msg")));
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(alliance->list()->count(), 0);
}

TEST_F(ChatViewsTest, RowsOutliveTheChannelThatTheAllianceTakesAway) {
    for (const char* text : {"one", "two", "three"}) data().unionChat.messages.push_back(line("Isolde", text, 1));
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    data().clearUnionChatItems();
    advance(1);
    EXPECT_THAT(texts(*alliance->list()), ElementsAre("one", "two", "three"));
}

TEST_F(ChatViewsTest, AnUnsentTextWaitsInItsChannel) {
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    world->input()->find<EditText>("img_back/pnl_input_size/edit")->setText("half a thought");
    view().removeAllDialogs();
    advance(1);
    EXPECT_EQ(panelOf(openChat(ChatTabIndex::World))->input()->text(), "half a thought");
    view().removeAllDialogs();
    advance(1);
    EXPECT_EQ(panelOf(openChat(ChatTabIndex::Union))->input()->text(), "");
}

TEST_F(ChatViewsTest, ThePrivateTabListsPartnersAndTalksWithOne) {
    data().addPrivateChatItem(line("Bea", "hello"));
    MemChatMessageItem refused = chat::createMyMessage("never echoed", ChatChannelType::Private, "Ghost");
    data().addPrivateChatItem(refused);
    MainChatPrivatePanel* tab = openChat(ChatTabIndex::Private)->privatePanel();
    ASSERT_TRUE(tab);
    EXPECT_THAT(tab->partners(), ElementsAre("Bea"));
    EXPECT_FALSE(data().getPrivateChatListByName("Ghost"));

    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "hi", "id": "c1"})");
    EXPECT_THAT(tab->partners(), ElementsAre("Bea", "Cid"));
    EXPECT_EQ(data().getUnreadNumberByName("Cid"), 1);

    tab->openTalk("Cid");
    PrivateChatDialog* talk = tab->conversation();
    ASSERT_TRUE(talk);
    EXPECT_EQ(data().getUnreadNumberByName("Cid"), 0);
    receive("Chat/PrivateChat", R"({"userName": "Bea", "targetName": "Aldric", "chatMessage": "not here"})");
    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "and again"})");
    EXPECT_THAT(texts(*talk->list()), ElementsAre("hi", "and again"));
    forget();
    send(talk->input(), "Well met");
    EXPECT_THAT(requests, ElementsAre("Chat/PrivateChat"));
    EXPECT_EQ(lastRequest["targetName"], "Cid");
    EXPECT_EQ(data().getPrivateChatListByName("Cid")->back().chatMessage, "Well met");
}

TEST_F(ChatViewsTest, TheWritingDialogClosesOnTheEchoOfItsOwnMessage) {
    auto* dialog = openDialog<PrivateChatSendDialog>(std::string());
    advance(0.6f);
    forget();
    tapOn(dialog, kSend);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_chat_insert_name")));
    dialog->find<EditText>("img_back/img_name_back/pnl_name/edit")->setText("Bea");
    dialog->find<EditText>("img_back/img_message_back/pnl_msg_size/edit")->setText("A word, friend");
    tapOn(dialog, kSend);
    EXPECT_THAT(requests, ElementsAre("Chat/PrivateChat"));
    EXPECT_FALSE(dialog->find<engine::Widget>(kSend)->isTouchEnabled());

    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "meanwhile"})");
    advance(0.6f);
    EXPECT_TRUE(view().getDialog<PrivateChatSendDialog>());
    receive("Chat/PrivateChat", R"({"userName": "Aldric", "targetName": "Bea", "chatMessage": "A word, friend"})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog<PrivateChatSendDialog>());
}

TEST_F(ChatViewsTest, TheBarEscapesWhatPlayersWriteAndMarksTheChannelsWithNews) {
    Settings::kChatBarChannel.set(1);
    data().globalChat.messages = {line("Bea", "\n  first\nline"), line("Isolde", "ours", 1)};
    auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
    view().getCurrentSubScene()->getUILayer()->addChild(bar);
    EXPECT_EQ(bar->channel(), MainChatBar::Slot::Union);
    const auto& world = bar->lines(MainChatBar::Slot::World);
    EXPECT_EQ(world[0], "<font color='#cca87a'>Bea</font>: first line");
    EXPECT_EQ(world[1], "<font color='#93e3f7'>Isolde</font>: ours");

    receive("Chat/GlobalChat", R"({"userName": "Mal", "chatMessage": "<b a='1'>]]>&</b>"})");
    EXPECT_EQ(bar->lines(MainChatBar::Slot::World)[1],
              "<font color='#cca87a'>Mal</font>: &lt;b a=&apos;1&apos;&gt;]]&gt;&amp;&lt;/b&gt;");
    EXPECT_TRUE(bar->hasNews(MainChatBar::Slot::World));
    EXPECT_FALSE(bar->hasNews(MainChatBar::Slot::Union));

    for (const int expected : {2, 0}) {
        tapOn(bar, "btn_switch_channel");
        EXPECT_EQ(Settings::kChatBarChannel.get(), expected);
    }
    EXPECT_FALSE(bar->hasNews(MainChatBar::Slot::World));
}

}  // namespace
