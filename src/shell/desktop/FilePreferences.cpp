#include "shell/desktop/FilePreferences.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <json/writer.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/Files.h"
#include "util/json/Parse.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kReadable = kPrivate | fs::perms::group_read | fs::perms::others_read;

/// Whenever the process dies, the file holds all of its old bytes or all of the new.
bool replaceFile(const fs::path& path, const std::string& bytes, fs::perms permissions) {
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    const bool written = fchmod(file, static_cast<mode_t>(permissions)) == 0 &&
                         write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::string textOr(const Json::Value& value, const std::string& fallback) {
    return value.isString() ? value.asString() : fallback;
}

}  // namespace

FilePreferences::File::File(fs::path path, fs::perms permissions) : path_(std::move(path)), permissions_(permissions) {
    fs::create_directories(path_.parent_path());
    if (!fs::exists(path_)) return;
    const auto stored = json::parse(engine::readFile(path_).value_or(""));
    if (stored && stored->isObject()) {
        values_ = *stored;
    } else {
        setAside();
    }
}

void FilePreferences::File::setAside() {
    fs::path aside = path_.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_.string(), number);
    std::error_code error;
    fs::rename(path_, aside, error);
    writable_ = !error;
    if (error) {
        spdlog::error("{} is damaged and cannot be set aside ({}); no change is saved", path_.string(),
                      error.message());
    } else {
        spdlog::error("{} is damaged and was set aside as {}", path_.string(), aside.string());
    }
}

void FilePreferences::File::set(const std::string& key, const Json::Value& value) {
    if (get(key) == value) return;
    values_[key] = value;
    if (writable_ && !replaceFile(path_, values_.toStyledString(), permissions_)) {
        spdlog::error("Cannot save {}: {}", path_.string(), std::strerror(errno));
    }
}

FilePreferences::FilePreferences(const fs::path& folder)
    : plain_(folder / "preferences.json", kReadable), secure_(folder / "secure.json", kPrivate) {}

int FilePreferences::getInt(const std::string& key, int fallback) {
    const Json::Value& value = plain_.get(key);
    return value.isInt() ? value.asInt() : fallback;
}

float FilePreferences::getFloat(const std::string& key, float fallback) {
    const Json::Value& value = plain_.get(key);
    return value.isNumeric() ? value.asFloat() : fallback;
}

bool FilePreferences::getBoolean(const std::string& key, bool fallback) {
    const Json::Value& value = plain_.get(key);
    return value.isBool() ? value.asBool() : fallback;
}

std::string FilePreferences::getString(const std::string& key, const std::string& fallback) {
    return textOr(plain_.get(key), fallback);
}

std::string FilePreferences::getSecureString(const std::string& key, const std::string& fallback) {
    return textOr(secure_.get(key), fallback);
}
