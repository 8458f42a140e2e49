#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A growable array of bytes with a read and a write position. Integers are stored most significant byte first, reals
/// least significant byte first.
///
/// Without an index, a write goes to the write position and grows the buffer, and a read moves the read position on by
/// its width, also past the end. With one, a write that does not fit changes nothing, and a read moves nothing. A read
/// that does not fit gives 0.
class ByteBuffer {
public:
    using Index = std::optional<std::size_t>;

    explicit ByteBuffer(std::size_t capacity = 0) { bytes_.reserve(capacity); }
    explicit ByteBuffer(ByteView bytes) { putBytes(bytes); }

    std::size_t size() const { return bytes_.size(); }
    std::size_t bytesRemaining() const { return readPosition_ < size() ? size() - readPosition_ : 0; }
    void clear() { resize(0); }
    /// Also rewinds both positions.
    void resize(std::size_t size);

    void put(std::uint8_t value, Index at = {}) { write(value, at); }
    void putChar(char value, Index at = {}) { write(value, at); }
    void putShort(std::uint16_t value, Index at = {}) { write(value, at); }
    void putInt(std::uint32_t value, Index at = {}) { write(value, at); }
    void putLong(std::uint64_t value, Index at = {}) { write(value, at); }
    void putFloat(float value, Index at = {}) { write(value, at); }
    void putDouble(double value, Index at = {}) { write(value, at); }
    void put(const ByteBuffer& other) { putBytes(Bytes(other.bytes_)); }
    /// Grows the buffer even when an index is given.
    void putBytes(ByteView bytes, Index at = {});

    std::uint8_t peek() { return get(readPosition_); }
    std::uint8_t get(Index at = {}) { return read<std::uint8_t>(at); }
    char getChar(Index at = {}) { return read<char>(at); }
    std::uint16_t getShort(Index at = {}) { return read<std::uint16_t>(at); }
    std::uint32_t getInt(Index at = {}) { return read<std::uint32_t>(at); }
    /// Without an index, also prints the value as it was read, before its bytes are put in order.
    std::uint64_t getLong(Index at = {});
    float getFloat(Index at = {}) { return read<float>(at); }
    double getDouble(Index at = {}) { return read<double>(at); }
    /// Fills `out`, with zeros where the buffer has run out, and moves on by its whole length.
    void getBytes(std::span<std::uint8_t> out);

    /// The storage. When reading has begun and written bytes are left, it is first cut down to those.
    const Bytes& getRawBuf();

    bool equals(const ByteBuffer& other) const { return bytes_ == other.bytes_; }
    /// Every byte, with both positions at 0.
    ByteBuffer clone() const;
    /// The unread bytes.
    ByteBuffer copy() const { return ByteBuffer(ByteView(bytes_).subspan(size() - bytesRemaining())); }
    /// Unless `key` is 0, the search ends at the first 0 byte.
    void replace(std::uint8_t key, std::uint8_t replacement, std::size_t start = 0, bool firstOnly = false);

    // For the debugger: these print to the standard output.
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void printInfo() const;
    void printAH() const;
    void printAscii() const;
    void printHex() const;
    void printPosition() const;

private:
    template <class T>
    static constexpr std::endian kOrderOf = std::is_integral_v<T> ? std::endian::big : std::endian::little;

    template <class T>
    void write(T value, Index at) {
        writeValue({reinterpret_cast<std::uint8_t*>(&value), sizeof value}, kOrderOf<T>, at);
    }

    template <class T>
    T read(Index at) {
        T value{};
        readValue({reinterpret_cast<std::uint8_t*>(&value), sizeof value}, kOrderOf<T>, at);
        return value;
    }

    void writeValue(std::span<std::uint8_t> value, std::endian order, Index at);
    void readValue(std::span<std::uint8_t> value, std::endian order, Index at);
    bool holds(std::size_t index, std::size_t width) const { return index <= size() && width <= size() - index; }
    std::string heading() const;
    std::string hexLine() const;
    std::string asciiLine() const;

    Bytes bytes_;
    std::size_t readPosition_ = 0;
    std::size_t writePosition_ = 0;
    std::string name_;
};
