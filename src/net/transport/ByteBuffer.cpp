#include "net/transport/ByteBuffer.h"

#include <algorithm>

#include <fmt/format.h>

void ByteBuffer::resize(std::size_t size) {
    bytes_.resize(size);
    readPosition_ = writePosition_ = 0;
}

void ByteBuffer::putBytes(ByteView bytes, Index at) {
    const std::size_t start = at.value_or(writePosition_);
    writePosition_ = start + bytes.size();
    bytes_.resize(std::max(size(), writePosition_));
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + start);
}

void ByteBuffer::getBytes(std::span<std::uint8_t> out) {
    const std::size_t count = std::min(out.size(), bytesRemaining());
    std::fill(std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(size() - bytesRemaining()), count, out.begin()),
              out.end(), 0);
    readPosition_ += out.size();
}

void ByteBuffer::writeValue(std::span<std::uint8_t> value, std::endian order, Index at) {
    if (at && !holds(*at, value.size())) return;
    if (order != std::endian::native) std::reverse(value.begin(), value.end());
    putBytes(value, at);
}

void ByteBuffer::readValue(std::span<std::uint8_t> value, std::endian order, Index at) {
    const std::size_t start = at.value_or(readPosition_);
    if (!at) readPosition_ = start + value.size();
    if (!holds(start, value.size())) return;
    std::copy_n(bytes_.begin() + start, value.size(), value.begin());
    if (order != std::endian::native) std::reverse(value.begin(), value.end());
}

std::uint64_t ByteBuffer::getLong(Index at) {
    if (at) return read<std::uint64_t>(at);
    std::uint64_t asRead = 0;
    readValue({reinterpret_cast<std::uint8_t*>(&asRead), sizeof asRead}, std::endian::native, at);
    fmt::print("{}\n", asRead);
    if constexpr (std::endian::native == std::endian::big) return asRead;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | ((asRead >> (8 * i)) & 0xFF);
    return value;
}

const Bytes& ByteBuffer::getRawBuf() {
    if (readPosition_ > 0 && readPosition_ < writePosition_) {
        bytes_.resize(writePosition_);
        bytes_.erase(bytes_.begin(), bytes_.begin() + readPosition_);
        readPosition_ = 0;
        writePosition_ = size();
    }
    return bytes_;
}

ByteBuffer ByteBuffer::clone() const {
    ByteBuffer twin;
    twin.bytes_ = bytes_;
    return twin;
}

void ByteBuffer::replace(std::uint8_t key, std::uint8_t replacement, std::size_t start, bool firstOnly) {
    for (std::size_t i = start; i < size() && (key == 0 || bytes_[i] != 0); ++i) {
        if (bytes_[i] != key) continue;
        bytes_[i] = replacement;
        if (firstOnly) return;
    }
}

std::string ByteBuffer::heading() const {
    return fmt::format("ByteBuffer {} Length: {}", name_, size());
}

std::string ByteBuffer::hexLine() const {
    std::string line;
    for (const std::uint8_t byte : bytes_) line += fmt::format("{:#04x} ", byte);
    return line + '\n';
}

std::string ByteBuffer::asciiLine() const {
    std::string line;
    for (const std::uint8_t byte : bytes_) line += fmt::format("{:c} ", static_cast<char>(byte));
    return line + '\n';
}

void ByteBuffer::printInfo() const {
    fmt::print("{}. Info Print\n", heading());
}

void ByteBuffer::printAH() const {
    fmt::print("{}. ASCII & Hex Print\n{}{}", heading(), hexLine(), asciiLine());
}

void ByteBuffer::printAscii() const {
    fmt::print("{}. ASCII Print\n{}", heading(), asciiLine());
}

void ByteBuffer::printHex() const {
    fmt::print("{}. Hex Print\n{}", heading(), hexLine());
}

void ByteBuffer::printPosition() const {
    fmt::print("{} Read Pos: {}. Write Pos: {}\n", heading(), readPosition_, writePosition_);
}
