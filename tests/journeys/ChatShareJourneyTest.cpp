#include "app/Subscriber.h"
#include "data/DataManager.h"
#include "data/GroupChatManager.h"
#include "data/PacketGoodsManager.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/group/GroupChatPanel.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "protocol/Event.h"
#include "sandbox/game/GroupChat.h"
#include "sandbox/game/Realm.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"

namespace {

using sandbox::parts::chat::Line;
using sandbox::parts::chat::Room;

class ChatShareJourneyTest : public CityJourneyTest {
protected:
    void openChatOn(const char* tab) {
        game.tap("MainChatBar/btn_chat");
        game.wait("MainChatDialog");
        game.tap(std::string("MainChatDialog/text=") + tab);
        game.sleep(1);
    }
    /// The share lines that the sandbox keeps, as "type/channel/target".
    std::vector<std::string> shares() {
        std::vector<std::string> kept;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const Line& line : realm.parts.chat.lines) {
                if (line.shareType != 0 && line.userName == "Edmund") {
                    kept.push_back(std::to_string(line.shareType) + "/" +
                                   std::to_string(static_cast<int>(line.channel)) + "/" + line.targetName);
                }
            }
        });
        return kept;
    }
    Room roomNamed(const std::string& name) {
        Room found;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const Room& room : realm.parts.chat.rooms) {
                if (room.name == name) found = room;
            }
        });
        return found;
    }
};

TEST_F(ChatShareJourneyTest, AReportGoesToTheWorldTheAllianceAndALord) {
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.waitUntil("the battle's report",
                   [&] { return game.find<MainMailDialog>("MainMailDialog").list().getDataCount() == 1; });
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("ReportDetailDialog");
    for (const char* target : {"chk_global", "chk_union", "chk_person"}) {
        game.tap("ReportDetailDialog/btn_share");
        game.wait("MainChatShareDialog");
        game.fill("MainChatShareDialog/pnl_extra_size/edit", "We held the river & the ford");
        game.tap(std::string("MainChatShareDialog/") + target);
        game.tap("MainChatShareDialog/btn_send");
        game.waitGone("MainChatShareDialog");
    }
    game.wait("ChatSharePrivateDialog");
    game.tap("ChatSharePrivateDialog/btn_send");
    game.sleep(1);
    EXPECT_TRUE(game.isShown("ChatSharePrivateDialog")) << "nobody named yet";
    game.fill("ChatSharePrivateDialog/panel_target_input/edit", "Sibyl");
    game.tap("ChatSharePrivateDialog/btn_send");
    game.waitGone("ChatSharePrivateDialog");
    EXPECT_THAT(shares(), testing::ElementsAre("1/0/", "1/1/", "1/2/Sibyl"));
}

TEST_F(ChatShareJourneyTest, ARedPacketFromThePickerIsOpenedByOthersUntilNoneIsLeft) {
    openChatOn("World");
    game.tap("MainChatDialog/btn_choose_emoji");
    game.tap("MainChatDialog/btn_packet");
    game.tap("MainChatDialog/ChatSharePacketItem");
    game.wait("MainSharePacketDialog");
    game.tap("MainSharePacketDialog/btn_send");
    game.waitGone("MainSharePacketDialog");
    ASSERT_THAT(shares(), testing::ElementsAre("10/0/"));

    std::string chatId;
    game.sandbox().withRealm(
        [&](sandbox::Realm& realm) { chatId = std::to_string(realm.parts.chat.packets.back().lineId); });
    for (const char* bot : {"Godric", "Sibyl", "Isolde", "Hrothgar", "Wynn", "Morwen"}) game.sandbox().botTurn(bot);
    const auto info = ask(game, VTProtocol::Event::GetPacketInfoRequest{.chatId = chatId});
    EXPECT_EQ(info.packetInfo.receivedUsers.size(), 5u);
    EXPECT_EQ(info.packetInfo.fromName, "Edmund");

    // Too late: the packet's id is kept, so the row asks no more.
    sendRequest(VTProtocol::Event::ReceivePacketRequest{.chatId = chatId});
    game.waitUntil("the refusal", [&] { return PacketGoodsManager::getInstance().isReceived(chatId); });
}

TEST_F(ChatShareJourneyTest, APlayersRoomIsMadeTalkedInAndManagedAndGoesWhenDeleted) {
    openChatOn("Groups");
    game.tap("GroupChatPanel/pnl_header/btn_back");
    game.fill("GroupCreateDialog/pnl_name/edit", "Riverside");
    game.tap("GroupCreateDialog/btn_send");
    game.waitGone("GroupCreateDialog");
    game.wait("GroupChatPanel/GroupChatItem/text=Riverside (ID: 2)");

    game.fill("GroupChatPanel/pnl_input_back/edit", "Watch");
    game.tap("GroupChatPanel/btn_search_back");
    game.wait("GroupChatPanel/GroupChatSearchItem/text=The Valley Watch (ID: 1)");
    game.tap("GroupChatPanel/btn_clear");

    // Lines of another room raise its count alone.
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        sandbox::sayInRoom(realm, *realm.findByName("Wynn"), 1, "Riders on the east road!");
    });
    game.waitUntil("the count", [] { return GroupChatManager::getInstance().getUnread(1) == 1; });
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(2), 0);

    game.tap("GroupChatPanel/GroupChatItem/text=Riverside (ID: 2)");
    game.wait("GroupChatRoomContent");
    game.fill("GroupChatRoomContent/ChatMessageInputPanel/edit", "First to the ford");
    game.tap("GroupChatRoomContent/ChatMessageInputPanel/btn_send");
    game.waitUntil("the line", [&] { return roomNamed("Riverside").lines.size() == 1; });

    game.tap("GroupChatRoomContent/btn_manage");
    game.wait("GroupChatManageDialog/GroupChatMemberItem/text=Edmund");
    game.tap("GroupChatManageDialog/chk_free_join");
    game.waitUntil("the setting", [&] { return roomNamed("Riverside").freeJoin == 0; });
    game.tap("GroupChatManageDialog/btn_add");
    game.tap("SelectMailTargetsDialog/text=Sibyl");
    game.wait("GroupChatManageDialog/GroupChatMemberItem/text=Sibyl");
    EXPECT_EQ(roomNamed("Riverside").members.size(), 2u);
    game.tap("GroupChatManageDialog/GroupChatMemberItem/btn_del");
    game.waitUntil("Sibyl put out", [&] { return roomNamed("Riverside").members.size() == 1; });
    game.back();
    game.waitGone("GroupChatManageDialog");
    game.tap("GroupChatRoomContent/btn_back");

    // The watch's maker ends it while the player reads it.
    game.tap("GroupChatPanel/GroupChatItem/text=The Valley Watch (ID: 1)");
    game.wait("GroupChatRoomContent");
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(1), 0);
    game.sandbox().withRealm([](sandbox::Realm& realm) { sandbox::quitRoom(realm, *realm.findByName("Isolde"), 1); });
    game.waitGone("GroupChatRoomContent");
    EXPECT_FALSE(game.isShown("GroupChatPanel/GroupChatItem/text=The Valley Watch (ID: 1)"));
    EXPECT_EQ(GroupChatManager::getInstance().currentOpenRoom, 0);
}

TEST_F(ChatShareJourneyTest, AnEmotionFromThePickerGoesOutAsItsName) {
    openChatOn("World");
    game.tap("MainChatDialog/btn_choose_emoji");
    game.tap("MainChatDialog/btn_emotion");
    game.tap("MainChatDialog/EmotionItem");
    game.waitUntil("the emotion", [&] {
        bool said = false;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const Line& line : realm.parts.chat.lines) said = said || line.text.starts_with("[emoji_");
        });
        return said;
    });
}

}  // namespace
