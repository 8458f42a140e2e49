#include <gtest/gtest.h>

#include "net/transport/ByteBuffer.h"

namespace {

TEST(ByteBuffer, StoresIntegersBigEndianAndRealsLittleEndian) {
    ByteBuffer buffer;
    buffer.putShort(258);
    buffer.putInt(258);
    buffer.putLong(0x0102030405060708);
    buffer.putFloat(1.0f);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 2, 0, 0, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0x80, 0x3F}));

    EXPECT_EQ(buffer.getShort(), 258);
    EXPECT_EQ(buffer.getInt(), 258u);
    EXPECT_EQ(buffer.getLong(), 0x0102030405060708u);
    EXPECT_EQ(buffer.getFloat(), 1.0f);
}

TEST(ByteBuffer, ReadsStopAtTheEnd) {
    ByteBuffer buffer(Bytes{1, 2, 3});
    EXPECT_EQ(buffer.getInt(), 0u);
    EXPECT_EQ(buffer.bytesRemaining(), 0u);

    buffer.put(9);
    Bytes read(3, 0xFF);
    buffer.getBytes(read);
    EXPECT_EQ(read, (Bytes{9, 0, 0}));
    EXPECT_EQ(buffer.bytesRemaining(), 0u);
}

TEST(ByteBuffer, IndexedAccessStaysInside) {
    ByteBuffer buffer(Bytes{1, 2, 3, 4});
    buffer.putInt(7, 1);
    buffer.putShort(0x0908, 1);
    buffer.put(5);
    EXPECT_EQ(buffer.getShort(3), 0);
    EXPECT_EQ(buffer.getShort(SIZE_MAX), 0);
    EXPECT_EQ(buffer.getShort(2), 0x0805);
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{1, 9, 8, 5}));
}

TEST(ByteBuffer, RawBufferDropsWhatHasBeenRead) {
    ByteBuffer buffer(Bytes{1, 2, 3, 4, 5});
    buffer.getShort();
    EXPECT_EQ(buffer.getRawBuf(), (Bytes{3, 4, 5}));
    buffer.put(6);
    EXPECT_EQ(buffer.getInt(), 0x03040506u);
}

}  // namespace
