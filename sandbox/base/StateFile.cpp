#include "sandbox/base/StateFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <openssl/evp.h>
#include <spdlog/spdlog.h>

#include "sandbox/base/Descriptor.h"
#include "sandbox/base/Json.h"

namespace sandbox {
namespace {

/// Only the owner may read it, because it holds passports.
bool writePrivateFile(const std::string& path, std::string_view text) {
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file) return false;
    while (!text.empty()) {
        const auto written = ::write(file.get(), text.data(), text.size());
        if (written < 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fdatasync(file.get()) == 0;
}

/// Written beside the state, so that a file that is still JSON but no longer what was written is told apart. A file
/// without one, from before it was written or edited by hand and its digest removed, is taken as it is.
constexpr const char* kDigestKey = "digest";

std::string digestOf(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

/// The state without its digest, after checking that the rest is what was written.
Json::Value checked(Json::Value state) {
    if (!state.isObject() || !state.isMember(kDigestKey)) return state;
    const Json::Value digest = state[kDigestKey];
    state.removeMember(kDigestKey);
    if (!digest.isString() || digest.asString() != digestOf(writeJson(state))) {
        throw std::runtime_error("its content does not match its digest");
    }
    return state;
}

}  // namespace

StateFile::Disk StateFile::realDisk() {
    return {.writePrivate = writePrivateFile, .rename = [](const std::string& from, const std::string& to) {
                return std::rename(from.c_str(), to.c_str()) == 0;
            }};
}

StateFile::StateFile(const std::filesystem::path& folder, Disk disk) : disk_(std::move(disk)) {
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    path_ = folder / "sandbox.json";
}

void StateFile::load(const std::function<void(const Json::Value&)>& take) {
    if (!isKept() || !std::filesystem::exists(path_)) return;
    std::ostringstream text;
    text << std::ifstream(path_).rdbuf();
    try {
        const auto state = parseJson(text.str());
        if (!state) throw std::runtime_error("it is not JSON");
        const Json::Value content = checked(*state);
        take(content);
        saved_ = writeJson(content);
    } catch (const std::exception& error) {
        setAside(error.what());
    }
}

void StateFile::setAside(const std::string& reason) {
    std::string aside = path_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", path_.string(), number);
    }
    setAside_ = true;
    if (!disk_.rename(path_.string(), aside)) {
        writable_ = false;
        spdlog::error(
            "The sandbox's state is damaged ({}) and cannot be moved to {}: {}. The game starts afresh, and "
            "nothing can be saved.",
            reason, aside, std::strerror(errno));
        return;
    }
    spdlog::error("The sandbox's state is damaged ({}). It was moved to {}, and the game starts afresh.", reason,
                  aside);
}

std::optional<Json::Value> StateFile::kept() const {
    if (saved_.empty()) return std::nullopt;
    return parseJson(saved_);
}

bool StateFile::save(const Json::Value& state) {
    if (!isKept()) return true;
    std::string text = writeJson(state);
    if (text == saved_) return true;
    if (!writable_) {
        spdlog::error("Cannot save the sandbox's state: {} is damaged and could not be moved", path_.string());
        return false;
    }
    // The digest goes in first, before the members in the order that the check writes them again.
    const std::string stamped = fmt::format("{{\"{}\":\"{}\"{}{}", kDigestKey, digestOf(text), text == "{}" ? "" : ",",
                                            std::string_view(text).substr(1));
    const std::string draft = path_.string() + ".new";
    if (disk_.writePrivate(draft, stamped) && disk_.rename(draft, path_.string())) {
        saved_ = std::move(text);
        return true;
    }
    spdlog::error("Cannot save the sandbox's state to {}: {}", path_.string(), std::strerror(errno));
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    return false;
}

}  // namespace sandbox
