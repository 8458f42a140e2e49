/*
 * Sends real requests to a small HTTP server that each test starts on its own thread and on a free
 * local port. The client works in the background, and its answers arrive on the test's thread
 * while frames are stepped, which fetch() does until its answer is there. The server's paths echo
 * a text, redirect, or hang until the test ends.
 */
#include <future>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/http/HttpClient.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() {
        server_.Get("/echo", [](const auto& request, auto& reply) { reply.body = request.get_param_value("text"); });
        server_.Get("/moved",
                    [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
        server_.Get("/stuck", [ended = ending_.get_future().share()](const auto&, auto&) { ended.wait(); });
        // Each connection closes after one reply, so idle ones do not keep the server's workers
        // busy.
        server_.set_keep_alive_max_count(1);
        base = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~HttpClientTest() override {
        // The hanging handlers have to be let go first: the listening thread ends only once its
        // workers are done, and join() would wait for them for ever.
        ending_.set_value();
        server_.stop();
        thread_.join();
    }

    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        HttpClient::get().send(request, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        // Even a request that fails at once must not call back from within send().
        EXPECT_FALSE(answer);
        for (; !answer; step()) std::this_thread::yield();
        return *answer;
    }

    std::string base;

private:
    httplib::Server server_;
    std::promise<void> ending_;
    std::thread thread_;
};

TEST_F(HttpClientTest, AnswersComeWithStatusAndBodyWhileAnotherRequestHangs) {
    HttpClient::get().send({base + "/stuck"}, [](const auto&) { ADD_FAILURE() << "answered"; });
    // The query has to reach the server as written, where + is read as a space and %26 as &.
    const HttpResponse echo = fetch({base + "/echo?text=a+b%26c"});
    EXPECT_TRUE(echo.ok());
    EXPECT_EQ(echo.body, "a b&c");
    // A 404 is an answer with a status, not a failure.
    EXPECT_EQ(fetch({base + "/absent"}).status, 404);
    EXPECT_EQ(fetch({base + "/moved?to=/echo"}).status, 200);
}

TEST_F(HttpClientTest, EveryFailureCallsBackWithoutABody) {
    const std::string file = "file://" + writeFile("secret.txt", "secret");
    for (const HttpRequest& request :
         std::initializer_list<HttpRequest>{{""},
                                            {file},
                                            {base + "/moved?to=" + file},
                                            {"http://127.0.0.1:1/"},
                                            {.url = base + "/stuck", .timeout = 50ms},
                                            {.url = base + "/echo?text=12345", .maxBodyBytes = 4}}) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, HttpResponse::kNoAnswer) << request.url;
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST(LoggableUrl, LeavesOutQueryAndCredentials) {
    // Only an @ before the path marks credentials: the one in a@b stays. In the next URL the host
    // ends at the question mark, so the @ in the query must not be taken for one either.
    EXPECT_EQ(loggableUrl("http://me:pw@host:80/a@b?sign=1#x"), "http://host:80/a@b");
    EXPECT_EQ(loggableUrl("https://host?mail=a@b"), "https://host");
}

}  // namespace
