/*
 * Drives the chat's group tab with canned server replies and pushes, then checks the rooms it
 * lists, the requests it sends and what GroupChatManager holds. A test starts from openTab, which
 * opens the dialog, answers its room list with kRooms and forgets the requests made so far. After
 * that, receive plays the server's side and tapOn the player's, while requests and lastRequest
 * show what went out. The manager is one shared instance, so the fixture clears it when a test
 * ends.
 */
#include <fmt/format.h>

#include "app/ChatEmotionManager.h"
#include "data/GroupChatManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatMessageInputPanel.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/group/GroupChatManageDialog.h"
#include "features/chat/group/GroupChatPanel.h"
#include "features/chat/group/GroupChatRoomContent.h"
#include "features/chat/group/GroupCreateDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

// Room 1 was made by somebody else (uid 901) and room 2 by the player (uid 7). The tests use the
// ids and the maxMember of 30 as they stand here.
constexpr auto kRooms = R"({"maxMember": 30, "roomList": [
    {"id": 1, "name": "Watch", "uid": 901, "creator": "Isolde", "memberCount": 4, "freeInvite": 1, "freeJoin": 1},
    {"id": 2, "name": "Mine", "uid": 7, "creator": "Aldric", "memberCount": 2, "freeInvite": 0, "freeJoin": 1}]})";

/// Aldric, uid 7, with the group tab of the chat open on his two rooms.
class GroupChatTest : public HandlerTest {
protected:
    GroupChatTest() {
        // The city loads the emotions' sheet before any of its screens.
        director.spriteFrames().loadSheet(ChatEmotionManager::kSheet);
        // The uid has to match the maker of room 2 in kRooms, and it is what marks a pushed line
        // with uid 7 as the player's own.
        writablePlayer().user.uid = 7;
    }
    // The manager outlives the fixture, so rooms, unread counts or an open room left in it could
    // reach the next test.
    ~GroupChatTest() override { GroupChatManager::getInstance().clear(); }

    GroupChatPanel& openTab() {
        auto* dialog = openDialog<MainChatDialog>(ChatTabIndex::Group);
        advance(0.6f);
        receive("GroupChat/getMyRoomList", kRooms);
        // Opening the tab sends requests of its own. They are dropped here so that a later
        // ElementsAre or IsEmpty sees just what the test itself caused.
        forget();
        return *dialog->groupPanel();
    }
    static std::string message(int id, const std::string& name = "Bea", int uid = 50) {
        return fmt::format(R"({{"id": "{}", "userName": "{}", "uid": {}, "chatMessage": "line {}"}})", id, name, uid,
                           id);
    }
    // The body is pasted in as a JSON object without quotes, so it must be valid JSON by itself,
    // as message returns it.
    void push(int roomId, const std::string& body) {
        receive("Notify/Notify", fmt::format(R"({{"notifyType": 1800, "roomId": {}, "msgObject": {}}})", roomId, body));
    }
};

TEST_F(GroupChatTest, TheTabListsTheRoomsOnceAndAGonePushClosesTheOpenOne) {
    GroupChatPanel& panel = openTab();
    ASSERT_EQ(panel.rooms().size(), 2u);
    EXPECT_EQ(GroupChatManager::getInstance().maxMemberCount, 30);

    // Room 2 is in the list already and changes nothing. Room 3 is new and goes to the front, so
    // the two rooms become three.
    receive("Notify/Notify", R"({"notifyType": 2101, "room": {"id": 2, "name": "Mine"}})");
    receive("Notify/Notify", R"({"notifyType": 2101, "room": {"id": 3, "name": "New"}})");
    ASSERT_EQ(panel.rooms().size(), 3u) << "a room listed already is not added again";
    EXPECT_EQ(panel.rooms().front().id, 3);

    panel.openRoom(1);
    ASSERT_TRUE(panel.openedRoom());
    EXPECT_EQ(GroupChatManager::getInstance().currentOpenRoom, 1);
    EXPECT_THAT(requests, ElementsAre("GroupChat/enterRoom"));
    // The members' dialog of the same room stands open with an empty lookup and an empty callback.
    // It is here to be closed by the removal further down.
    openDialog<GroupChatManageDialog>(1, RoomLookup{}, std::function<void()>{});
    advance(0.6f);

    // Removal from the open room closes it and its members, even after the list was rebuilt under them.
    receive("Notify/Notify", R"({"notifyType": 2101, "room": {"id": 4, "name": "Another"}})");
    // Forgetting after the list was rebuilt and before the removal ties the leaveRoom request
    // below to the removal push.
    forget();
    receive("Notify/Notify", R"({"notifyType": 2102, "roomId": 1})");
    advance(0.6f);
    EXPECT_FALSE(panel.openedRoom());
    EXPECT_FALSE(view().getDialog<GroupChatManageDialog>());
    EXPECT_EQ(GroupChatManager::getInstance().currentOpenRoom, 0);
    EXPECT_THAT(requests, Contains("GroupChat/leaveRoom"));
    // Three rooms, plus room 4, less room 1, make three again.
    EXPECT_EQ(panel.rooms().size(), 3u);
}

TEST_F(GroupChatTest, LeavingIsAskedFromTheButtonAndTheMarginAroundIt) {
    GroupChatPanel& panel = openTab();
    auto* list = panel.find<RecyclingListView>("pnl_list_back/list");
    ASSERT_NE(list, nullptr);
    advance(0.1f);
    auto* row = list->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    // The margin lies under the button, so it is touched where the button does not reach.
    for (const char* place : {"btn_delete", "pnl_delete"}) {
        auto* target = row->find<engine::Widget>(place);
        ASSERT_NE(target, nullptr) << place;
        // The event is fired on the widget itself, so no hit test decides which of the two
        // overlapping widgets gets it.
        target->fireTouchEvent(engine::TouchEvent::Ended);
        auto* question = view().getDialog<CommonWarningDialog>();
        ASSERT_NE(question, nullptr) << place;
        // The question is taken away unanswered. If it stayed, the second pass could find the
        // first pass's dialog and succeed without a new one.
        view().removeDialog(question);
    }
}

TEST_F(GroupChatTest, ASearchAndANewRoomNeedThreeLetters) {
    GroupChatPanel& panel = openTab();
    auto* key = panel.find<EditText>("img_search_back/img_input_back/pnl_input_back/edit");
    // Two letters bring a toast and no request, while three are enough, so the limit includes
    // three itself.
    key->setText("Wa");
    tapOn(&panel, "img_search_back/btn_search_back");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_group_error_msg_3_letter")));
    EXPECT_THAT(requests, IsEmpty());
    key->setText("Wat");
    tapOn(&panel, "img_search_back/btn_search_back");
    EXPECT_THAT(requests, ElementsAre("GroupChat/searchChatRoom"));
    // The reply moves the panel from the player's rooms to the results, and the clear button moves
    // it back without a further reply.
    receive("GroupChat/searchChatRoom", R"({"roomList": [{"id": 9, "name": "Watchers", "memberCount": 3}]})");
    EXPECT_EQ(panel.state(), GroupPanelState::SearchResults);
    tapOn(&panel, "img_search_back/img_input_back/btn_clear");
    EXPECT_EQ(panel.state(), GroupPanelState::MyRooms);

    forget();
    auto* create = openDialog<GroupCreateDialog>();
    advance(0.6f);
    create->find<EditText>("img_back/img_name_back/pnl_name/edit")->setText("ab");
    tapOn(create, "img_back/btn_send");
    EXPECT_THAT(requests, IsEmpty());
    create->find<EditText>("img_back/img_name_back/pnl_name/edit")->setText("abc");
    tapOn(create, "img_back/btn_send");
    EXPECT_THAT(requests, ElementsAre("GroupChat/createRoom"));
    // The test touches neither option, so a new room is sent with free invitation and free joining
    // both on.
    EXPECT_EQ(lastRequest["freeInvite"], 1);
    EXPECT_EQ(lastRequest["freeJoin"], 1);
    // The reply carries no memberCount, yet the new room must show 1, which is its maker. It also
    // goes to the front of the list.
    receive("GroupChat/createRoom", R"({"room": {"id": 12, "name": "abc", "uid": 7}})");
    ASSERT_EQ(panel.rooms().front().id, 12);
    EXPECT_EQ(panel.rooms().front().memberCount, 1);
}

TEST_F(GroupChatTest, ARoomShowsItsNewestTwelveAndThePlayersLineOnce) {
    GroupChatPanel& panel = openTab();
    panel.openRoom(2);
    GroupChatRoomContent* room = panel.openedRoom();
    ASSERT_TRUE(room);
    std::string cache;
    // Builds ids 1 to 30 in rising order, with a comma before each line but the first, so the
    // pieces form a valid JSON array.
    for (int i = 1; i <= 30; ++i) cache += (i > 1 ? "," : "") + message(i);
    receive("GroupChat/enterRoom", R"({"chatCache": [)" + cache + "]}");
    EXPECT_EQ(room->list()->count(), 12);
    // Twelve of the thirty cached lines are shown at first, and pulling adds six older ones: 12 +
    // 6 = 18. The last message stays number 30.
    room->pullOlder();
    EXPECT_EQ(room->list()->count(), 18);
    EXPECT_EQ(GroupChatManager::getInstance().getLastMessage(2)->id, "30");

    push(2, message(31));
    push(1, message(32));
    EXPECT_EQ(room->list()->count(), 19);
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(2), 0) << "the open room counts nothing";
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(1), 1);

    forget();
    // The text holds "]]>", the mark that ends a CDATA section in XML. The request splits it with
    // a space, while the list and the last message keep what was typed.
    room->input()->find<EditText>("img_back/pnl_input_size/edit")->setText("a ]]> b");
    tapOn(room->input(), "img_back/btn_send");
    EXPECT_THAT(requests, ElementsAre("GroupChat/groupRoomChat"));
    EXPECT_EQ(lastRequest["message"], "a ] ]> b");
    // The line is listed before any reply is received, and already counts as sent. With 20
    // entries, the new one stands at index 19.
    EXPECT_EQ(room->list()->count(), 20);
    EXPECT_TRUE(room->list()->entry(19).message.sendSuccess);
    EXPECT_EQ(room->list()->entry(19).message.chatMessage, "a ]]> b") << "shown as typed, sent made safe";
    EXPECT_EQ(GroupChatManager::getInstance().getLastMessage(2)->chatMessage, "a ]]> b");
    // The echo arrives under an id the list has not seen, 33, but with the player's uid 7, and so
    // it must not become entry 21.
    push(2, message(33, "Aldric", 7));
    EXPECT_EQ(room->list()->count(), 20) << "the player's own line comes back and is not shown twice";
}

TEST_F(GroupChatTest, TheMakerSeesTheSettingsAndAMemberOnlyWhatTheRoomAllows) {
    struct Case {
        int maker;
        int freeInvite;
        bool options;
        bool invite;
    };
    // The maker (7, the player) gets the options and the invite button even with freeInvite 0. For
    // a member of somebody else's room the options are off, and the invite button follows
    // freeInvite.
    for (const Case& c : {Case{7, 0, true, true}, Case{901, 1, false, true}, Case{901, 0, false, false}}) {
        auto* dialog = openDialog<GroupChatManageDialog>(5, RoomLookup{}, std::function<void()>{});
        advance(0.6f);
        receive("GroupChat/getRoomMemberList",
                fmt::format(R"({{"room": {{"id": 5, "uid": {}, "freeInvite": {}}}, "memberList": [
                    {{"uid": 7, "name": "Aldric", "unionName": "Tower", "tag": "TWR"}}, {{"uid": 8, "name": "Bea"}}]}})",
                            c.maker, c.freeInvite));
        EXPECT_EQ(dialog->find<engine::Widget>("img_option_back")->isEnabled(), c.options) << c.maker;
        EXPECT_EQ(dialog->find<engine::Widget>("btn_add")->isEnabled(), c.invite) << c.maker << c.freeInvite;
        EXPECT_EQ(dialog->members().size(), 2u);
        // The invite button's icon stands 10 before its words, the two about the button's middle.
        auto* words = dialog->find<engine::Label>("btn_add/lbl_add");
        auto* icon = dialog->find<engine::Widget>("btn_add/img_add");
        ASSERT_TRUE(words && icon);
        auto* add = dynamic_cast<engine::Widget*>(words->parent());
        ASSERT_NE(add, nullptr);
        // The words are measured from the centre of the label's box by their own width, since the
        // box may be wider than the text.
        const float textLeft = words->boundingBox().center().x - words->textSize().width / 2;
        EXPECT_NEAR(icon->boundingBox().maxX() + 10, textLeft, 0.5f);
        // Children are placed from the button's anchor point, so its middle is 0 for an anchor of
        // 0.5 and half the width for an anchor of 0.
        const float middle = (0.5f - add->anchorPoint().x) * add->size().width;
        // The icon's left edge and the words' right edge add up to twice the middle plus the gap
        // of 10. With the middle at 0, an icon that starts at -60 has words that end at 70.
        EXPECT_NEAR(icon->boundingBox().minX() + textLeft + words->textSize().width, 2 * middle + 10, 0.5f);
        dialog->instantHideDialog();
        advance(0.1f);
    }
}

}  // namespace
