#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The MD5 digest of RFC 1321. It tells a damaged file from a sound one, and is no protection against a forged one.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    void update(std::string_view bytes);
    /// The digest of all bytes so far. The object then starts anew.
    Digest finish();

private:
    static constexpr std::size_t kBlockSize = 64;

    void transform();

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, kBlockSize> block_{};
    std::uint64_t length_ = 0;
};

/// Digests as 32 lower-case hexadecimal digits.
class md5wrapper {
public:
    static std::string getHashFromString(std::string_view text);
    /// "-1", which matches no digest, when the file cannot be read.
    static std::string getHashFromFile(const std::string& path);
    static std::string convToString(const MD5::Digest& digest);
};
