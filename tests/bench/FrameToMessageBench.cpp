// From a received frame to a filled message, beside what zlib and JsonCpp alone need for the same bytes. The counter
// "ratio" is the first time over the second, and should stay under 1.3.

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <json/json.h>
#include <zlib.h>

#include "net/transport/NetSettings.h"
#include "net/transport/TransportMessage.h"
#include "net/transport/Utils.h"
#include "protocol/AppMessageFactory.h"

namespace {

std::string loginReply() {
    constexpr std::size_t kSize = 200'000;
    std::string text = R"({"type":"User","action":"doLogin","ret":0,"serverTime":1700000000000,"cfgGoods":[{})";
    for (int row = 0; text.size() < kSize; ++row) {
        text += fmt::format(R"(,{{"gid":{0},"name":"Chest {0}","description":"Holds {1} bushels of grain.",)"
                            R"("value":{1},"group":{2},"inuse":true,"levels":[{2},{0},{1}]}})",
                            row, row * 7919 % 100'000, row % 12);
    }
    return text + "]}";
}

std::string smallPush() {
    return R"({"type":"Notify","action":"Notify","ret":0,"notifyType":2006,"enemyTroopCount":2,"cityId":120305,)"
           R"("troopId":88123,"endtime":1700000600,"soldierCount":2500,"task":3})";
}

/// The least that any client must do with a frame: inflate it if it is compressed, unscramble it and parse the text,
/// with one inflater and one buffer kept from frame to frame, as the client keeps them.
class Libraries {
public:
    Libraries(const Bytes& frame, std::string_view key, std::size_t textSize)
        : compressed_(frame[0] == static_cast<std::uint8_t>(TransportMessage::Kind::Compressed)),
          body_(frame.begin() + TransportMessage::kHeaderSize, frame.end()),
          key_(key),
          text_(textSize) {
        constexpr int kGzipWindowBits = MAX_WBITS + 16;
        inflateInit2(&stream_, kGzipWindowBits);
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        reader_.reset(builder.newCharReader());
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() { inflateEnd(&stream_); }

    bool run() {
        if (compressed_) {
            if (!inflateBody()) return false;
        } else {
            text_.assign(body_.begin(), body_.end());
        }
        Utils::XOR(text_, key_);
        Json::Value root;
        const auto* text = reinterpret_cast<const char*>(text_.data());
        return reader_->parse(text, text + text_.size(), &root, nullptr);
    }

private:
    bool inflateBody() {
        inflateReset(&stream_);
        stream_.next_in = body_.data();
        stream_.avail_in = static_cast<uInt>(body_.size());
        stream_.next_out = text_.data();
        stream_.avail_out = static_cast<uInt>(text_.size());
        return inflate(&stream_, Z_FINISH) == Z_STREAM_END;
    }

    bool compressed_;
    Bytes body_;
    std::string key_;
    Bytes text_;
    z_stream stream_{};
    std::unique_ptr<Json::CharReader> reader_;
};

/// The processor seconds that `repeats` runs of `work` take.
template <class Work>
double secondsOf(benchmark::State& state, int repeats, Work work) {
    const std::clock_t start = std::clock();
    for (int run = 0; run < repeats; ++run) {
        if (!work()) state.SkipWithError("the frame was not understood");
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The two sides take turns, so that a busy machine slows both alike.
void frameToMessage(benchmark::State& state, const std::string& text, int repeats) {
    const std::string key = NetSettings().transportKey;
    const Bytes frame = TransportMessage{Bytes(text.begin(), text.end())}.encode(key).getRawBuf();
    Libraries libraries(frame, key, text.size());

    double ours = 0;
    double theirs = 0;
    // As the client does, each frame opens into the storage of the one before.
    TransportMessage transport;
    for ([[maybe_unused]] auto _ : state) {
        ours += secondsOf(state, repeats, [&] {
            return transport.decode(frame, key) && AppMessageFactory::create(transport.payload) != nullptr;
        });
        theirs += secondsOf(state, repeats, [&] { return libraries.run(); });
    }
    const double runs = static_cast<double>(state.iterations()) * repeats;
    state.counters["client_us"] = ours / runs * 1e6;
    state.counters["libraries_us"] = theirs / runs * 1e6;
    state.counters["ratio"] = ours / theirs;
}

BENCHMARK_CAPTURE(frameToMessage, loginReply, loginReply(), 1);
BENCHMARK_CAPTURE(frameToMessage, smallPush, smallPush(), 1000);

}  // namespace
