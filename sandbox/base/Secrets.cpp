/*
 * Makes random tokens and salted password hashes, and checks a password by hashing it again with
 * the stored salt. The salt is itself a token, kept before the colon in the stored text.
 */
#include "sandbox/base/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace sandbox {
namespace {

// The stored text does not record this count, so changing it makes the hashes already stored fail
// to match.
constexpr int kHashRounds = 100'000;

std::string hashWithSalt(const std::string& password, const std::string& salt) {
    std::array<unsigned char, 32> hash{};
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           kHashRounds, EVP_sha256(), hash.size(), hash.data())) {
        throw std::runtime_error("cannot hash a password");
    }
    return fmt::format("{}:{:02x}", salt, fmt::join(hash, ""));
}

}  // namespace

std::string randomToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random bytes are to be had");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string hashPassword(const std::string& password) {
    return hashWithSalt(password, randomToken());
}

bool matchesPassword(const std::string& stored, const std::string& password) {
    const std::string tried = hashWithSalt(password, stored.substr(0, stored.find(':')));
    // `CRYPTO_memcmp` reads `stored.size()` bytes of both, so the sizes must agree first. Its time
    // does not show where they differ.
    return tried.size() == stored.size() && CRYPTO_memcmp(tried.data(), stored.data(), stored.size()) == 0;
}

}  // namespace sandbox
