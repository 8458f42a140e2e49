/*
 * Serves a small set of text files from memory, together with a JSON profile that lists each one's
 * path, MD5 and size. Profile and downloads read the same table, so changing a text there changes
 * its checksum and size with it.
 */
#include "sandbox/replies/Updates.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "sandbox/base/Json.h"

namespace sandbox {
namespace {

/// The version of the client that the updates are for.
constexpr int kClientVersion = 5661;
constexpr const char* kRoot = "/ios-update/";
// Must begin with kRoot, since answerUpdate turns away other paths before it compares with this
// one.
constexpr const char* kProfile = "/ios-update/downloadasset.txt";

struct UpdateFile {
    const char* path;
    const char* text;
};

/// Files that no shipped one replaces, so that an update changes nothing that a test looks at.
constexpr UpdateFile kFiles[] = {
    {"notes/patch_notes.txt", "The sandbox's update: new notes for the heralds of the valley.\n"},
    {"notes/update_credits.txt", "Brought to you by the file server of the sandbox.\n"},
};

std::string md5Of(const std::string& bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string text;
    // Two digits per byte keep leading zeros: 10 gives "0a", so an MD5 is 32 characters.
    for (unsigned i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

Json::Value describeProfile(int clientVersion) {
    Json::Value files = array();
    for (const UpdateFile& file : kFiles) {
        files.append(object({{"path", file.path},
                             {"code", md5Of(file.text)},
                             {"size", static_cast<Json::UInt>(std::string(file.text).size())}}));
    }
    return object({{"versionList", array({object({{"version", clientVersion}, {"fileList", files}})})}});
}

}  // namespace

std::optional<WebReply> answerUpdate(const std::string& path) {
    if (!path.starts_with(kRoot)) return std::nullopt;
    if (path == kProfile) return WebReply{writeJson(describeProfile(kClientVersion)), "text/plain"};
    // The profile's paths are relative to this folder: "notes/patch_notes.txt" is served at
    // "/ios-update/5661/notes/patch_notes.txt".
    const std::string folder = fmt::format("{}{}/", kRoot, kClientVersion);
    for (const UpdateFile& file : kFiles) {
        if (path == folder + file.path) return WebReply{file.text, "text/plain"};
    }
    // Under the prefix an unknown path, another version's folder included, gets a 404, not an
    // empty result.
    return WebReply{"There is no such file.", "text/plain", 404};
}

}  // namespace sandbox
