#include "net/transport/ATCP_Client.h"

#include <deque>
#include <exception>
#include <future>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <spdlog/spdlog.h>

#include "net/transport/CAsyn_session.h"
#include "net/transport/FrameCutter.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Ending = CAsyn_session::Ending;

namespace {

struct Address {
    std::string host;
    std::uint16_t port;
};

/// Everything that lasts for one connection. Its pending operations share it, so their buffers outlive its end.
struct Connection {
    enum class State { Pausing, Connecting, Connected };

    Connection(asio::io_context& service, Address target)
        : address(std::move(target)), pause(service), resolver(service), socket(service) {}

    void cancel() {
        error_code ignored;
        pause.cancel();
        resolver.cancel();
        socket.close(ignored);
    }

    Address address;
    State state = State::Pausing;
    asio::steady_timer pause;
    tcp::resolver resolver;
    tcp::socket socket;
    FrameCutter cutter;
    /// The front frame is the one being written.
    std::deque<ByteBuffer> writeQueue;
};

/// A name resolves only to the address families that the device has. An address is taken as it stands, so that
/// loopback works on a device without any network.
tcp::resolver::flags resolveFlags(const std::string& host) {
    error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    return notAnAddress ? tcp::resolver::address_configured : tcp::resolver::numeric_host;
}

}  // namespace

/// The socket thread and all that it owns.
class ATCP_Client::Worker {
public:
    Worker(CAsyn_session& session, std::chrono::milliseconds connectPause)
        : session_(session), connectPause_(connectPause), thread_([this] { runIOService(); }) {}

    ~Worker() {
        service_.stop();
        thread_.join();
    }

    template <class Order>
    void post(Order order) {
        asio::post(service_, std::move(order));
    }

    void start(Address address) {
        everStarted_ = true;
        waitingStarts_.push_back(std::move(address));
        if (!connection_) beginNext();
    }

    void stop() {
        waitingStarts_.clear();
        if (connection_) close(isConnected() ? Ending::Normal : Ending::Failure);
    }

    void write(ByteBuffer frame) {
        if (isConnected()) {
            connection_->writeQueue.push_back(std::move(frame));
            if (connection_->writeQueue.size() == 1) writeFront();
        } else if (everStarted_) {
            waitingFrames_.push_back(std::move(frame));
        }
    }

    SocketTraffic traffic() const {
        return {framesWritten_, framesRead_, isConnected(),
                connection_ && (!isConnected() || !connection_->writeQueue.empty())};
    }

private:
    void runIOService() {
        const auto keepRunning = asio::make_work_guard(service_);
        while (!service_.stopped()) {
            try {
                service_.run();
            } catch (const std::exception& error) {
                spdlog::error("exception in ATCP_Client::OnRecv():{}", error.what());
                if (connection_) close(Ending::Failure);
            }
        }
    }

    /// The completion handler that goes on with `step`, unless the connection has ended meanwhile.
    template <class... Results>
    auto then(void (Worker::*step)(Results...)) {
        return [this, step, connection = connection_](Results... results) {
            if (connection == connection_) (this->*step)(results...);
        };
    }

    bool isConnected() const { return connection_ && connection_->state == Connection::State::Connected; }

    void beginNext() {
        if (waitingStarts_.empty()) return;
        connection_ = std::make_shared<Connection>(service_, std::move(waitingStarts_.front()));
        waitingStarts_.pop_front();
        connection_->pause.expires_after(connectPause_);
        connection_->pause.async_wait(then(&Worker::onPaused));
    }

    void onPaused(const error_code&) {
        connection_->state = Connection::State::Connecting;
        session_.onConnecting();
        const auto& [host, port] = connection_->address;
        spdlog::info("Connecting to: {}:{}", host, port);
        connection_->resolver.async_resolve(host, std::to_string(port), resolveFlags(host), then(&Worker::onResolved));
    }

    void onResolved(const error_code& error, const tcp::resolver::results_type& endpoints) {
        if (error || endpoints.empty()) return fail("could not resolve: ", error);
        connection_->socket.async_connect(*endpoints.begin(), then(&Worker::OnConnect));
    }

    void OnConnect(const error_code& error) {
        if (error) return fail("could not connect: ", error);
        spdlog::info("Successful connection");
        // Requests are small and a player waits for each, so none is held back to fill a packet.
        error_code ignored;
        connection_->socket.set_option(tcp::no_delay(true), ignored);
        connection_->state = Connection::State::Connected;
        session_.onConnected();
        receive();
        connection_->writeQueue.swap(waitingFrames_);
        writeFront();
    }

    void receive() {
        const auto space = connection_->cutter.freeSpace();
        connection_->socket.async_receive(asio::buffer(space.data(), space.size()), then(&Worker::OnRecv));
    }

    void OnRecv(const error_code& error, std::size_t count) {
        if (error == asio::error::eof) return close(Ending::Normal);
        if (error) return fail("OnRecv() error:", error);
        const auto deliver = [this](ByteView frame) {
            ++framesRead_;
            session_.onMessageRcv(frame);
        };
        if (!connection_->cutter.cut(count, deliver)) return fail("OnRecv() error:", asio::error::message_size);
        receive();
    }

    void writeFront() {
        if (connection_->writeQueue.empty()) return;
        const Bytes& frame = connection_->writeQueue.front().getRawBuf();
        asio::async_write(connection_->socket, asio::buffer(frame), then(&Worker::onWritten));
    }

    void onWritten(const error_code& error, std::size_t) {
        if (error) return fail("could not write: ", error);
        ++framesWritten_;
        connection_->writeQueue.pop_front();
        writeFront();
    }

    void fail(std::string_view what, const error_code& error) {
        spdlog::warn("{}{}", what, error.message());
        close(Ending::Failure);
    }

    void close(Ending ending) {
        const auto ended = std::exchange(connection_, nullptr);
        ended->cancel();
        waitingFrames_.clear();
        if (ended->state != Connection::State::Pausing) {
            spdlog::info("connection OnClose()");
            session_.onClosed(ending);
        }
        beginNext();
    }

    CAsyn_session& session_;
    const std::chrono::milliseconds connectPause_;
    asio::io_context service_;
    std::shared_ptr<Connection> connection_;
    std::deque<Address> waitingStarts_;
    std::deque<ByteBuffer> waitingFrames_;
    bool everStarted_ = false;
    std::uint64_t framesWritten_ = 0;
    std::uint64_t framesRead_ = 0;
    // Last, so that the thread starts when the rest is ready.
    std::thread thread_;
};

ATCP_Client::ATCP_Client(CAsyn_session& session, std::chrono::milliseconds connectPause)
    : worker_(std::make_unique<Worker>(session, connectPause)) {}

ATCP_Client::~ATCP_Client() = default;

void ATCP_Client::start(std::string host, std::uint16_t port) {
    worker_->post([&worker = *worker_, address = Address{std::move(host), port}] { worker.start(address); });
}

void ATCP_Client::stop() {
    worker_->post([&worker = *worker_] { worker.stop(); });
}

void ATCP_Client::write(ByteBuffer frame) {
    worker_->post([&worker = *worker_, frame = std::move(frame)]() mutable { worker.write(std::move(frame)); });
}

SocketTraffic ATCP_Client::traffic() const {
    std::packaged_task<SocketTraffic()> ask([&worker = *worker_] { return worker.traffic(); });
    auto answer = ask.get_future();
    worker_->post([ask = std::move(ask)]() mutable { ask(); });
    return answer.get();
}
