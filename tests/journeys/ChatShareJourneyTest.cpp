/*
 * Shares things through the chat and by mail, such as battle reports, flowers, packets and calls
 * for troops, and follows player-made rooms from their making to their end. The player acts
 * through the screen, while bots act directly in the sandbox's realm, either by a turn of their
 * own or by a call made in their name. The helpers turn the realm's records into short strings,
 * names and counts that can be compared at once. A step that relies on a line or a packet waits
 * until the realm or the client has it.
 */
#include "app/Subscriber.h"
#include "data/GroupChatManager.h"
#include "data/PacketGoodsManager.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/group/GroupChatPanel.h"
#include "features/chat/share/ChatSharePrivateDialog.h"
#include "features/chat/share/MainChatShareDialog.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "journeys/ChatTouches.h"
#include "journeys/CityTouches.h"
#include "protocol/Event.h"
#include "routes/Chat.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/GroupChat.h"
#include "sandbox/game/Realm.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

using sandbox::parts::chat::Line;
using sandbox::parts::chat::Room;

// Holds the helpers that read shares, packets and rooms out of the realm. They return copies, so a
// test has to call them again to see a later state.
class ChatShareJourneyTest : public CityJourneyTest {
protected:
    // The tab is found by the words it shows, such as "World" or "Alliance", and not by the name
    // of a node.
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
                // Keeps the player's own shares and leaves out plain lines, whose type is 0, and
                // the shares of bots. A report sent to Sibyl in private reads "1/2/Sibyl": type 1,
                // channel 2 and the target's name, which is empty for the open channels.
                if (line.shareType != 0 && line.userName == "Edmund") {
                    kept.push_back(std::to_string(line.shareType) + "/" +
                                   std::to_string(static_cast<int>(line.channel)) + "/" + line.targetName);
                }
            }
        });
        return kept;
    }
    static std::size_t shownCount(std::string_view query) {
        // A new snapshot at each call, so the count can be polled while rows are still being
        // added.
        const Screen screen;
        return screen.findAll(query).size();
    }
    /// A bot shares a packet of gold in the world; its line's id.
    int botSharesPacket(const char* bot) {
        constexpr int kGoldPacket = 200;
        int lineId = 0;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            sandbox::Player& sharer = *realm.findByName(bot);
            // The bot gets one packet before it shares one, so the helper works whatever the bot
            // held before.
            ++sharer.goods[kGoldPacket];
            lineId = sandbox::sharePacket(realm, sharer, sandbox::parts::chat::Channel::World, kGoldPacket,
                                          "Luck to the quick!")
                         .id;
        });
        // Gives the line time to reach the client, so that a tap on the newest row right after
        // this call meets this packet.
        game.sleep(1);
        return lineId;
    }
    // The names in the order in which the realm recorded the openings. The result is empty both
    // for a packet that nobody opened and for an id that has no packet.
    std::vector<std::string> openersOf(int lineId) {
        std::vector<std::string> names;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& packet : realm.parts.chat.packets) {
                if (packet.lineId != lineId) continue;
                for (const auto& opened : packet.opened) names.push_back(opened.name);
            }
        });
        return names;
    }
    void closePacketDetail() {
        game.tap("MainPacketDetailDialog/btn_close");
        game.waitGone("MainPacketDetailDialog");
    }
    // Gives a copy of the room as it is now, or an empty room if there is none of that name. A
    // check for one line or two members therefore fails, as it should, when the room is missing.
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
    // The report's dialog stays open below, so each round starts again from its share button. The
    // lord comes last on purpose: this choice leads on to a further dialog that asks for a name,
    // and that would stand in the way of another round.
    for (const char* target : {"chk_global", "chk_union", "chk_person"}) {
        game.tap("ReportDetailDialog/btn_share");
        game.wait("MainChatShareDialog");
        game.fill("MainChatShareDialog/pnl_extra_size/edit", "We held the river & the ford");
        game.tap(std::string("MainChatShareDialog/") + target);
        game.tap("MainChatShareDialog/btn_send");
        game.waitGone("MainChatShareDialog");
    }
    game.wait("ChatSharePrivateDialog");
    // Sent without a name at first: the dialog must stay, and the list of shares below shows that
    // no fourth share went out.
    game.tap("ChatSharePrivateDialog/btn_send");
    game.sleep(1);
    EXPECT_TRUE(game.isShown("ChatSharePrivateDialog")) << "nobody named yet";
    game.fill("ChatSharePrivateDialog/panel_target_input/edit", "Sibyl");
    game.tap("ChatSharePrivateDialog/btn_send");
    game.waitGone("ChatSharePrivateDialog");
    EXPECT_THAT(shares(), testing::ElementsAre("1/0/", "1/1/", "1/2/Sibyl"));

    // The world's row names the report by its title.
    ViewController::getInstance().removeAllDialogs();
    game.waitGone("ReportDetailDialog");
    openChatOn("World");
    game.wait("MainChatDialog/ChatMessagePanel/lbl_content");
    bool titled = false;
    const Screen screen;
    for (const Screen::Item* item : screen.findAll("MainChatDialog/ChatMessagePanel/lbl_content")) {
        // With an empty name put in, the translated text yields just its opening words, so the
        // check holds in whatever language is set. The second half rules out a row whose title
        // could not be found.
        titled = titled || (item->text && item->text->starts_with(tr("chat_share_detail_report", "")) &&
                            item->text->find("Unknown") == std::string::npos);
    }
    EXPECT_TRUE(titled);
}

TEST_F(ChatShareJourneyTest, AReportGoesByMailUnderATitleOfItsOwn) {
    int reportId = 0;
    // The report's id is taken from the realm, and the dialog is opened on it directly, without
    // the way through the mail list.
    game.sandbox().withRealm(
        [&](sandbox::Realm& realm) { reportId = realm.findByName("Edmund")->parts.battle.battles.front().reportId; });
    openDialog<ChatSharePrivateDialog>(ShareTarget::Mail, ChatShareType::Report, reportId,
                                       std::string("We held the river"));
    game.fill("ChatSharePrivateDialog/panel_target_input/edit", "Sibyl");
    game.fill("ChatSharePrivateDialog/panel_title_input/edit", "The ford is ours");
    game.tap("ChatSharePrivateDialog/btn_send");
    game.waitGone("ChatSharePrivateDialog");
    std::vector<std::string> received;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The title is looked for among all her mails, since her inbox may hold others.
        for (const auto& mail : realm.findByName("Sibyl")->parts.chat.inbox) received.push_back(mail.title);
    });
    EXPECT_THAT(received, testing::Contains("The ford is ours"));
}

TEST_F(ChatShareJourneyTest, FlowersReachTheirLordAsAMail) {
    constexpr int kRoses = 401;
    int had = 0;
    // Adds two roses and notes the total after the addition: with none before, `had` is 2 and the
    // check at the end expects 0.
    game.sandbox().withRealm([&](sandbox::Realm& realm) { had = realm.findByName("Edmund")->goods[kRoses] += 2; });
    // The bag's use of the roses is the way in.
    routes::showSendFlowers(MemGood{.name = "Bunch of Roses", .gid = kRoses, .count = 2});
    game.wait("MainSendFlowerToFriendDialog");
    game.fill("MainSendFlowerToFriendDialog/pnl_input_count/edit", "2");
    game.fill("MainSendFlowerToFriendDialog/pnl_input_name/edit", "Sibyl");
    game.fill("MainSendFlowerToFriendDialog/pnl_input/edit", "For the harvest");
    game.tap("MainSendFlowerToFriendDialog/btn_send");
    game.waitGone("MainSendFlowerToFriendDialog");
    std::vector<std::string> received;
    // Starts at -1, so that a count that was never read cannot be taken for an empty bag.
    int left = -1;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (const auto& mail : realm.findByName("Sibyl")->parts.chat.inbox) {
            // Only the player's mails are gathered, which lets the check below ask for exactly
            // one.
            if (mail.fromname == "Edmund") received.push_back(mail.content);
        }
        left = realm.findByName("Edmund")->goods[kRoses];
    });
    EXPECT_THAT(received, testing::ElementsAre("For the harvest"));
    EXPECT_EQ(left, had - 2);
}

TEST_F(ChatShareJourneyTest, ARedPacketFromThePickerIsOpenedByOthersUntilNoneIsLeft) {
    openChatOn("World");
    game.tap("MainChatDialog/btn_choose_emoji");
    game.tap("MainChatDialog/btn_packet");
    game.tap("MainChatDialog/ChatSharePacketItem");
    game.wait("MainSharePacketDialog");
    game.tap("MainSharePacketDialog/btn_send");
    game.waitGone("MainSharePacketDialog");
    // The share must be in the realm before `packets.back()` is read further down, as that call
    // needs at least one packet.
    ASSERT_THAT(shares(), testing::ElementsAre("10/0/"));

    std::string chatId;
    // The newest packet is the one just sent; its line's id, as a string, is what the requests
    // call the chat id.
    game.sandbox().withRealm(
        [&](sandbox::Realm& realm) { chatId = std::to_string(realm.parts.chat.packets.back().lineId); });
    // Six bots take their turn at a packet that has five parts, so one of them comes away with
    // nothing and the list of receivers stops at 5.
    for (const char* bot : {"Godric", "Sibyl", "Isolde", "Hrothgar", "Wynn", "Morwen"}) game.sandbox().botTurn(bot);
    const auto info = ask(game, VTProtocol::Event::GetPacketInfoRequest{.chatId = chatId});
    EXPECT_EQ(info.packetInfo.receivedUsers.size(), 5u);
    EXPECT_EQ(info.packetInfo.fromName, "Edmund");

    // Too late: the packet's id is kept, so the row asks no more.
    sendRequest(VTProtocol::Event::ReceivePacketRequest{.chatId = chatId});
    game.waitUntil("the refusal", [&] { return PacketGoodsManager::getInstance().isReceived(chatId); });
}

TEST_F(ChatShareJourneyTest, APacketIsOpenedOnceThenShowsItsOpenersAndOneTakenOrExpiredShowsThemAtOnce) {
    // The bots open packets only when told here, so that the player's part is the first.
    game.sandbox().setSwitches({.botPaceSeconds = 0});
    openChatOn("World");
    // The line's id names this packet in the realm for the rest of the test, even after newer
    // packets have been shared.
    const int first = botSharesPacket("Godric");
    game.tap(journeys::newestChatOption(game));
    // Waits on the realm and not on the screen, as the opening counts once the server's side has
    // recorded it.
    game.waitUntil("the player's part", [&] { return openersOf(first).size() == 1; });
    EXPECT_THAT(openersOf(first), testing::ElementsAre("Edmund"));
    EXPECT_THAT(journeys::toastTexts(),
                testing::Contains(testing::StartsWith(tr("toast_message_sign_reward_success"))));
    // A part that was won is told by the notice alone; the detail is kept for later taps.
    EXPECT_FALSE(game.isShown("MainPacketDetailDialog"));

    // A second tap asks no more, and shows who opened it; the luckiest wears the crown once all is taken.
    for (const char* bot : {"Sibyl", "Isolde"}) game.sandbox().botTurn(bot);
    game.tap(journeys::newestChatOption(game));
    game.wait("MainPacketDetailDialog/MainPacketDetailUserItem");
    game.waitUntil("the openers", [&] {
        return shownCount("MainPacketDetailDialog/MainPacketDetailUserItem/lbl_name") == openersOf(first).size();
    });
    EXPECT_EQ(shownCount("MainPacketDetailDialog/MainPacketDetailUserItem/img_best"), 0u);
    // The player is still first, in the place of the first tap, after the detail has been shown.
    EXPECT_EQ(openersOf(first).front(), "Edmund") << "the second tap sent nothing";
    closePacketDetail();

    // Taken by the others first (10051), or expired (10052): the detail opens in place of a part.
    const int taken = botSharesPacket("Wynn");
    // Five bots without Wynn, who shares it, take the five parts before the player taps.
    for (const char* bot : {"Godric", "Sibyl", "Isolde", "Hrothgar", "Morwen"}) game.sandbox().botTurn(bot);
    ASSERT_EQ(openersOf(taken).size(), 5u);
    game.tap(journeys::newestChatOption(game));
    game.wait("MainPacketDetailDialog/MainPacketDetailUserItem");
    // The refusal is remembered under the line's id, so the client treats the packet as done
    // although the player got nothing from it.
    EXPECT_TRUE(PacketGoodsManager::getInstance().isReceived(std::to_string(taken)));
    game.waitUntil("all five",
                   [&] { return shownCount("MainPacketDetailDialog/MainPacketDetailUserItem/lbl_name") == 5; });
    // All five parts are taken now, so exactly one row wears the crown, where the packet above
    // with three openers had none.
    EXPECT_EQ(shownCount("MainPacketDetailDialog/MainPacketDetailUserItem/img_best"), 1u);
    closePacketDetail();

    const int expired = botSharesPacket("Hrothgar");
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (auto& packet : realm.parts.chat.packets) {
            // An end at time 0 lies in the past, so the packet has expired before anyone opened
            // it.
            if (packet.lineId == expired) packet.expires = 0;
        }
    });
    game.tap(journeys::newestChatOption(game));
    game.wait("MainPacketDetailDialog");
    EXPECT_TRUE(openersOf(expired).empty());
    EXPECT_TRUE(PacketGoodsManager::getInstance().isReceived(std::to_string(expired)));
}

TEST_F(ChatShareJourneyTest, ACallForTroopsIsAnsweredByAMemberAndACallForResourcesOpensTheMarch) {
    openChatOn("Alliance");
    game.tap("MainChatDialog/btn_choose_emoji");
    game.tap("MainChatDialog/btn_requirement");
    game.wait("RequestReinforceDialog");
    game.tap("RequestReinforceDialog/btn_tab_troop");
    game.tap("RequestReinforceDialog/btn_send");
    game.waitGone("RequestReinforceDialog");
    game.wait("MainChatDialog/ChatMessagePanel/text=" + tr("chat_ui_union_request_army"));
    // One share of type 6 in channel 1, the alliance, with no target's name.
    EXPECT_THAT(shares(), testing::ElementsAre("6/1/"));

    // The bot's turn is run by hand, so its answer is in the realm by the time it is read below.
    game.sandbox().botTurn("Isolde");
    std::vector<int> answeredBy;
    int isolde = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        isolde = realm.findByName("Isolde")->user.uid;
        for (const Line& line : realm.parts.chat.lines) {
            // If there were several calls the last one would count; the check above has shown that
            // the player made one.
            if (line.shareType == 6) answeredBy = line.answeredBy;
        }
    });
    EXPECT_THAT(answeredBy, testing::ElementsAre(isolde)) << "a member sent troops";

    // A member's call for resources shows what it asks for, and the player's answer is a march there.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const sandbox::Player& caller = *realm.findByName("Isolde");
        // Three of the amounts in the call are above zero, 2000, 500 and 100, and two are 0; the
        // row must show three items and leave the empty ones out.
        sandbox::askForReinforcement(realm, caller, 0, "5,1,2000,2,0,3,500,4,0,5,100", caller.city.cid,
                                     caller.city.name);
    });
    game.wait("MainChatDialog/ChatMessagePanel/ChatUnionRequestResourceItem");
    EXPECT_EQ(shownCount("MainChatDialog/ChatMessagePanel/ChatUnionRequestResourceItem/lbl_count"), 3u);
    game.tap(journeys::newestChatOption(game));
    game.wait("StartTroopDialog");
}

TEST_F(ChatShareJourneyTest, APlayersRoomIsMadeTalkedInAndManagedAndGoesWhenDeleted) {
    openChatOn("Groups");
    game.tap("GroupChatPanel/pnl_header/btn_back");
    game.fill("GroupCreateDialog/pnl_name/edit", "Riverside");
    game.tap("GroupCreateDialog/btn_send");
    game.waitGone("GroupCreateDialog");
    // The new room gets id 2, as The Valley Watch is already there with id 1. Rows are found by
    // this full text, so the ids matter to the steps below.
    game.wait("GroupChatPanel/GroupChatItem/text=Riverside (ID: 2)");

    game.fill("GroupChatPanel/pnl_input_back/edit", "Watch");
    game.tap("GroupChatPanel/btn_search_back");
    game.wait("GroupChatPanel/GroupChatSearchItem/text=The Valley Watch (ID: 1)");
    // Ends the search, so that the panel shows the player's rooms again for the steps that follow.
    game.tap("GroupChatPanel/btn_clear");

    // Lines of another room raise its count alone.
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        sandbox::sayInRoom(realm, *realm.findByName("Wynn"), 1, "Riders on the east road!");
    });
    game.waitUntil("the count", [] { return GroupChatManager::getInstance().getUnread(1) == 1; });
    // The player's own room must stay at 0, which shows that the counts are kept for each room
    // apart.
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(2), 0);

    game.tap("GroupChatPanel/GroupChatItem/text=Riverside (ID: 2)");
    game.wait("GroupChatRoomContent");
    game.fill("GroupChatRoomContent/ChatMessageInputPanel/edit", "First to the ford");
    game.tap("GroupChatRoomContent/ChatMessageInputPanel/btn_send");
    game.waitUntil("the line", [&] { return roomNamed("Riverside").lines.size() == 1; });

    game.tap("GroupChatRoomContent/btn_manage");
    game.wait("GroupChatManageDialog/GroupChatMemberItem/text=Edmund");
    game.tap("GroupChatManageDialog/chk_free_join");
    // The box is ticked when the room is made, so one tap turns the setting off; the wait looks
    // for that in the realm.
    game.waitUntil("the setting", [&] { return roomNamed("Riverside").freeJoin == 0; });
    game.tap("GroupChatManageDialog/btn_add");
    game.tap("SelectMailTargetsDialog/text=Sibyl");
    game.wait("GroupChatManageDialog/GroupChatMemberItem/text=Sibyl");
    // Edmund, who made the room, and Sibyl.
    EXPECT_EQ(roomNamed("Riverside").members.size(), 2u);
    game.tap("GroupChatManageDialog/GroupChatMemberItem/btn_del");
    // Back from 2 members to 1. The wait also makes sure that the removal is done before the
    // dialog is closed.
    game.waitUntil("Sibyl put out", [&] { return roomNamed("Riverside").members.size() == 1; });
    game.back();
    game.waitGone("GroupChatManageDialog");
    game.tap("GroupChatRoomContent/btn_back");

    // The watch's maker ends it while the player reads it.
    game.tap("GroupChatPanel/GroupChatItem/text=The Valley Watch (ID: 1)");
    game.wait("GroupChatRoomContent");
    // Entering the room clears the count of 1 from Wynn's line.
    EXPECT_EQ(GroupChatManager::getInstance().getUnread(1), 0);
    // Isolde made this room, so her leaving ends it for everyone, and the player's open view of it
    // must close by itself.
    game.sandbox().withRealm([](sandbox::Realm& realm) { sandbox::quitRoom(realm, *realm.findByName("Isolde"), 1); });
    game.waitGone("GroupChatRoomContent");
    EXPECT_FALSE(game.isShown("GroupChatPanel/GroupChatItem/text=The Valley Watch (ID: 1)"));
    // No room may be left marked as open once its view has gone; 0 stands for none.
    EXPECT_EQ(GroupChatManager::getInstance().currentOpenRoom, 0);
}

TEST_F(ChatShareJourneyTest, AnEmotionFromThePickerGoesOutAsItsName) {
    openChatOn("World");
    game.tap("MainChatDialog/btn_choose_emoji");
    game.tap("MainChatDialog/btn_emotion");
    game.tap("MainChatDialog/EmotionItem");
    // The emotion travels as text that starts with "[emoji_". Which one the picker offers first
    // does not matter, so the opening of the text is all that is compared.
    game.waitUntil("the emotion", [&] {
        bool said = false;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const Line& line : realm.parts.chat.lines) said = said || line.text.starts_with("[emoji_");
        });
        return said;
    });
}

}  // namespace
