#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Chat.h"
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
        other = std::make_unique<BareClient>(server->gamePort());
        askOther("User.doLogin", {{"passport", "second"}});
    }

    Json::Value askOther(const std::string& pair, Members members = {}) {
        other->send(pair, members);
        return other->read();
    }
    /// What reached each client unasked by the time its next reply came.
    static std::vector<std::string> heard(BareClient& client) {
        std::vector<std::string> lines;
        for (const Json::Value& line : std::exchange(client.heard, {})) {
            lines.push_back(line["action"].asString() + ": " + line["userName"].asString() + ": " +
                            line["chatMessage"].asString());
        }
        return lines;
    }
    void settleBoth() {
        get("Chat.getForbidInfo");
        askOther("Chat.getForbidInfo");
    }
    void leaveAlliance() {
        server->withRealm([](Realm& realm) { realm.findByName("Edmund2")->user.unionId = 0; });
    }

    std::unique_ptr<BareClient> other;
};

TEST_F(SandboxChat, TheWorldHearsEveryoneAndTheAllianceOnlyItsMembers) {
    leaveAlliance();
    const Json::Value echo = get("Chat.GlobalChat", {{"message", "Hail, <all>!"}});
    EXPECT_EQ(echo["userName"], "Edmund");
    EXPECT_EQ(echo["chatMessage"], "Hail, <all>!");
    EXPECT_EQ(echo["unionTag"], "TWR");
    EXPECT_FALSE(echo["id"].asString().empty());
    get("Chat.UnionChat", {{"message", "Tower only"}});
    settleBoth();
    EXPECT_THAT(heard(*other), ElementsAre("GlobalChat: Edmund: Hail, <all>!"));
    EXPECT_THAT(heard(*client), IsEmpty()) << "nobody hears himself";

    EXPECT_EQ(askOther("Chat.UnionChat", {{"message", "anyone?"}})["ret"], toJson(Code::NotAllowed));
    EXPECT_EQ(refusal("Chat.GlobalChat", {{"message", " \n"}}), Code::BadRequest);
    EXPECT_EQ(refusal("Chat.GlobalChat", {{"message", std::string(301, 'a')}}), Code::BadRequest);

    server->withRealm([](Realm& realm) {
        const Player& isolde = *realm.findByName("Isolde");
        say(realm, isolde, parts::chat::Channel::World, "To all");
        say(realm, isolde, parts::chat::Channel::Alliance, "To the tower");
    });
    settleBoth();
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
    const std::vector<std::string> answer = heard(*client);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_THAT(answer[0], testing::StartsWith("PrivateChat: Godric: "));
    EXPECT_THAT(answer[0], testing::HasSubstr("Edmund"));
    askOther("Chat.getForbidInfo");
    EXPECT_THAT(heard(*other), IsEmpty());

    EXPECT_EQ(refusal("Chat.PrivateChat", {{"targetName", "Nobody"}, {"message", "hi"}}), Code::NotFound);
}

TEST_F(SandboxChat, ABanClosesItsChannelAlone) {
    server->withRealm([](Realm& realm) { realm.findByName("Edmund")->parts.chat.union1 = 1; });
    const Json::Value bans = get("Chat.getForbidInfo")["forbidInfo"];
    EXPECT_EQ(bans["union"], 1);
    EXPECT_EQ(bans["public1"], 0);
    EXPECT_EQ(refusal("Chat.UnionChat", {{"message", "hi"}}), Code::NotAllowed);
    get("Chat.GlobalChat", {{"message", "still here"}});
}

TEST_F(SandboxChat, WhatWasSaidBeforeALoginIsNotSentAgain) {
    get("Chat.GlobalChat", {{"message", "early"}});
    BareClient late(server->gamePort());
    late.send("User.doLogin", {{"passport", "third"}});
    late.read();
    get("Chat.GlobalChat", {{"message", "later"}});
    late.send("Chat.getForbidInfo");
    late.read();
    ASSERT_EQ(late.heard.size(), 1u);
    EXPECT_EQ(late.heard[0]["chatMessage"], "later");
}

}  // namespace
}  // namespace sandbox
