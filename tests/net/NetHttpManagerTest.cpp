/*
 * Runs the HTTP manager against two real servers on loopback and checks the paths it asks, its
 * change of host on failure, and what it logs. Each server notes the targets it was asked for on
 * its own threads, and the test takes them out under a lock. Answers arrive only while the test
 * runs frames, so settle() has to follow the requests before answers or targets are looked at. The
 * hosts are given in order, first_ before second_, and the manager remembers which one answered
 * last.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "net/NetHttpManager.h"
#include "net/UrlEncodeUtil.h"
#include "protocol/ErrorResponse.h"
#include "protocol/Http.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A host on loopback that gives every request the same answer.
class Host {
public:
    Host() : port_(server_.bind_to_any_port("127.0.0.1")) {
        // One request for each connection, so none stays open between requests.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            targets_.push_back(request.target);
            response.status = status_;
            response.body = body_;
        });
        // Waits until the server really runs: a stop() that came earlier would have no effect, and
        // the join after it would never return.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Host() { stop(); }

    // May be called more than once. A test stops a host early and the destructor calls it again;
    // by then the thread is no longer joinable and the join is skipped.
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void answer(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    // Gives the targets noted so far and empties the list, so each check sees only the requests
    // since the last one.
    std::vector<std::string> takeTargets() {
        const std::lock_guard lock(mutex_);
        return std::exchange(targets_, {});
    }

    HostData address() const { return {"127.0.0.1", std::to_string(port_)}; }

private:
    // Declared before port_, whose initializer binds this server and needs it to exist.
    httplib::Server server_;
    int port_;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}";
    std::vector<std::string> targets_;
    std::thread thread_;
};

class NetHttpManagerTest : public EngineTest {
protected:
    NetHttpManagerTest() {
        // The sign function only puts a word before its input, which leaves the signed text
        // readable in the request's target.
        manager_.init(
            {.serverListHosts = {first_.address(), second_.address()}, .translateSignPrefix = "pre"},
            {.onMessage = [this](AppMessagePtr message) { answers_.push_back(std::move(message)); },
             .packageChannel = [] { return "QV"; },
             .sign = [](const std::string& text) { return "signed-" + text; },
             .translatorUrl = [this] { return "http://127.0.0.1:" + first_.address().port + "/translator.php"; }});
    }

    /// Runs every request to its end, and gives each answer's action with, for an error, its code.
    std::vector<std::string> settle() {
        answers_.clear();
        // A request that fails over goes on to the next host, so this runs frames until nothing is
        // pending instead of counting answers.
        while (engine::HttpClient::get().pendingCount() > 0) {
            std::this_thread::yield();
            step();
        }
        std::vector<std::string> names;
        for (const auto& answer : answers_) {
            EXPECT_EQ(answer->getType(), "Http");
            const auto* error = answer->as<VTProtocol::ErrorResponse>();
            names.push_back(answer->getAction() + (error ? fmt::format(" failed {}", error->getRetCode()) : ""));
        }
        return names;
    }

    Host first_;
    Host second_;
    std::vector<AppMessagePtr> answers_;
    // Declared last and so destroyed first, while the hosts and the answer list that its callbacks
    // use still exist.
    NetHttpManager manager_;
};

TEST_F(NetHttpManagerTest, EachOperationAsksItsPathAndGivesItsAnswer) {
    const std::string device = "deviceType=android&packageChannel=QV";
    const std::string page = device + "&page=1&pageCount=20";
    const struct {
        std::function<void()> ask;
        std::string target;
        const char* action;
    } cases[] = {
        {[&] { manager_.getServerList("a b&c", 3, 1, 20, 7); },
         "new-server!list.action?bindingName=a+b%26c&" + page + "&passType=3&serverId=7", "getServerList"},
        {[&] { manager_.getServerList(1, 20, 7); }, "new-server!list.action?" + page + "&serverId=7", "getServerList"},
        {[&] { manager_.getServerListOld("ann", 3, 1, 20); },
         "server!list.action?bindingName=ann&" + page + "&passType=3", "getServerListOld"},
        {[&] { manager_.getServerListOld(1, 20); }, "server!list.action?" + page, "getServerListOld"},
        {[&] { manager_.getGroupList("", 3, 1, 20, 3); },
         "new-server!groupList.action?deviceType=android&group=3&packageChannel=QV&page=1&pageCount=20",
         "getGroupList"},
        {[&] { manager_.getSeasonList("ann", 3, 1, 20, 4); },
         "new-server!seasonList.action?bindingName=ann&" + page + "&passType=3&season=4", "getSeasonList"},
        {[&] { manager_.getServerById(7); }, "new-server!getServer.action?serverId=7", "getServerById"},
        {[&] { manager_.getServerByIdOld(7); }, "server!getServer.action?serverId=7", "getServerById"},
        {[&] { manager_.getLastLoginServer("ann", 3); },
         "user!getLastLoginServer.action?bindingName=ann&" + device + "&passType=3", "getServerLastLogin"},
        {[&] { manager_.getDefaultServer("en"); }, "server!one.action?deviceType=android&locale=en&packageChannel=QV",
         "getDefaultServer"},
    };
    for (const auto& [ask, target, action] : cases) {
        ask();
        EXPECT_THAT(settle(), ElementsAre(action));
        EXPECT_THAT(first_.takeTargets(), ElementsAre("/vtserver/" + target));
    }
}

TEST_F(NetHttpManagerTest, FailsOverAndStaysWithTheHostThatAnswered) {
    first_.answer(500, "{}");
    second_.answer(200, R"({"serverId":"12"})");
    manager_.getServerById(12);
    ASSERT_THAT(settle(), ElementsAre("getServerById"));
    EXPECT_EQ(answers_[0]->as<VTProtocol::Http::GetServerByIdResponse>()->server.serverId, "12");
    // Each host was asked once for the same target. Taking the targets also empties both lists for
    // the check below.
    EXPECT_EQ(first_.takeTargets(), second_.takeTargets());

    manager_.getServerById(12);
    EXPECT_THAT(settle(), ElementsAre("getServerById"));
    // The second host answered last, so it is now asked first and the failing one is left alone.
    EXPECT_THAT(first_.takeTargets(), IsEmpty());

    first_.answer(200, "{}");
    // With the remembered host gone, the manager has to find its way back to the first.
    second_.stop();
    manager_.getServerById(12);
    EXPECT_THAT(settle(), ElementsAre("getServerById"));
}

TEST_F(NetHttpManagerTest, GivesOneErrorAfterEveryHostHasFailed) {
    // Three ways to fail: a bad status, a body that isn't JSON, and JSON whose serverId is a
    // number where a string is expected. The error carries the HTTP status, so the last two read
    // "failed 200".
    const std::pair<int, const char*> failures[] = {{503, "{}"}, {200, "<html>"}, {200, R"({"serverId":12})"}};
    for (const auto& [status, body] : failures) {
        first_.answer(status, body);
        second_.answer(status, body);
        manager_.getDefaultServer("en");
        EXPECT_THAT(settle(), ElementsAre(fmt::format("getDefaultServer failed {}", status))) << body;
        EXPECT_EQ(first_.takeTargets().size(), 1u);
        EXPECT_EQ(second_.takeTargets().size(), 1u);
    }
}

TEST_F(NetHttpManagerTest, TranslationIsSignedAndNeverRetried) {
    manager_.getTranslate("9", "", "de");
    manager_.getTranslate("9", "\xC3\xBC", "de");
    EXPECT_THAT(settle(), ElementsAre("getTranslate"));
    // The signed text is the prefix, the text, an underscore and the language. The two UTF-8 bytes
    // of the text appear as %C3%BC, escaped once and not twice.
    EXPECT_THAT(first_.takeTargets(), ElementsAre("/translator.php?id=9&sign=signed-pre%C3%BC_de&text=%C3%BC&to=de"));

    first_.answer(404, "");
    manager_.getTranslate("9", "hello", "de");
    EXPECT_THAT(settle(), ElementsAre("getTranslate failed 404"));
    // The second host belongs to the server list only; a failed translation doesn't go there.
    EXPECT_THAT(second_.takeTargets(), IsEmpty());
}

TEST_F(NetHttpManagerTest, LogsPathsButNeverQueries) {
    // With the first host down the requests fail, which gives the log something to tell. The word
    // "secret" stands only in their queries.
    first_.stop();
    const CapturedLog log;
    manager_.getLastLoginServer("secret", 3);
    manager_.getTranslate("9", "secret", "de");
    settle();
    EXPECT_THAT(log.text(), testing::HasSubstr("/user!getLastLoginServer.action"));
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("secret")));
}

TEST(UrlEncodeUtil, DecodesWhatItEncodesAndSurvivesBrokenEscapes) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(UrlEncodeUtil::UrlDecode(UrlEncodeUtil::UrlEncode(everyByte)), everyByte);
    // A digit that is missing or not hexadecimal counts as 0: %4a is 0x4A or J, %4z becomes 0x40
    // or @, and the cut-off %5 becomes 0x50 or P.
    EXPECT_EQ(UrlEncodeUtil::UrlDecode("%4a%4z%5"), "J@P");
}

}  // namespace
