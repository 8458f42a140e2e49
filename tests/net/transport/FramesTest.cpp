/*
 * Checks both halves of receiving: FrameCutter finds frames in a stream of bytes, and
 * TransportMessage opens one frame into its text or refuses it. Expected bytes come from the
 * hand-built frames, and texts are also sent through encode and decode. Both objects are reused
 * across inputs in some tests, because what an earlier frame leaves behind must not change the
 * next.
 */
#include <gtest/gtest.h>

#include "net/transport/FrameCutter.h"
#include "net/transport/Frames.h"
#include "net/transport/TransportMessage.h"
#include "net/transport/Utils.h"

namespace {

using namespace frames;

Bytes encoded(const std::string& text) {
    return TransportMessage{bytesOf(text)}.encode(kKey).getRawBuf();
}

// Uses a new message each time, so nothing carries over between calls, and gives no value when the
// frame is refused.
std::optional<Bytes> decoded(const Bytes& frame) {
    TransportMessage message;
    return message.decode(frame, kKey) ? std::optional(message.payload) : std::nullopt;
}

TEST(TransportMessage, CompressesOnlyAbove4096BytesAndAfterScrambling) {
    const std::string longestPlain(4096, 'x');
    EXPECT_EQ(encoded(longestPlain), plain(longestPlain));

    const std::string text = longestPlain + 'y';
    const Bytes sent = encoded(text);
    // Skips the header: one byte of kind and four of length.
    const Bytes body(sent.begin() + 5, sent.end());
    EXPECT_EQ(sent, frame(8, body));
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 2), (Bytes{0x1F, 0x8B})) << "the gzip signature";
    // Unpacking gives the scrambled text and not the plain one, which proves the order: scramble
    // first, then compress.
    EXPECT_EQ(Utils::gzdecompress(body, text.size()), scrambled(text));
    EXPECT_EQ(decoded(sent), bytesOf(text));
}

TEST(TransportMessage, OpensPlainAndZlibFrames) {
    const std::string text = "longer than the seventeen bytes of the key";
    EXPECT_EQ(decoded(plain(text)), bytesOf(text));
    EXPECT_EQ(decoded(frame(8, deflated(scrambled(text)))), bytesOf(text));
}

TEST(TransportMessage, RefusesDamagedFrames) {
    const Bytes stream = deflated(scrambled("{}"));
    Bytes wrongChecksum = stream;
    // A zlib stream ends with its checksum, so flipping one bit of the last byte leaves the data
    // whole and spoils only that.
    wrongChecksum.back() ^= 1;
    const std::pair<const char*, Bytes> cases[] = {
        {"no header", {4, 0}},
        {"empty", frame(4, {})},
        {"empty and compressed", frame(8, {})},
        {"unknown kind", frame(0x84, scrambled("{}"))},
        {"shorter than announced", header(4, 9) + scrambled("{}")},
        {"not a stream", frame(8, scrambled("{}"))},
        {"cut off", frame(8, Bytes(stream.begin(), stream.end() - 1))},
        {"wrong checksum", frame(8, wrongChecksum)},
        {"inflates to nothing", frame(8, deflated({}))},
        {"bomb", frame(8, deflated(Bytes(TransportMessage::kLongestInflatedText + 1)))},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(decoded(bytes).has_value()) << name;
}

TEST(TransportMessage, UnscramblesTextsOfAnyLengthAgainstTheKey) {
    // The key has 17 bytes, so 16, 17, 18 and 33 lie round the points where it starts over. The
    // letters repeat only every 26 places, so a key out of step would show.
    for (const std::size_t length : {1, 16, 17, 18, 33, 511, 512, 513, 1'000, 4'096}) {
        std::string text(length, ' ');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
        EXPECT_EQ(decoded(plain(text)), bytesOf(text)) << length;
    }
}

TEST(TransportMessage, OpensEachStreamAloneAfterDamagedOnesAndWhateverItsEndClaims) {
    const std::string text = std::string(6'000, 'x') + "the end";
    const Bytes sent = encoded(text);
    Bytes cutOff(sent.begin(), sent.end() - 20);
    cutOff[1] = cutOff[2] = cutOff[3] = cutOff[4] = 0;
    // Gives the shortened stream a header with its true length, so that it is refused for the
    // stream itself and not for a wrong length.
    cutOff = frame(8, Bytes(cutOff.begin() + 5, cutOff.end()));
    Bytes claimsMore = sent;
    claimsMore[claimsMore.size() - 1] = 0x7F;  // the inflated size, most significant byte
    Bytes claimsLess = sent;
    // The text has 6,007 or 0x1777 characters, and gzip stores that size lowest byte first.
    // Clearing the second byte leaves 0x77, a claim of only 119.
    claimsLess[claimsLess.size() - 3] = 0;
    // The second round opens damaged frames after good ones, as the first opened good ones after
    // damaged.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(decoded(cutOff).has_value());
        EXPECT_FALSE(decoded(claimsMore).has_value()) << "gzip checks the size it ends with";
        EXPECT_FALSE(decoded(claimsLess).has_value());
        EXPECT_EQ(decoded(sent), bytesOf(text));
        EXPECT_EQ(decoded(frame(8, deflated(scrambled(text)))), bytesOf(text));
    }
}

TEST(TransportMessage, OneMessageOpensFrameAfterFrameIntoItsOwnStorageAndHoldsNothingOfAFailedOne) {
    const std::string longText = std::string(9'000, 'y') + "the end";
    const std::string shortText = "short, and longer than the key";
    const Bytes sent = encoded(longText);
    const Bytes damaged = frame(8, Bytes(sent.begin() + 5, sent.end() - 1));
    // An empty text marks a frame that must be refused, and the payload must then be empty too.
    // Short texts follow long ones to show that no tail of the longer one remains.
    const std::pair<Bytes, std::string> frames[] = {
        {sent, longText}, {plain(shortText), shortText},      {damaged, ""},
        {sent, longText}, {frame(0x84, scrambled("{}")), ""}, {frame(8, deflated(scrambled(shortText))), shortText},
    };
    TransportMessage message;
    for (const auto& [bytes, text] : frames) {
        EXPECT_EQ(message.decode(bytes, kKey), !text.empty()) << text.size();
        EXPECT_EQ(message.payload, bytesOf(text)) << text.size();
    }
}

class FrameCutterTest : public testing::Test {
protected:
    static constexpr std::size_t kCapacity = 32;

    // Hands the bytes over in pieces of at most step, written straight into the cutter's free
    // space. Gives false when the cutter refuses, or when no space is left while bytes remain.
    bool feed(ByteView bytes, std::size_t step) {
        while (!bytes.empty()) {
            const std::size_t count = std::min({step, bytes.size(), cutter_.freeSpace().size()});
            std::copy_n(bytes.begin(), count, cutter_.freeSpace().begin());
            bytes = bytes.subspan(count);
            // Each frame is copied out, as the view points into storage that the cutter goes on
            // using.
            const auto keep = [this](ByteView frame) { frames_.emplace_back(frame.begin(), frame.end()); };
            if (count == 0 || !cutter_.cut(count, keep)) return false;
        }
        return true;
    }

    FrameCutter cutter_{kCapacity};
    std::vector<Bytes> frames_;
};

TEST_F(FrameCutterTest, FindsTheSameFramesHoweverTheStreamIsSplit) {
    // The third frame is 5 + 27 = 32 bytes, the full capacity, so it fits only if the cutter makes
    // all its room free again.
    const std::vector<Bytes> sent = {plain("one"), frame(4, {}), frame(9, Bytes(kCapacity - 5, 7)), plain("last")};
    for (std::size_t step = 1; step <= kCapacity; ++step) {
        // The cutter itself is kept from one step size to the next, so each round also needs the
        // last one to have left nothing behind.
        frames_.clear();
        ASSERT_TRUE(feed(sent[0] + sent[1] + sent[2] + sent[3], step));
        EXPECT_EQ(frames_, sent) << step << " bytes at a time";
    }
}

TEST_F(FrameCutterTest, AHeaderAloneWaitsForMoreEvenWhenItAnnouncesNothing) {
    ASSERT_TRUE(feed(plain("one") + header(4, 0), kCapacity));
    // The second frame is complete with its five bytes, yet it is given out only once further
    // bytes arrive, ahead of "two".
    EXPECT_EQ(frames_, std::vector<Bytes>{plain("one")});
    ASSERT_TRUE(feed(plain("two"), kCapacity));
    EXPECT_EQ(frames_, (std::vector<Bytes>{plain("one"), header(4, 0), plain("two")}));
}

TEST_F(FrameCutterTest, GivesUpOnAFrameThatCannotFit) {
    // With the five header bytes, the first length makes 33, one more than fits. The others would
    // wrap round in 32 bits, to 0 and to 4, and look small enough.
    for (const std::uint32_t length : {std::uint32_t{kCapacity - 4}, 0xFFFFFFFBu, 0xFFFFFFFFu}) {
        // A cutter that has given up is not used again; each length starts with a new one.
        cutter_ = FrameCutter(kCapacity);
        frames_.clear();
        EXPECT_FALSE(feed(plain("one") + header(4, length), kCapacity)) << length;
        EXPECT_EQ(frames_, std::vector<Bytes>{plain("one")});
    }
}

}  // namespace
