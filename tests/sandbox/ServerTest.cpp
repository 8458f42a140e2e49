/*
 * Drives the sandbox server from outside, over its game port and its HTTP port, and checks what it
 * answers, records and writes to disk. Most tests launch a server through the fixture, talk to it
 * with the fixture's client and compare the replies with the server's own view of the player. To
 * test persistence they launch again on the same folder, and the new server must take up what
 * sandbox.json holds. End times can be compared exactly because time is counted from kStartTime
 * and moved on by pass. The frame codec and StateFile are also called directly, without a server.
 */
#include <cerrno>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <httplib.h>
#include <unistd.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/base/StateFile.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Adds a state folder to the shared fixture. A test about saved state hands the folder to launch;
// the others launch without one.
class SandboxServer : public SandboxTest {
protected:
    // Removing a folder that does not exist is no error, so tests that never created one end the
    // same way.
    ~SandboxServer() override { std::filesystem::remove_all(folder); }

    // Reads a whole file of the state folder. A missing file gives the same empty text as an empty
    // one, so a caller that must tell them apart has to check for existence as well.
    std::string stored(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the path, so each has to leave it removed for the next.
    const std::filesystem::path folder = testing::TempDir() + "valtorre-sandbox-" + std::to_string(::getpid());
};

TEST(SandboxFrames, AreScrambledCutAndCompressedWhenLong) {
    // A frame is a kind byte, a four-byte length with the high byte first, and the text XORed with
    // the repeating key. Here 'a'^'a' and 'b'^'b' give 0, and 'c' meets 'a' again: 0x63^0x61 = 2.
    // The explicit 8 is needed because the literal contains zero bytes, at which the string would
    // otherwise end.
    EXPECT_EQ(encodeFrame("abc", "ab"), std::string("\4\0\0\0\3\0\0\2", 8));
    const std::string text(4097, 'x');
    const std::string frame = encodeFrame(text, "key");
    // The first byte tells the two kinds apart: 4 for the short plain frame above, 8 for this
    // compressed one.
    EXPECT_EQ(frame[0], 8);
    std::string stream = frame.substr(0, frame.size() - 1);
    // With the last byte missing, takeFrame must return nothing and also leave the stream
    // untouched, since the rest is appended below and the whole frame is then expected to decode.
    EXPECT_EQ(takeFrame(stream, "key"), std::nullopt);
    // The missing byte arrives together with a second frame, so each take must remove exactly one
    // frame and leave the next at the front.
    stream += frame.back() + encodeFrame("next", "key");
    EXPECT_EQ(takeFrame(stream, "key"), text);
    EXPECT_EQ(takeFrame(stream, "key"), "next");
}

TEST_F(SandboxServer, DropsOnlyTheClientThatSendsRubbish) {
    launch(Start::New);
    const std::string key = Options().transportKey;
    // Each entry fails at another stage: no valid kind byte, an impossible length, JSON that is
    // not an object, a payload that the wrong key turns into noise, nesting 3000 levels deep, and
    // two mebibytes of spaces that travel as a small compressed frame but unpack to a large text.
    for (const std::string& rubbish :
         {std::string("GET / HTTP/1.1\r\n"), std::string("\4\xff\xff\xff\xff"), encodeFrame("[1]", key),
          encodeFrame(R"({"type":"User","action":"doLogin"})", "another key"), encodeFrame(std::string(3000, '['), key),
          encodeFrame(std::string(2 << 20, ' '), key)}) {
        BareClient other(server->gamePort());
        other.write(rubbish);
        // The one connection left is the fixture's own client. The rubbish sender is gone although
        // it has not closed its socket yet, as other lives until the end of the round.
        EXPECT_EQ(server->settle().connections, 1);
    }
    // The surviving client can still log in, so the bad frames harmed neither its stream nor the
    // server.
    login();
}

TEST_F(SandboxServer, ServesNothingBeforeTheLoginAndTheRole) {
    launch(Start::New);
    EXPECT_EQ(get("User.getCnServerVersion")["version"], 5661);
    // Three stages are told apart: before the login the answer is NotLoggedIn, after it but
    // without a role NotAllowed, and with a role the request is served.
    EXPECT_EQ(refusal("City.synchCityResource"), Code::NotLoggedIn);
    // A passport must be text; a number is refused as malformed and is not converted.
    EXPECT_EQ(refusal("User.doLogin", {{"passport", 7}}), Code::BadRequest);
    EXPECT_EQ(login()["user"]["state"], 3);
    EXPECT_EQ(refusal("City.synchCityResource"), Code::NotAllowed);
    EXPECT_EQ(createRole("")["ret"], toJson(Code::BadName));

    const Json::Value game = createRole();
    EXPECT_EQ(game["user"]["face"], 8) << "Anne is a lady, and takes the first woman's avatar";
    EXPECT_EQ(game["sysCitySoldiers"].size(), 12u);
    // A city id is its row times 1000 plus its column, so dividing by 1000 gives the row. The new
    // city lies below row 500, and the place offered for the move lies at row 500 or above it.
    EXPECT_GT(game["city"]["cid"].asInt() / 1000, 500);
    EXPECT_LE(get("City.dummyChangePosition")["targetCid"].asInt() / 1000, 500);
    get("City.synchCityResource", {{"cityId", game["city"]["cid"]}});
    // The id is well formed but belongs to no city of this player, so the request is refused
    // instead of being answered for another city.
    EXPECT_EQ(refusal("City.synchCityResource", {{"cityId", 1001}}), Code::NotAllowed);
    // An unknown action gets an ordinary reply with a readable message, and the connection stays
    // usable for the requests that follow.
    const Json::Value unserved = ask("City.nothing");
    EXPECT_EQ(unserved["ret"], toJson(Code::NotServed));
    EXPECT_EQ(unserved["msg"], "The sandbox does not serve City.nothing.");

    // A second account on the same connection asks for the same default role name, which the first
    // account already holds.
    login("another");
    EXPECT_EQ(createRole()["ret"], toJson(Code::NameTaken));
    const Json::Value lord =
        ask("User.createRole",
            {{"userName", "Brand"}, {"cityName", "Oakheart"}, {"flagChar", "B"}, {"sex", 1}, {"face", 0}});
    EXPECT_EQ(lord["user"]["face"], 1) << "a lord takes a man's";
}

TEST_F(SandboxServer, KeepsAccountsAndItsPortButNoPassword) {
    launch(Start::Developed, folder);
    const Json::Value first = get("User.loginByZKAccount", {{"username", "anne"}, {"passport", ""}});
    get("User.bindEmail", {{"email", "anne@example.org"}, {"password", "swordfish"}});
    // Both places where the password could leak are searched as one text: the saved state and the
    // server's record of requests.
    EXPECT_THAT(stored("sandbox.json") + writeJson(toJson(server->requests())), Not(HasSubstr("swordfish")));
    const Json::Value state = server->playerState();
    const int port = server->gamePort();

    // Start::New is asked for on purpose: a saved state takes precedence over the kind of start,
    // so the developed player must come back unchanged.
    launch(Start::New, folder);
    EXPECT_EQ(server->gamePort(), port);
    EXPECT_EQ(server->playerState(), state);
    // A prefix of the right password is not enough.
    EXPECT_EQ(refusal("User.loginByEmail", {{"email", "anne@example.org"}, {"password", "sword"}}),
              Code::WrongPassword);
    EXPECT_EQ(refusal("User.loginByEmail", {{"email", ""}, {"password", ""}}), Code::UnknownEmail);
    // The failed logins above must not leave the connection half logged in.
    EXPECT_EQ(refusal("User.getAllQueue"), Code::NotLoggedIn);
    EXPECT_EQ(get("User.loginByEmail", {{"email", "anne@example.org"}, {"password", "swordfish"}})["user"],
              first["user"]);

    // Moving the old client out keeps its connection open while connect puts a new one in its
    // place, so the server sees two clients for one account.
    const auto displaced = std::move(client);
    connect();
    EXPECT_EQ(login(first["user"]["passport"].asCString())["user"], first["user"]);
    EXPECT_EQ(displaced->read()["action"], "duplicateLogin");
    // Then it hangs up on the displaced client, as a game server does.
    EXPECT_EQ(displaced->read(), Json::Value());
}

TEST_F(SandboxServer, SetsADamagedStateAside) {
    // The cases range from text that is no JSON, over JSON of the wrong shape, to a well-formed
    // state whose uid is text or whose order has a subject out of range. Not just the parser but
    // also the reading of each field must be able to reject a file.
    for (const char* damaged : {"", "{\"players\":[{", "[]", R"({"players":[{"user":{"uid":"one"}}]})",
                                R"({"players":[{"city":{"orders":[{"subject":99}]}}]})"}) {
        // Each round starts with a clean folder, so a .damaged file found later was made in this
        // round.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "sandbox.json") << damaged;
        launch(Start::New, folder);
        EXPECT_EQ(login()["user"]["uid"], 1);
        // Existence is checked on its own because stored cannot tell a missing file from an empty
        // one.
        EXPECT_TRUE(std::filesystem::exists(folder / "sandbox.json.damaged")) << damaged;
        EXPECT_EQ(stored("sandbox.json.damaged"), damaged);
        // Asking also clears the mark, so the second call gives false.
        EXPECT_TRUE(server->takeBeganAfresh());
        EXPECT_FALSE(server->takeBeganAfresh()) << "told once";
    }
}

TEST_F(SandboxServer, SetsAsideAStateThatIsStillJsonButNotWhatWasWritten) {
    std::filesystem::create_directories(folder);
    launch(Start::Developed, folder);
    login();
    const Json::Value state = server->playerState();
    const std::string written = stored("sandbox.json");
    // Guards the test itself: without a digest in the file, the removal below would change
    // nothing.
    ASSERT_NE(written.find("\"digest\""), std::string::npos);

    // What was written comes back, digest and all; and so does a file of before the digest, or one without it.
    launch(Start::New, folder);
    EXPECT_EQ(server->playerState(), state);
    Json::Value undigested = parseJson(written).value();
    undigested.removeMember("digest");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next launch reads it.
    std::ofstream(folder / "sandbox.json") << writeJson(undigested);
    launch(Start::New, folder);
    EXPECT_EQ(server->playerState(), state);
    EXPECT_FALSE(std::filesystem::exists(folder / "sandbox.json.damaged"));
    EXPECT_FALSE(server->takeBeganAfresh());

    // Two garbled bytes in a key, or a changed number, leave valid JSON that is no longer the state.
    const auto garbled = [&](const std::string& from, const std::string& to) {
        // Works on a copy and changes the first occurrence only, so both damaged texts start from
        // the same sound file.
        std::string text = written;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    for (const std::string& damaged :
         {garbled("\"leaderUid\"", "\"leadeqUjd\""), garbled("\"gamePort\":", "\"gamePort\":1")}) {
        std::filesystem::remove(folder / "sandbox.json.damaged");
        std::ofstream(folder / "sandbox.json") << damaged;
        // The text must still parse; otherwise the parser would reject it and the digest would go
        // untested.
        ASSERT_TRUE(parseJson(damaged));
        launch(Start::New, folder);
        EXPECT_EQ(login()["user"]["uid"], 1);
        EXPECT_EQ(stored("sandbox.json.damaged"), damaged);
    }
}

TEST_F(SandboxServer, WhatCannotBeSavedIsRefusedAndWhatSucceededOutlivesARestart) {
    launch(Start::Developed, folder);
    const int money = login()["user"]["money"].asInt();
    // The order number is the only part that differs between purchases, so a repeated number
    // stands for the same purchase sent again.
    const auto buy = [&](const char* order) {
        return ask(
            "User.userPayMoneyVerifyByMe",
            {{"signedData", fmt::format(R"({{"productId":"gold_1","orderId":"{}"}})", order)}, {"signature", "s"}});
    };
    EXPECT_EQ(buy("1")["user"]["money"], money + 600);

    // A folder in the way of the draft fails every write, as a full disk does, for any user.
    const auto full = folder / "sandbox.json.new";
    // The inner folder makes the obstacle non-empty, so neither a plain remove nor a rename over
    // it can clear the way.
    std::filesystem::create_directories(full / "in the way");
    // The three requests run in this order when the list is built, before the first check. They
    // cover a purchase, a chat message and the creation of a new account, each of which has to be
    // saved.
    for (const Json::Value& refused :
         {buy("2"), ask("Chat.GlobalChat", {{"message", "Lost words"}}), ask("User.doLogin", {{"passport", "new"}})}) {
        EXPECT_EQ(refused["ret"], toJson(Code::NotSaved)) << refused;
        EXPECT_THAT(refused["msg"].asString(), HasSubstr("cannot save"));
        // A purchase refused as a duplicate does echo signedData, as HonoursAPurchaseOnce shows.
        // Here the echo must be absent, so that the client can send the order again.
        EXPECT_FALSE(refused.isMember("signedData")) << "the client must not take the purchase as settled";
    }
    EXPECT_EQ(get("User.getPayInfo")["nextReward"]["totalMoney"], 5000) << "what changes nothing is still answered";
    // A credit from the server's side obeys the same rule: it reports failure, and the money stays
    // at the 600 already saved instead of rising in memory only.
    EXPECT_FALSE(server->creditPurchase(1, "gold_1"));
    EXPECT_EQ(server->playerState()["user"]["money"], money + 600);

    // Space again: the refused purchase is honoured once, and all that succeeded outlives a restart.
    std::filesystem::remove_all(full);
    launch(Start::New, folder);
    EXPECT_EQ(login()["user"]["money"], money + 600);
    // Order 2 was refused before, so its number must not have been recorded as used; it now adds
    // the second 600.
    EXPECT_EQ(buy("2")["user"]["money"], money + 1200);
    get("Chat.GlobalChat", {{"message", "Kept words"}});
    launch(Start::New, folder);
    const Json::Value again = login();
    EXPECT_EQ(again["user"]["money"], money + 1200);
    // The list of used orders is itself part of the saved state, so the restart does not let order
    // 2 through again.
    EXPECT_EQ(buy("2")["ret"], toJson(Code::BadPurchase));
    EXPECT_THAT(writeJson(again["chatCache"]), HasSubstr("Kept words"));
    EXPECT_THAT(writeJson(again["chatCache"]), Not(HasSubstr("Lost words")));
}

TEST(SandboxStateFile, ADamagedStateThatCannotBeMovedIsLeftAsItIsAndNothingIsSavedOverIt) {
    const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("valtorre-state-{}", ::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sandbox.json") << "{\"players\":[{";
    // Starts from the real disk functions and replaces only rename, so reading and writing work
    // while moving the damaged file aside fails.
    StateFile::Disk readOnly = StateFile::realDisk();
    readOnly.rename = [](const std::string&, const std::string&) {
        errno = EROFS;
        return false;
    };
    StateFile file(folder, readOnly);
    bool taken = false;
    file.load([&](const Json::Value&) { taken = true; });
    EXPECT_FALSE(taken);
    // The file counts as set aside although it could not be moved. From then on save must refuse,
    // because writing would destroy the only copy of the damaged state.
    EXPECT_TRUE(file.wasSetAside());
    EXPECT_FALSE(file.save(object({{"players", Json::arrayValue}})));
    EXPECT_EQ(file.kept(), std::nullopt);
    std::ostringstream left;
    left << std::ifstream(folder / "sandbox.json").rdbuf();
    EXPECT_EQ(left.str(), "{\"players\":[{");

    // A sound file is kept as it was loaded, until a save replaces it.
    std::filesystem::remove_all(folder);
    // The folder was just deleted, so a successful save also shows that StateFile creates it by
    // itself.
    StateFile sound(folder);
    EXPECT_TRUE(sound.save(object({{"lastLoginUid", 3}})));
    StateFile reopened(folder);
    reopened.load([](const Json::Value&) {});
    EXPECT_FALSE(reopened.wasSetAside());
    // What comes back equals the object given to save, with nothing added to it.
    EXPECT_EQ(reopened.kept(), object({{"lastLoginUid", 3}}));
    std::filesystem::remove_all(folder);
}

TEST_F(SandboxServer, AVacationRefusesTheLoginUntilItIsEnded) {
    launch(Start::Developed);
    // Switches that are not named keep their defaults; the vacation ends 600 seconds after the
    // start time.
    server->setSwitches({.vacationSeconds = 600});
    const Json::Value reply = ask("User.doLogin", {{"passport", "passport"}});
    EXPECT_EQ(reply["ret"], 900006);
    EXPECT_EQ(reply["endtime"], kStartTime + 600);
    EXPECT_EQ(reply["passport"], "passport");
    // NotAllowed and not NotLoggedIn: the server knows the account but bars it, which is also why
    // endVacation can be answered before a successful login.
    EXPECT_EQ(refusal("User.getAllQueue"), Code::NotAllowed);
    get("User.endVacation");
    login();
}

TEST_F(SandboxServer, HonoursAPurchaseOnce) {
    launch(Start::Developed);
    const int money = login()["user"]["money"].asInt();
    const std::string record = R"({"productId":"gold_1","orderId":"1"})";
    const auto verify = [&] {
        return ask("User.userPayMoneyVerifyByMe", {{"signedData", record}, {"signature", "s"}});
    };
    EXPECT_EQ(verify()["user"]["money"], money + 600);
    const Json::Value again = verify();
    EXPECT_EQ(again["ret"], toJson(Code::BadPurchase));
    // The refusal returns the record, so the client can tell which purchase is settled and stop
    // sending it.
    EXPECT_EQ(again["signedData"], record);

    // A credit from the server's side carries no order number and adds another 600, which reaches
    // the client as a push. The request below is a round trip that makes the client read that
    // push.
    EXPECT_TRUE(server->creditPurchase(1, "gold_1"));
    get("User.getUserPh");
    EXPECT_EQ(client->pushes[4004]["user"]["money"], money + 1200);
}

TEST_F(SandboxServer, ArrangedMishapsKeepTheOrderOfReplies) {
    launch(Start::Developed);
    login();
    // The arrangements for one action form a queue, and each request takes the next one: count 1
    // fails, count 2 is carried out without a reply, and count 3 is answered after five seconds.
    server->failNext("Shop.buyGoods", 77);
    server->swallowNext("Shop.buyGoods");
    server->delayNext("Shop.buyGoods", 5s);
    for (int count = 1; count <= 3; ++count) client->send("Shop.buyGoods", {{"id", 70}, {"count", count}});
    client->send("User.getUserPh");
    EXPECT_EQ(client->read()["ret"], 77);
    while (server->settle().received < 5) std::this_thread::yield();
    // Five requests came in, the login and four more, but only the login and the failure were
    // answered. The reply to getUserPh is ready yet waits behind the delayed one.
    EXPECT_EQ(server->settle().sent, 2u);
    pass(5);
    // The swallowed reply to count 2 never appears; the next one read is that of count 3.
    EXPECT_EQ(client->read()["buyCount"], 3);
    EXPECT_EQ(client->read()["action"], "getUserPh");

    server->dropAtNext("Shop.buyGoods");
    EXPECT_TRUE(ask("Shop.buyGoods", {{"id", 70}, {"count", 4}}).isNull());
    // Counts 2, 3 and 4 were carried out even though two of their replies were lost; only the
    // failed count 1 bought nothing. All four remain in the record of requests.
    EXPECT_EQ(server->playerState()["goods"]["70"], 2 + 3 + 4);
    EXPECT_EQ(server->requests("Shop.buyGoods").size(), 4u);
}

TEST_F(SandboxServer, RecordsTheLatestRepliesWithinABoundOfText) {
    launch(Start::Developed);
    login();
    constexpr int kLarge = 8;
    for (int round = 0; round < kLarge; ++round) {
        Json::Value body;
        // Eight bodies of 300,000 characters make about 2.4 million, more than twice the bound of
        // 1,048,576, so old replies have to be dropped.
        body["filler"] = std::string(300'000, 'x');
        body["round"] = round;
        server->answerNext("User.getUserPh", body);
        ask("User.getUserPh");
    }
    ask("User.getUserPh");
    const std::vector<Json::Value> replies = server->replies();
    std::size_t text = 0;
    for (const Json::Value& reply : replies) text += writeJson(reply).size();
    EXPECT_LT(text, std::size_t{1} << 20) << "a long journey's replies are not all kept";
    // The small last reply and two large ones come to about 600,000 characters, so at least these
    // three must fit.
    ASSERT_GE(replies.size(), 3u);
    EXPECT_FALSE(replies.back().isMember("filler")) << "the latest is kept";
    EXPECT_EQ(replies[replies.size() - 2]["round"], kLarge - 1);
    EXPECT_EQ(replies[replies.size() - 3]["round"], kLarge - 2);
}

TEST_F(SandboxServer, AnswersOverHttp) {
    launch(Start::New);
    httplib::Client web("127.0.0.1", server->httpPort());
    // Calling value on a body that is not JSON throws, which ends the test as a failure.
    const auto fetch = [&](const char* path) { return parseJson(web.Get(path)->body).value(); };
    // An account that the server does not know is sent to the realm's own server.
    const Json::Value named = fetch("/vtserver/user!getLastLoginServer.action?bindingName=nobody");
    EXPECT_EQ(named["serverId"], "1");
    EXPECT_EQ(named["ip"], "127.0.0.1");
    EXPECT_EQ(named["port"], server->gamePort());
    EXPECT_EQ(fetch("/translator.php?to=de&id=4&text=hail")["text"], "[de] hail");
    // The same path is asked for before and after serveFile, so the content comes from that call
    // and not from a built-in file.
    EXPECT_EQ(web.Get("/ios-update/5661/a.png")->status, 404);
    server->serveFile("/ios-update/5661/a.png", "bytes");
    EXPECT_EQ(web.Get("/ios-update/5661/a.png")->body, "bytes");

    // Thirty servers a page, the realm's own first; every one that the list offers plays on the game port.
    const Json::Value first = fetch("/vtserver/server!list.action?page=0&pageCount=30");
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first[0]["serverId"], "1");
    EXPECT_EQ(first[1]["serverId"], "10001");
    const Json::Value second = fetch("/vtserver/server!list.action?page=1&pageCount=30");
    // Pages count from 0. With 32 servers in the list, the first page holds 30 and the second the
    // remaining 2.
    EXPECT_EQ(second.size(), 2u);
    for (const Json::Value& page : {first, second}) {
        for (const Json::Value& listed : page) EXPECT_EQ(listed["port"], server->gamePort()) << listed["name"];
    }
    EXPECT_EQ(fetch("/vtserver/new-server!getServer.action?serverId=10001")["name"], "Valtorre II");
    const Json::Value season = fetch("/vtserver/new-server!seasonList.action?page=0&pageCount=30&season=2");
    EXPECT_EQ(season["group"], 2);
    EXPECT_EQ(season["list"][0]["serverId"], "10001");
    EXPECT_GT(season["groupList"].size(), 1u);
    EXPECT_EQ(fetch("/vtserver/new-server!groupList.action?page=0&pageCount=30&group=2")["list"].size(), 1u);

    server->setSwitches({.maintenance = true});
    EXPECT_EQ(fetch("/vtserver/server!getServer.action?serverId=1")["status"], -2);
    // Maintenance also closes connections that are already open, which the client sees as a null
    // reply.
    EXPECT_TRUE(client->read().isNull());
    // The HTTP port is still held by the running server, so a second server must fail on
    // construction instead of running without the port.
    EXPECT_THROW(Server({.httpPort = server->httpPort()}), std::runtime_error);
}

}  // namespace
}  // namespace sandbox
