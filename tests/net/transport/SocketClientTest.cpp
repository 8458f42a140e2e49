/*
 * Runs a real SocketClient against a listener on the loopback address, with the test thread
 * playing the server through blocking calls. The client's callbacks turn events and messages into
 * words in a locked list, and a test compares those words, in order, with the ones it expects.
 * Since the reports come from the client's own thread, a test waits for them before taking a step
 * that depends on them.
 */
#include <condition_variable>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gmock/gmock.h>

#include "net/transport/Frames.h"
#include "net/transport/SocketClient.h"
#include "net/transport/TransportMessage.h"
#include "support/CapturedLog.h"

namespace {

using namespace frames;
using namespace std::chrono_literals;
using boost::asio::ip::tcp;
using Lines = std::vector<std::string>;

struct SayRequest : VTProtocol::Request<"Test", "say"> {
    std::string message;
    VT_FIELDS(message);
};

/// What the socket thread has reported, one word for each event or message.
class Reports {
public:
    void add(std::string line) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
    }

    /// Waits for `count` reports, and takes all that there are.
    Lines take(std::size_t count) {
        std::unique_lock lock(mutex_);
        // A count of 0 returns at once. After 30 seconds the wait gives up and the caller gets
        // what there is, so a missing report fails a comparison instead of hanging the test.
        changed_.wait_for(lock, 30s, [&] { return lines_.size() >= count; });
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Lines lines_;
};

/// A refusal becomes a message whatever its action is, which lets each frame of a test carry a name.
std::string reply(std::string_view action, std::string_view padding = "") {
    return fmt::format(R"({{"type":"Test","action":"{}","ret":1,"msg":"{}"}})", action, padding);
}

std::string sayText(std::string_view message) {
    return fmt::format(R"({{"action":"say","message":"{}","type":"Test"}})", message);
}

class SocketClientTest : public testing::Test {
protected:
    SocketClientTest() { makeClient(0ms); }

    void makeClient(std::chrono::milliseconds pause) {
        // Indexed by the event's numeric value, so the words must stand in the order of the
        // enumerators.
        static constexpr const char* kNames[] = {"closed", "connecting", "connected", "duplicate", "normally"};
        client_.emplace(
            NetSettings{.connectPause = pause},
            [this](NetControlEvent event) { reports_.add(kNames[static_cast<int>(event)]); },
            [this](const AppMessagePtr& message) { reports_.add(message->getAction()); });
    }

    void connect() { client_->connect("127.0.0.1", listener_.local_endpoint().port()); }

    void open() {
        connect();
        expect({"connecting", "connected"});
        server_ = listener_.accept();
    }

    // A surplus word fails this comparison if it is already there, or the next one if it comes
    // later.
    void expect(const Lines& lines) { EXPECT_EQ(reports_.take(lines.size()), lines); }

    void serverSends(const Bytes& bytes) { boost::asio::write(server_, boost::asio::buffer(bytes)); }

    std::string serverReads() {
        Bytes frame(TransportMessage::kHeaderSize);
        boost::asio::read(server_, boost::asio::buffer(frame));
        // The header tells the size of the whole frame. Resizing may move the bytes, so the second
        // read makes its buffer anew and starts behind the header.
        frame.resize(*TransportMessage::frameSize(frame));
        boost::asio::read(server_, boost::asio::buffer(frame) + TransportMessage::kHeaderSize);
        TransportMessage message;
        EXPECT_TRUE(message.decode(frame, kKey));
        return {message.payload.begin(), message.payload.end()};
    }

    void serverResets() {
        // A linger time of zero makes the close send a reset instead of an orderly end, so the
        // client reports "closed" without "normally".
        server_.set_option(tcp::socket::linger(true, 0));
        server_.close();
    }

    /// On a fresh connection, the first thing that the server reads is the first thing sent on it.
    void expectCleanReconnect() {
        open();
        client_->pushAsync(SayRequest{.message = "fresh"});
        EXPECT_EQ(serverReads(), sayText("fresh"));
        serverSends(plain(reply("again")));
        expect({"again"});
    }

    boost::asio::io_context service_;
    tcp::acceptor listener_{service_, {boost::asio::ip::address_v4::loopback(), 0}};
    tcp::socket server_{service_};
    Reports reports_;
    // Declared last and so destroyed first, while the list that its callbacks write to still
    // exists.
    std::optional<SocketClient> client_;
};

TEST_F(SocketClientTest, DeliversJoinedSplitAndCompressedFramesInOrder) {
    open();
    const Bytes split = plain(reply("split"));
    serverSends(plain(reply("first")) + plain(reply("second")) + Bytes(split.begin(), split.begin() + 3));
    expect({"first", "second"});

    const std::string padding(1'000'000, 'x');
    serverSends(Bytes(split.begin() + 3, split.end()) + frame(8, deflated(scrambled(reply("packed", padding)))) +
                plain(reply("long", padding)));
    expect({"split", "packed", "long"});
}

TEST_F(SocketClientTest, DropsFramesThatHoldNoMessageWithoutAWordAndStaysConnected) {
    open();
    // Five frames that yield no message come first; the last of them inflates to one byte over the
    // limit. Reports keep the order of the frames, so "sound" arriving alone shows that the five
    // were passed over.
    serverSends(frame(5, scrambled(reply("kind"))) + frame(4, {}) + plain("not JSON") +
                plain(R"({"type":"No","action":"such"})") +
                frame(8, deflated(Bytes(TransportMessage::kLongestInflatedText + 1))) + plain(reply("sound")));
    expect({"sound"});
    serverSends(plain(reply("still")));
    expect({"still"});
}

TEST_F(SocketClientTest, WritesRequestsInOrderIncludingThoseSentWhileConnecting) {
    // No connection is being made yet, so this request is dropped: the first frame that the server
    // reads below is message 0.
    client_->pushAsync(SayRequest{.message = "before any connect"});
    connect();
    const auto message = [](int i) { return std::to_string(i) + std::string(i * 100, 'x'); };
    for (int i = 0; i < 100; ++i) client_->pushAsync(SayRequest{.message = message(i)});

    server_ = listener_.accept();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(serverReads(), sayText(message(i)));
}

TEST_F(SocketClientTest, ReportsHowEachConnectionEndedAndReconnects) {
    const Bytes duplicateLogin = plain(R"({"type":"User","action":"duplicateLogin"})");
    const Bytes halfAFrame = header(4, 100);
    // An orderly end by either side gives "normally" before "closed", even within a frame. A
    // duplicate login gives its own word instead, and its message is still delivered. A reset or
    // unusable input gives just "closed". The length 0xFFFFFFFC is four short of 2^32, so adding 4
    // to it in 32 bits would give 0.
    const struct {
        const char* name;
        std::function<void()> end;
        Lines reports;
    } cases[] = {
        {"duplicate login",
         [&] {
             serverSends(duplicateLogin);
             server_.close();
         },
         {"duplicate", "duplicateLogin", "closed"}},
        {"server hangs up within a frame",
         [&] {
             serverSends(halfAFrame);
             server_.close();
         },
         {"normally", "closed"}},
        {"client closes", [&] { client_->close(); }, {"normally", "closed"}},
        {"reset", [&] { serverResets(); }, {"closed"}},
        {"frame over the buffer", [&] { serverSends(header(4, 5'120'000 - 4)); }, {"closed"}},
        {"length near the wrap", [&] { serverSends(header(4, 0xFFFFFFFC)); }, {"closed"}},
        {"type error", [&] { serverSends(plain(R"({"type":7})")); }, {"closed"}},
    };
    open();
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.name);
        ending.end();
        expect(ending.reports);
        expectCleanReconnect();
    }
}

TEST_F(SocketClientTest, ReportsAConnectionThatCannotBeMade) {
    // Bound but not listening, so that the port refuses and nobody else can take it.
    const tcp::socket deaf(service_, {boost::asio::ip::address_v4::loopback(), 0});
    // The resolver rejects a name with an empty label without asking anyone.
    for (const char* host : {"127.0.0.1", "no..such.invalid"}) {
        SCOPED_TRACE(host);
        client_->connect(host, deaf.local_endpoint().port());
        expect({"connecting", "closed"});
    }
    expectCleanReconnect();
}

TEST_F(SocketClientTest, UnwrittenFramesDoNotOutliveTheirConnection) {
    // Serves as a gate: the callback blocks the socket thread in take(1) until the test adds a
    // word. The callback refers to this local, so the client has to be destroyed before the test
    // returns.
    Reports holdUp;
    client_.emplace(
        NetSettings{.connectPause = 0ms},
        [this, &holdUp](NetControlEvent event) {
            if (event == NetControlEvent::Closed) reports_.add("closed");
            if (event != NetControlEvent::Connected) return;
            reports_.add("connected");
            holdUp.take(1);
        },
        nullptr);
    connect();
    expect({"connected"});

    // While the socket thread is held, the connection breaks under frames that it has yet to write.
    for (int i = 0; i < 3; ++i) client_->pushAsync(SayRequest{.message = "stale"});
    server_ = listener_.accept();
    serverResets();
    holdUp.add("go");
    expect({"closed"});

    // Lets the second connection through in advance. This must follow "closed", because the first
    // take(1) removes all words present and could swallow this one too.
    holdUp.add("go");
    connect();
    client_->pushAsync(SayRequest{.message = "fresh"});
    server_ = listener_.accept();
    EXPECT_EQ(serverReads(), sayText("fresh"));
    client_.reset();
}

TEST_F(SocketClientTest, OverlappingConnectsTakeTurns) {
    // The first connect runs alone; another connection starts when the server has closed that one,
    // so their reports do not mix.
    for (int i = 0; i < 3; ++i) connect();
    expect({"connecting", "connected"});
    listener_.accept().close();
    expect({"normally", "closed", "connecting", "connected"});
    server_ = listener_.accept();

    client_->close();
    expect({"normally", "closed"});
    expectCleanReconnect();
}

TEST_F(SocketClientTest, CanBeDestroyedAtAnyMoment) {
    for (int round = 0; round < 20; ++round) {
        // Replaces a client that may be in the middle of connecting. In odd rounds its pause is an
        // hour, which destruction must cut short for the test to end.
        makeClient(round % 2 == 0 ? 0ms : 1h);
        for (int i = 0; i < round; ++i) {
            client_->close();
            connect();
            client_->pushAsync(SayRequest{.message = "busy"});
        }
    }
    client_.reset();
    // With the client gone no further report can come, so this clears the list for good.
    reports_.take(0);

    makeClient(0ms);
    connect();
    expect({"connecting", "connected"});
    client_.reset();
    EXPECT_THAT(reports_.take(0), testing::IsEmpty());
}

TEST_F(SocketClientTest, LogsNamesButNeverBodies) {
    const CapturedLog log;
    open();
    client_->pushAsync(SayRequest{.message = "secret"});
    serverSends(plain("secret") + plain(reply("answer", "secret")));
    expect({"answer"});
    client_.reset();

    EXPECT_THAT(log.text(), testing::HasSubstr("Test.say"));
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
