/*
 * Computes MD5 digests of strings and files. `update` collects bytes in a 64-byte block and runs
 * `transform` whenever it is full, so input may come in pieces of any size. `finish` pads through
 * the same `update`, reads the digest from the state and resets the object.
 */
#include "util/MD5.h"

#include <bit>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

namespace {

constexpr int kSteps = 64;
// One row for each round of 16 steps; the four shifts of a row repeat every four steps.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The standard defines its constants as the first 32 fraction bits of |sin(1)| to |sin(64)|.
const std::array<std::uint32_t, kSteps>& sines() {
    static const auto table = [] {
        std::array<std::uint32_t, kSteps> values{};
        for (int i = 0; i < kSteps; ++i)
            values[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        return values;
    }();
    return table;
}

}  // namespace

void MD5::update(std::string_view bytes) {
    for (const char byte : bytes) {
        // `length_` counts all bytes, and its remainder is the next free place in the block.
        block_[length_++ % kBlockSize] = static_cast<std::uint8_t>(byte);
        if (length_ % kBlockSize == 0) transform();
    }
}

MD5::Digest MD5::finish() {
    // Taken before the padding, because `update` raises `length_`.
    const std::uint64_t bits = length_ * 8;
    // A message of 3 bytes gets 0x80, 52 zeros and 8 length bytes, 64 in all. One of 56 bytes no
    // longer fits and grows to 128.
    std::string padding = "\x80";
    while ((length_ + padding.size() + sizeof bits) % kBlockSize != 0) padding += '\0';
    for (std::size_t i = 0; i < sizeof bits; ++i) padding += static_cast<char>(bits >> (8 * i));
    update(padding);

    Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (i % 4 * 8));
    *this = {};
    return digest;
}

void MD5::transform() {
    std::array<std::uint32_t, kBlockSize / 4> words{};
    for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= std::uint32_t{block_[i]} << (i % 4 * 8);

    const auto& constants = sines();
    auto [a, b, c, d] = state_;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / 16;
        std::uint32_t sum = a + constants[step];
        switch (round) {
            case 0: sum += ((b & c) | (~b & d)) + words[step]; break;
            case 1: sum += ((d & b) | (~d & c)) + words[(5 * step + 1) % 16]; break;
            case 2: sum += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
            default: sum += (c ^ (b | ~d)) + words[7 * step % 16];
        }
        a = d;
        // The registers move on by one place; `c` must take the old `b` before the sum changes it.
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::string md5wrapper::getHashFromString(std::string_view text) {
    MD5 md5;
    md5.update(text);
    return convToString(md5.finish());
}

std::string md5wrapper::getHashFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    MD5 md5;
    std::array<char, 1024> piece{};
    while (file) {
        file.read(piece.data(), piece.size());
        // The last read is usually short and sets the fail bit, yet its bytes count.
        md5.update({piece.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that did not open never reaches its end, whereas an empty one does and gets a digest.
    return file.eof() ? convToString(md5.finish()) : "-1";
}

std::string md5wrapper::convToString(const MD5::Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
