/*
 * Checks who hears what on the chat channels, and what can travel over them: shares, red packets,
 * calls for troops, flowers by mail and rooms. Two clients are logged in at once; one speaks, and
 * the other shows what reached it. Lines arrive unasked and are gathered while a client reads a
 * reply, so a test sends a harmless request before it looks at them. Other tests log in again,
 * over a new connection or after a restart, to see which recent lines are brought back. State that
 * no request can set is changed in the realm directly.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Edmund, in the first alliance, and Edmund2 on a connection of his own.
class SandboxChat : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login("first");
        // Opened after the launch, since the port is the server's to give.
        other = std::make_unique<BareClient>(server->gamePort());
        askOther("User.doLogin", {{"passport", "second"}});
    }

    // Returns the reply as it came, refusals included, so callers compare its "ret" with a code.
    // One request must be matched by one read, or the next call would get the wrong reply.
    Json::Value askOther(const std::string& pair, Members members = {}) {
        other->send(pair, members);
        return other->read();
    }
    /// What reached each client unasked by the time its next reply came.
    static std::vector<std::string> heard(BareClient& client) {
        std::vector<std::string> lines;
        // The exchange empties the client's list, so each call gives only what is new since the
        // last. An entry reads like "GlobalChat: Edmund: Hail, <all>!".
        for (const Json::Value& line : std::exchange(client.heard, {})) {
            lines.push_back(line["action"].asString() + ": " + line["userName"].asString() + ": " +
                            line["chatMessage"].asString());
        }
        return lines;
    }
    // The reply itself does not matter. Reading it makes each client take in the lines that were
    // sent before it.
    void settleBoth() {
        get("Chat.getForbidInfo");
        askOther("Chat.getForbidInfo");
    }
    // Changes only the lord's own field, which is enough to put him out of hearing of the
    // alliance.
    void leaveAlliance() {
        server->withRealm([](Realm& realm) { realm.findByName("Edmund2")->user.unionId = 0; });
    }

    std::unique_ptr<BareClient> other;
};

TEST_F(SandboxChat, TheWorldHearsEveryoneAndTheAllianceOnlyItsMembers) {
    leaveAlliance();
    const Json::Value echo = get("Chat.GlobalChat", {{"message", "Hail, <all>!"}});
    EXPECT_EQ(echo["userName"], "Edmund");
    // The angle brackets come back as they were sent, so the server does not escape or strip them.
    EXPECT_EQ(echo["chatMessage"], "Hail, <all>!");
    EXPECT_EQ(echo["unionTag"], "TWR");
    EXPECT_FALSE(echo["id"].asString().empty());
    get("Chat.UnionChat", {{"message", "Tower only"}});
    settleBoth();
    EXPECT_THAT(heard(*other), ElementsAre("GlobalChat: Edmund: Hail, <all>!"));
    EXPECT_THAT(heard(*client), IsEmpty()) << "nobody hears himself";

    EXPECT_EQ(askOther("Chat.UnionChat", {{"message", "anyone?"}})["ret"], toJson(Code::NotAllowed));
    // A line of blanks alone counts as empty, and 301 characters are too many.
    EXPECT_EQ(refusal("Chat.GlobalChat", {{"message", " \n"}}), Code::BadRequest);
    EXPECT_EQ(refusal("Chat.GlobalChat", {{"message", std::string(301, 'a')}}), Code::BadRequest);

    server->withRealm([](Realm& realm) {
        const Player& godric = *realm.findByName("Godric");
        say(realm, godric, parts::chat::Channel::World, "To all");
        say(realm, godric, parts::chat::Channel::Alliance, "To the tower");
    });
    settleBoth();
    // Edmund is in Godric's alliance and hears both lines, while Edmund2 has left it.
    EXPECT_EQ(heard(*client).size(), 2u);
    EXPECT_EQ(heard(*other).size(), 1u) << "the world line only";
}

TEST_F(SandboxChat, PrivateLinesGoByNameAndABotAnswers) {
    const Json::Value echo = get("Chat.PrivateChat", {{"targetName", "Edmund2"}, {"message", "psst"}});
    EXPECT_EQ(echo["targetName"], "Edmund2");
    EXPECT_EQ(echo["channel"], 2);
    askOther("Chat.getForbidInfo");
    EXPECT_THAT(heard(*other), ElementsAre("PrivateChat: Edmund: psst"));

    get("Chat.PrivateChat", {{"targetName", "Godric"}, {"message", "Hello there"}});
    get("Chat.getForbidInfo");
    // The bot's answer was pushed by the time the request above was replied to. Its words may
    // vary, so only the speaker and the mention of the player's name are checked.
    const std::vector<std::string> answer = heard(*client);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_THAT(answer[0], testing::StartsWith("PrivateChat: Godric: "));
    EXPECT_THAT(answer[0], testing::HasSubstr("Edmund"));
    askOther("Chat.getForbidInfo");
    // Edmund2 was not part of the second talk, so nothing of it may reach him.
    EXPECT_THAT(heard(*other), IsEmpty());

    EXPECT_EQ(refusal("Chat.PrivateChat", {{"targetName", "Nobody"}, {"message", "hi"}}), Code::NotFound);
}

TEST_F(SandboxChat, ABanClosesItsChannelAlone) {
    // The flag is set in the realm directly, and the reply shows it under the name "union". The
    // world channel stays open, as the last request shows.
    server->withRealm([](Realm& realm) { realm.findByName("Edmund")->parts.chat.union1 = 1; });
    const Json::Value bans = get("Chat.getForbidInfo")["forbidInfo"];
    EXPECT_EQ(bans["union"], 1);
    EXPECT_EQ(bans["public1"], 0);
    EXPECT_EQ(refusal("Chat.UnionChat", {{"message", "hi"}}), Code::NotAllowed);
    get("Chat.GlobalChat", {{"message", "still here"}});
}

TEST_F(SandboxChat, TheCrossServerChannelIsHeardByAllWithTheSpeakersServerAndCarriesTheMapsShares) {
    leaveAlliance();
    const Json::Value echo = get("Chat.crossServerChat", {{"message", "For the realm!"}});
    EXPECT_EQ(echo["channel"], 4);
    EXPECT_EQ(echo["userName"], "Edmund");
    EXPECT_EQ(echo["serverId"], kHomeServerId) << "by which the client knows its own line";
    const Json::Value place =
        get("CrossBattle.crossServerShareSth",
            {{"shareType", 4}, {"shareId", 21035}, {"inviteContent", "Here"}, {"channel", 4}, {"targetName", ""}});
    EXPECT_EQ(place["data"], 21035);
    EXPECT_FALSE(place["id"].asString().empty());
    settleBoth();
    // A share is a line without words, so its entry ends right after the name.
    EXPECT_THAT(heard(*other), ElementsAre("crossServerChat: Edmund: For the realm!", "crossServerChat: Edmund: "));

    server->withRealm([](Realm& realm) { realm.findByName("Edmund")->parts.chat.public1 = 1; });
    EXPECT_EQ(refusal("Chat.crossServerChat", {{"message", "hi"}}), Code::NotAllowed) << "the world's ban holds here";
}

TEST_F(SandboxChat, WhatWasSaidBeforeALoginIsNotSentAgain) {
    get("Chat.GlobalChat", {{"message", "early"}});
    // Connected after the first line was said. Lines said before the login may come in the login's
    // reply, but not as pushes, which is what heard holds.
    BareClient late(server->gamePort());
    late.send("User.doLogin", {{"passport", "third"}});
    late.read();
    get("Chat.GlobalChat", {{"message", "later"}});
    late.send("Chat.getForbidInfo");
    late.read();
    ASSERT_EQ(late.heard.size(), 1u);
    EXPECT_EQ(late.heard[0]["chatMessage"], "later");
}

/// The words of the lines that a login brings, by channel and speaker; what shares something has no words.
std::vector<std::string> recentLines(const Json::Value& login) {
    std::vector<std::string> lines;
    for (const Json::Value& line : login["chatCache"]) {
        // A line without this field reads as 0, so ordinary talk passes and shares are left out.
        if (line["shareType"].asInt() != 0) continue;
        lines.push_back(fmt::format("{} {}: {}", line["channel"].asInt(), line["userName"].asString(),
                                    line["chatMessage"].asString()));
    }
    return lines;
}

TEST_F(SandboxChat, ALoginAfterARestartBringsTheRecentLinesOfItsChannelsInOrderTheLordsOwnAmongThem) {
    // The process id keeps runs at the same time from writing into one folder.
    const std::filesystem::path folder = testing::TempDir() + "valtorre-chat-" + std::to_string(::getpid());
    // Replaces the server that SetUp launched with one that keeps its state in the folder, so both
    // clients have to log in anew.
    launch(Start::Developed, folder);
    login("first");
    other = std::make_unique<BareClient>(server->gamePort());
    askOther("User.doLogin", {{"passport", "second"}});

    get("Chat.GlobalChat", {{"message", "Who rides east?"}});
    server->withRealm([](Realm& realm) {
        const Player& godric = *realm.findByName("Godric");
        say(realm, godric, parts::chat::Channel::World, "I do.");
        say(realm, godric, parts::chat::Channel::Alliance, "Tower, to the gate.");
    });
    get("Chat.UnionChat", {{"message", "On my way."}});
    askOther("Chat.GlobalChat", {{"message", "And I."}});
    get("Chat.PrivateChat", {{"targetName", "Sibyl"}, {"message", "A word, Sibyl?"}});
    // Done before the restart, so that the second login shows the channels of the lord as he is
    // now and not as he was when the lines were said.
    leaveAlliance();

    // The same folder again: what was said has to come back from disk.
    launch(Start::Developed, folder);
    const Json::Value again = login("first");
    // The leading number is the channel, 0 for the world and 1 for the alliance. The channels are
    // merged in the order in which the lines were said, and the word to Sibyl is missing.
    EXPECT_THAT(recentLines(again),
                ElementsAre("0 Edmund: Who rides east?", "0 Godric: I do.", "1 Godric: Tower, to the gate.",
                            "1 Edmund: On my way.", "0 Edmund2: And I."))
        << "private lines are the client's to keep";
    EXPECT_GT(again["chatCache"][0]["chatTime"].asInt64(), 0);
    EXPECT_EQ(again["chatCache"][1]["uid"], again["user"]["uid"]) << "the lord's own line, as he said it";
    EXPECT_FALSE(get("User.getCityInfo", {{"cityId", again["city"]["cid"]}}).isMember("chatCache"))
        << "the client would add them once more";
    other = std::make_unique<BareClient>(server->gamePort());
    EXPECT_THAT(recentLines(askOther("User.doLogin", {{"passport", "second"}})),
                ElementsAre("0 Edmund: Who rides east?", "0 Godric: I do.", "0 Edmund2: And I."))
        << "the alliance that he left is not his to hear";
    std::filesystem::remove_all(folder);
}

TEST_F(SandboxChat, EachChannelKeepsItsOwnNewestLines) {
    server->withRealm([](Realm& realm) {
        const Player& godric = *realm.findByName("Godric");
        say(realm, godric, parts::chat::Channel::Alliance, "Tower, hold.");
        // Sixty lines into a channel that keeps fifty: 1 to 10 drop out and 11 to 60 stay. The
        // alliance's line was said first, so a limit shared by the channels would have lost it.
        for (int i = 1; i <= 60; ++i) say(realm, godric, parts::chat::Channel::World, std::to_string(i));
        std::vector<std::string> world;
        for (const parts::chat::Line& line : realm.parts.chat.lines) {
            if (line.channel == parts::chat::Channel::World) world.push_back(line.text);
        }
        ASSERT_EQ(world.size(), 50u);
        EXPECT_EQ(world.front(), "11");
        EXPECT_EQ(world.back(), "60");
    });
    EXPECT_THAT(recentLines(login("first")), testing::Contains("1 Godric: Tower, hold."))
        << "the world's chatter pushes out no alliance's line";
}

TEST_F(SandboxChat, ABlackListedLordIsHeardNeitherInTheWorldNorInPrivateUntilHeIsLetBack) {
    // A friendType of 1 is the black list. The relationId in the reply is needed at the end to
    // lift it.
    const Json::Value added = get("Friend.addUserRelation", {{"tName", "Godric"}, {"friendType", 1}});
    EXPECT_EQ(added["friend"]["unionName"], "Order of the Tower");
    get("Chat.PrivateChat", {{"targetName", "Godric"}, {"message", "Still there?"}});
    server->withRealm([](Realm& realm) {
        const Player& godric = *realm.findByName("Godric");
        say(realm, godric, parts::chat::Channel::World, "Hear me, all!");
        say(realm, godric, parts::chat::Channel::Alliance, "Allies, hear me.");
    });
    settleBoth();
    EXPECT_THAT(heard(*client), ElementsAre("UnionChat: Godric: Allies, hear me."))
        << "his answer in private and his world line stay away";
    // The list is Edmund's alone: Edmund2 still hears both lines.
    EXPECT_THAT(heard(*other), ElementsAre("GlobalChat: Godric: Hear me, all!", "UnionChat: Godric: Allies, hear me."));

    // A new connection and login, to check that the recent lines are filtered as the live ones
    // are.
    connect();
    EXPECT_THAT(recentLines(login("first")), ElementsAre("1 Godric: Allies, hear me."));

    get("Friend.removeRelation", {{"relationId", added["friend"]["relationId"]}});
    server->withRealm(
        [](Realm& realm) { say(realm, *realm.findByName("Godric"), parts::chat::Channel::World, "Back again."); });
    get("Chat.getForbidInfo");
    EXPECT_THAT(heard(*client), ElementsAre("GlobalChat: Godric: Back again."));
}

TEST_F(SandboxChat, AShareIsPostedOnItsChannelAndReturnedAsTheLine) {
    const Json::Value place = get("Chat.ShareSth", {{"shareType", 4},
                                                    {"shareId", 123045},
                                                    {"inviteContent", "Meet &amp; greet"},
                                                    {"channel", 0},
                                                    {"targetName", ""}});
    EXPECT_EQ(place["shareType"], 4);
    // The data of a place is the bare number that was sent, while a report comes back as an object
    // with its id inside.
    EXPECT_EQ(place["data"], 123045);
    EXPECT_EQ(place["inviteContent"], "Meet &amp; greet");
    EXPECT_EQ(place["channel"], 0);

    int reportId = 0;
    server->withRealm([&](Realm& realm) {
        const auto& battles = realm.findByName("Edmund")->parts.battle.battles;
        // Stays 0 when there is no report, which the assertion below turns into a clear failure.
        if (!battles.empty()) reportId = battles.front().reportId;
    });
    ASSERT_NE(reportId, 0) << "a developed start has reports";
    const Json::Value report = get(
        "Chat.ShareSth",
        {{"shareType", 1}, {"shareId", reportId}, {"inviteContent", ""}, {"channel", 2}, {"targetName", "Edmund2"}});
    EXPECT_EQ(report["data"]["id"], reportId);
    EXPECT_EQ(report["targetName"], "Edmund2");
    askOther("Chat.getForbidInfo");
    // The place, said to the world, and the report, sent to him in private. The exchange below
    // clears them both.
    ASSERT_EQ(other->heard.size(), 2u);
    EXPECT_EQ(std::exchange(other->heard, {}).back()["shareType"], 1);

    // Two ways to fail: a report that the speaker does not have, and a private share to a lord who
    // does not exist.
    EXPECT_EQ(
        refusal("Chat.ShareSth",
                {{"shareType", 1}, {"shareId", 999999}, {"inviteContent", ""}, {"channel", 0}, {"targetName", ""}}),
        Code::NotFound);
    EXPECT_EQ(
        refusal("Chat.ShareSth",
                {{"shareType", 4}, {"shareId", 1}, {"inviteContent", ""}, {"channel", 2}, {"targetName", "Nobody"}}),
        Code::NotFound);

    get("Mail.shareSth2PersonMail", {{"toname", "Edmund2"},
                                     {"title", "Look"},
                                     {"content", "Our victory"},
                                     {"shareType", 1},
                                     {"shareId", reportId}});
    server->withRealm([](Realm& realm) {
        const auto& inbox = realm.findByName("Edmund2")->parts.chat.inbox;
        ASSERT_FALSE(inbox.empty());
        EXPECT_EQ(inbox.back().title, "Look");
        EXPECT_EQ(inbox.back().fromname, "Edmund");
    });
}

TEST_F(SandboxChat, TheFirstFiveShareARedPacketAndTheRestAreToldWhy) {
    const Json::Value goods = get("Goods.getRedPacketGoods")["goodsList"];
    ASSERT_FALSE(goods.empty());
    const int gid = goods[0]["gid"].asInt();
    const int held = goods[0]["count"].asInt();
    // The goods come from the developed start; sharing a packet takes one of them, as the smaller
    // count below shows.
    ASSERT_GT(held, 0);
    const Json::Value line =
        get("Chat.ShareSth",
            {{"shareType", 10}, {"redGid", gid}, {"inviteContent", "Luck!"}, {"channel", 0}, {"targetName", ""}});
    EXPECT_EQ(line["data"]["redGid"], gid);
    EXPECT_EQ(get("Goods.getRedPacketGoods")["goodsList"][0]["count"], held - 1);
    const std::string chatId = line["id"].asString();

    const Json::Value mine = askOther("Event.receivePacket", {{"chatId", chatId}, {"channel", 0}});
    EXPECT_EQ(mine["ret"], 0);
    EXPECT_EQ(mine["chatId"], chatId);
    EXPECT_GT(mine["count"].asInt(), 0);
    const Json::Value again = askOther("Event.receivePacket", {{"chatId", chatId}, {"channel", 0}});
    // The second try by the same lord is refused with this code, and a lord who comes after the
    // last share gets it too, as Edmund does below.
    EXPECT_EQ(again["ret"], 10051);
    EXPECT_EQ(again["chatId"], chatId);

    // Five bots for the four shares that are left, so one of them must go without.
    for (const char* bot : {"Godric", "Sibyl", "Isolde", "Hrothgar", "Wynn"}) server->botTurn(bot);
    const Json::Value info = get("Event.getPacketInfo", {{"chatId", chatId}});
    EXPECT_EQ(info["fromName"], "Edmund");
    EXPECT_EQ(info["maxReceivedCount"], 5);
    ASSERT_EQ(info["receivedUsers"].size(), 5u) << "Edmund2 and four bots";
    int total = 0;
    for (const Json::Value& user : info["receivedUsers"]) total += user["count"].asInt();
    // The single shares are not fixed, but together they must use up the packet exactly.
    EXPECT_EQ(total, 500);
    EXPECT_EQ(ask("Event.receivePacket", {{"chatId", chatId}, {"channel", 0}})["ret"], 10051);

    const Json::Value late =
        get("Chat.ShareSth",
            {{"shareType", 10}, {"redGid", gid}, {"inviteContent", ""}, {"channel", 0}, {"targetName", ""}});
    // Two days are past the packet's time, so it is refused with 10052 and not 10051, although
    // nobody has taken a share of it.
    pass(2 * 24 * 3600);
    const Json::Value gone = askOther("Event.receivePacket", {{"chatId", late["id"].asString()}, {"channel", 0}});
    EXPECT_EQ(gone["ret"], 10052);
    EXPECT_EQ(gone["chatId"], late["id"]);
    EXPECT_EQ(refusal("Event.getPacketInfo", {{"chatId", "x1"}}), Code::NotFound);
}

TEST_F(SandboxChat, ACallForTroopsIsPostedToTheAllianceAndAnAllyAnswersWithAMarch) {
    int cid = 0;
    server->withRealm([&](Realm& realm) { cid = realm.findByName("Edmund")->city.cid; });
    const Json::Value call = get("Chat.ShareSth", {{"shareType", 6},
                                                   {"soldierNeed", ""},
                                                   {"resNeed", ""},
                                                   {"cityId", cid},
                                                   {"cityName", "Highgarth"},
                                                   {"helpType", 1}});
    EXPECT_EQ(call["channel"], 1);
    EXPECT_EQ(call["data"]["cityId"], cid);
    // The number next to his own city's is not a city of his, so he may not call for troops there.
    EXPECT_EQ(refusal("Chat.ShareSth", {{"shareType", 6},
                                        {"soldierNeed", ""},
                                        {"resNeed", "5,1,9,2,0,3,0,4,0,5,0"},
                                        {"cityId", cid + 1},
                                        {"cityName", "?"},
                                        {"helpType", 0}}),
              Code::NotAllowed)
        << "a city of another's";

    // Two turns on purpose: the first may answer the call, and the second must see that it is
    // already answered.
    server->botTurn("Isolde");
    server->botTurn("Isolde");
    server->withRealm([&](Realm& realm) {
        const auto& marches = realm.findByName("Isolde")->marches;
        EXPECT_EQ(std::ranges::count_if(marches, [&](const auto& march) { return march.targetcid == cid; }), 1)
            << "one answer to one call";
    });
}

TEST_F(SandboxChat, FlowersBecomeAMailToTheirLord) {
    const Json::Value sent =
        get("Event.sendFlower", {{"toname", "Edmund2"}, {"content", "For you"}, {"gid", 401}, {"count", 2}});
    EXPECT_EQ(sent["gid"], 401);
    EXPECT_EQ(sent["count"], 2);
    server->withRealm([](Realm& realm) {
        const auto& inbox = realm.findByName("Edmund2")->parts.chat.inbox;
        ASSERT_FALSE(inbox.empty());
        EXPECT_EQ(inbox.back().content, "For you");
        // Two were sent and one is left, so he started with three. The request for nine below is
        // therefore too much, and it fails for lack of goods.
        EXPECT_EQ(realm.findByName("Edmund")->goods[401], 1);
    });
    EXPECT_EQ(refusal("Event.sendFlower", {{"toname", "Edmund2"}, {"content", ""}, {"gid", 401}, {"count", 9}}),
              Code::NotEnoughGoods);
    EXPECT_EQ(refusal("Event.sendFlower", {{"toname", "Nobody"}, {"content", ""}, {"gid", 401}, {"count", 1}}),
              Code::NotFound);
}

TEST_F(SandboxChat, RoomsAreMadeJoinedTalkedInAndLeftWithTheirMembersTold) {
    // With freeInvite at 0 only the maker may invite, and with freeJoin at 1 anyone may enter.
    // Both are switched later to see the rules change.
    const Json::Value room =
        get("GroupChat.createRoom", {{"roomName", "Night Watch"}, {"freeInvite", 0}, {"freeJoin", 1}})["room"];
    const int roomId = room["id"].asInt();
    EXPECT_EQ(room["memberCount"], 1);
    // Two letters are too short for a room's name.
    EXPECT_EQ(refusal("GroupChat.createRoom", {{"roomName", "ab"}, {"freeInvite", 1}, {"freeJoin", 1}}), Code::BadName);

    const Json::Value found = askOther("GroupChat.searchChatRoom", {{"searchKey", "Night"}});
    ASSERT_EQ(found["roomList"].size(), 1u);
    EXPECT_EQ(askOther("GroupChat.joinRoom", {{"roomId", roomId}})["room"]["memberCount"], 2);
    // Joining a room twice is refused, so the member count cannot grow by one lord alone.
    EXPECT_EQ(askOther("GroupChat.joinRoom", {{"roomId", roomId}})["ret"], toJson(Code::NotAllowed));
    EXPECT_EQ(askOther("GroupChat.inviteUser", {{"roomId", roomId}, {"inviteUserName", "Godric"}})["ret"],
              toJson(Code::NotAllowed))
        << "only the maker invites here";

    // Every member hears a line, its speaker too.
    get("GroupChat.groupRoomChat", {{"roomId", roomId}, {"message", "Who keeps the gate?"}});
    get("Chat.getForbidInfo");
    // Room lines come as a numbered push and not as a chat line, so they are looked up by that
    // number instead of through heard.
    EXPECT_EQ(client->pushes[1800]["msgObject"]["chatMessage"], "Who keeps the gate?");
    askOther("Chat.getForbidInfo");
    EXPECT_EQ(other->pushes[1800]["roomId"], roomId);
    EXPECT_EQ(get("GroupChat.enterRoom", {{"roomId", roomId}})["chatCache"].size(), 1u);

    get("GroupChat.changeRoomSetting", {{"roomId", roomId}, {"freeInvite", 1}, {"freeJoin", 0}});
    // The same request that was refused above now passes, because the maker has opened invitations
    // to members.
    EXPECT_EQ(askOther("GroupChat.inviteUser", {{"roomId", roomId}, {"inviteUserName", "Godric"}})["ret"], 0);
    const Json::Value members = get("GroupChat.getRoomMemberList", {{"roomId", roomId}})["memberList"];
    ASSERT_EQ(members.size(), 3u);
    // Members are listed in the order in which they came: the maker, Edmund2, then Godric at index
    // 2.
    const int godric = members[2]["uid"].asInt();
    EXPECT_EQ(askOther("GroupChat.kickOutMember", {{"roomId", roomId}, {"kickUid", godric}})["ret"],
              toJson(Code::NotAllowed));
    get("GroupChat.kickOutMember", {{"roomId", roomId}, {"kickUid", godric}});

    // "leaveRoom" only closes the view; "deleteRoom" is how a member quits, and how the maker ends the room.
    askOther("GroupChat.leaveRoom", {{"roomId", roomId}});
    EXPECT_EQ(askOther("GroupChat.getMyRoomList")["roomList"].size(), 2u) << "the realm's room and this one";
    askOther("GroupChat.deleteRoom", {{"roomId", roomId}});
    // Godric was put out and Edmund2 has quit, so the maker is alone.
    EXPECT_EQ(get("GroupChat.getRoomMemberList", {{"roomId", roomId}})["memberList"].size(), 1u);
    askOther("GroupChat.joinRoom", {{"roomId", roomId}});
    get("GroupChat.changeRoomSetting", {{"roomId", roomId}, {"freeInvite", 1}, {"freeJoin", 1}});
    // He joins once the room is open again, so that there is a member to be told when the maker
    // ends it.
    askOther("GroupChat.joinRoom", {{"roomId", roomId}});
    get("GroupChat.deleteRoom", {{"roomId", roomId}});
    askOther("Chat.getForbidInfo");
    // This push tells the remaining member that the room is gone; entering it afterwards finds
    // nothing.
    EXPECT_EQ(other->pushes[1802]["roomId"], roomId);
    EXPECT_EQ(refusal("GroupChat.enterRoom", {{"roomId", roomId}}), Code::NotFound);
}

}  // namespace
}  // namespace sandbox
