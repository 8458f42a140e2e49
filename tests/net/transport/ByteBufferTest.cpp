/*
 * Pins down the byte buffer that frames are built in and read from: its byte orders, its bounds
 * and its two positions. Reads and writes move separate positions, and many cases write after a
 * read to make the hidden read position visible. getRawBuf() drops what was read, so where it is
 * called matters to the steps after it.
 */
#include <gtest/gtest.h>

#include "net/transport/ByteBuffer.h"

namespace {

TEST(ByteBuffer, StoresIntegersBigEndianAndRealsLittleEndian) {
    ByteBuffer buffer;
    buffer.putShort(258);
    buffer.putInt(258);
    buffer.putLong(0x0102030405060708);
    buffer.putFloat(1.0f);
    // 258 is 0x0102, so the short gives 1, 2 and the int 0, 0, 1, 2. The float 1.0 is 0x3F800000
    // and is stored with its lowest byte first.
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 2, 0, 0, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0x80, 0x3F}));

    EXPECT_EQ(buffer.getShort(), 258);
    EXPECT_EQ(buffer.getInt(), 258u);
    EXPECT_EQ(buffer.getLong(), 0x0102030405060708u);
    EXPECT_EQ(buffer.getFloat(), 1.0f);
    EXPECT_EQ(buffer.bytesRemaining(), 0u);
}

// A read that does not fit gives 0 and still moves on by its width, so the next read is where it would have been.
TEST(ByteBuffer, AReadPastTheEndGivesZeroAndStillMovesOn) {
    ByteBuffer buffer(Bytes{1, 2, 3});
    EXPECT_EQ(buffer.getInt(), 0u);
    // The read position is now 4 in a buffer of 3, and the count left must be 0 and not wrap round
    // to a huge number.
    EXPECT_EQ(buffer.bytesRemaining(), 0u);
    EXPECT_EQ(buffer.peek(), 0);
    EXPECT_EQ(buffer.copy().size(), 0u);
    buffer.put(9);
    buffer.put(8);
    EXPECT_EQ(buffer.get(), 8) << "the read went on to index 4";

    ByteBuffer bytes(Bytes{7, 6});
    // Filled with 0xFF to show that the byte with no source is set to 0 and not left as it was.
    Bytes read(3, 0xFF);
    bytes.getBytes(read);
    EXPECT_EQ(read, (Bytes{7, 6, 0}));
    bytes.put(5);
    bytes.put(4);
    EXPECT_EQ(bytes.get(), 4) << "getBytes moved on by its whole length";
}

TEST(ByteBuffer, IndexedAccessStaysInside) {
    ByteBuffer buffer(Bytes{1, 2, 3, 4});
    // Four bytes from index 1 would end at index 5, past the 4 there are, so nothing is written.
    buffer.putInt(7, 1);
    // Fits, and leaves the write position behind it at 3, which is why the 5 replaces the last
    // byte and isn't appended.
    buffer.putShort(0x0908, 1);
    buffer.put(5);
    EXPECT_EQ(buffer.getShort(3), 0);
    // The largest index checks that adding the width to it doesn't wrap round and pass as inside.
    EXPECT_EQ(buffer.getShort(SIZE_MAX), 0);
    EXPECT_EQ(buffer.getShort(2), 0x0805);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 9, 8, 5}));
    EXPECT_EQ(buffer.getInt(), 0x01090805u) << "indexed reads leave the read position";
}

TEST(ByteBuffer, RawBufferDropsWhatHasBeenRead) {
    ByteBuffer buffer(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int i = 0; i < 5; ++i) buffer.get();
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{6, 7, 8, 9, 10}));
    EXPECT_EQ(buffer.bytesRemaining(), 5u);
    // Dropping five bytes moved both positions back by five, so this lands behind the 10.
    buffer.put(11);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{6, 7, 8, 9, 10, 11})) << "the write position is 5";
    EXPECT_EQ(buffer.getInt(), 0x06070809u);

    ByteBuffer unread(Bytes{1, 2, 3});
    EXPECT_EQ(unread.getRawBuf(), (Bytes{1, 2, 3}));
}

TEST(ByteBuffer, WritesOverAtAnIndexAndCopiesWhatIsLeft) {
    // A number reserves room but adds no bytes.
    ByteBuffer buffer(4096);
    EXPECT_EQ(buffer.size(), 0u);
    buffer.putBytes(Bytes{1, 2, 3});
    // Unlike putInt at an index, this may grow the buffer: the 8 replaces the 3 and the 9 is added
    // behind it.
    buffer.putBytes(Bytes{8, 9}, 2);
    buffer.put(7);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 2, 8, 9, 7}));

    buffer.get();
    // copy() starts at the read position, now 1, while clone() takes every byte. Both come before
    // any getRawBuf() on this buffer, which would drop the first byte.
    EXPECT_EQ(buffer.copy().getRawBuf(), (Bytes{2, 8, 9, 7}));
    EXPECT_EQ(buffer.clone().getRawBuf(), (Bytes{1, 2, 8, 9, 7}));
    EXPECT_TRUE(buffer.equals(buffer.clone()));

    ByteBuffer joined(Bytes{0});
    joined.put(buffer);
    EXPECT_EQ(joined.getRawBuf(), (Bytes{0, 1, 2, 8, 9, 7})) << "the other's every byte, whatever its positions";

    buffer.resize(2);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 2}));
    EXPECT_EQ(buffer.get(), 1) << "both positions are back at 0";
    buffer.clear();
    EXPECT_EQ(buffer.size(), 0u);
}

// From {1, 2, 1, 0, 1}, replacing 1 by 9 gives {9, 2, 9, 0, 1}: the last 1 lies behind the zero
// and stays. With 0 as the key the zero itself is replaced.
TEST(ByteBuffer, ReplacesFromAStartAndStopsAtAZeroByteUnlessItIsTheKey) {
    const struct {
        std::uint8_t key;
        std::size_t start;
        bool firstOnly;
        Bytes after;
    } cases[] = {
        {1, 0, false, {9, 2, 9, 0, 1}},
        {1, 1, false, {1, 2, 9, 0, 1}},
        {1, 0, true, {9, 2, 1, 0, 1}},
        {0, 0, false, {1, 2, 1, 9, 1}},
    };
    for (const auto& [key, start, firstOnly, after] : cases) {
        ByteBuffer buffer(Bytes{1, 2, 1, 0, 1});
        buffer.replace(key, 9, start, firstOnly);
        EXPECT_EQ(buffer.getRawBuf(), after) << int{key} << " from " << start;
    }
}

TEST(ByteBuffer, PrintsItsHeadingAndBytes) {
    ByteBuffer buffer(Bytes{'A', 0x0B});
    buffer.setName("frame");
    // One byte is read first to show that only the position line changes; length and bytes are
    // still printed whole.
    buffer.get();
    const std::pair<void (ByteBuffer::*)() const, std::string> prints[] = {
        {&ByteBuffer::printInfo, "ByteBuffer frame Length: 2. Info Print\n"},
        {&ByteBuffer::printHex, "ByteBuffer frame Length: 2. Hex Print\n0x41 0x0b \n"},
        {&ByteBuffer::printAscii, "ByteBuffer frame Length: 2. ASCII Print\nA \x0b \n"},
        {&ByteBuffer::printAH, "ByteBuffer frame Length: 2. ASCII & Hex Print\n0x41 0x0b \nA \x0b \n"},
        {&ByteBuffer::printPosition, "ByteBuffer frame Length: 2 Read Pos: 1. Write Pos: 2\n"},
    };
    for (const auto& [print, expected] : prints) {
        testing::internal::CaptureStdout();
        (buffer.*print)();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    }
}

}  // namespace
