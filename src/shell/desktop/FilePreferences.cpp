/*
 * Keeps the game's settings in two JSON files, a plain one and a secure one, and rewrites a file
 * whole when one of its values changes. A file that does not hold a JSON object is moved aside,
 * and the texts still readable in it are collected. Those from the secure file become an offer,
 * kept in a third file until `answerLostSecureStrings` settles it. Getters give the caller's
 * fallback when the stored value has another type.
 */
#include "shell/desktop/FilePreferences.h"

#include <cctype>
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
#include "platform/StorageNotices.h"
#include "util/json/Parse.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr auto kReadable = kPrivate | fs::perms::group_read | fs::perms::others_read;

/// Whenever the process dies, the file holds all of its old bytes or all of the new.
bool replaceFile(const fs::path& path, const std::string& bytes, fs::perms permissions) {
    // The draft lies beside the target because `rename` replaces a file in one step only within a
    // file system. `mkstemp` writes a unique ending over the six X's.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    // `mkstemp` makes the file private, so `fchmod` is what opens the plain one to other readers.
    // A short write counts as failure, and `fsync` puts the bytes on disk before the rename can
    // make them the real file.
    const bool written = fchmod(file, static_cast<mode_t>(permissions)) == 0 &&
                         write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    // `close` stands first so that it runs even when writing failed.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

/// The quoted text that begins at `at`, escapes and all, or nothing when it does not end; `at` is moved past it.
std::optional<std::string> quotedAt(const std::string& text, std::size_t& at) {
    const std::size_t begin = at;
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            // Steps over the escaped character, so that `\"` does not end the text. A backslash at
            // the very end can leave `at` one past the size, which callers must allow for.
            ++at;
        } else if (text[at] == '"') {
            // The piece keeps both quotes, so the JSON parser undoes the escapes. For `"ab"` at 0,
            // `at` goes from 3 to 4 and the piece is 4 characters long.
            const auto value = json::parse(std::string_view(text).substr(begin, ++at - begin));
            if (value && value->isString()) return value->asString();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Every pair of a key and a text that can still be made out, wherever the damage lies.
std::map<std::string, std::string> readableStrings(const std::string& text) {
    std::map<std::string, std::string> found;
    const auto skipSpace = [&](std::size_t& at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    // In `{"a":"1","b":5,"c":"2` only `a` is found: `b` has no text for a value, and the value of
    // `c` never ends. `find` gives `npos` when no quote is left, which ends the loop.
    for (std::size_t at = text.find('"'); at < text.size(); at = text.find('"', at)) {
        const auto key = quotedAt(text, at);
        if (!key) continue;
        // A separate position, so that when no pair follows, the search goes on right behind this
        // text, which may be followed by a real key.
        std::size_t next = at;
        skipSpace(next);
        if (next >= text.size() || text[next] != ':') continue;
        skipSpace(++next);
        if (next >= text.size() || text[next] != '"') continue;
        if (const auto value = quotedAt(text, next)) found[*key] = *value;
        at = next;
    }
    return found;
}

std::string textOr(const Json::Value& value, const std::string& fallback) {
    return value.isString() ? value.asString() : fallback;
}

}  // namespace

FilePreferences::File::File(fs::path path, fs::perms permissions) : path_(std::move(path)), permissions_(permissions) {
    fs::create_directories(path_.parent_path());
    // A first run has no file, which is no loss: `lost` stays unset and no notice is shown.
    if (!fs::exists(path_)) return;
    const std::string text = engine::readFile(path_).value_or("");
    const auto stored = json::parse(text);
    if (stored && stored->isObject()) {
        values_ = *stored;
    } else {
        setAside(text);
    }
}

void FilePreferences::File::setAside(const std::string& text) {
    // Set even when no text could be read, since the owner takes its presence as the sign of
    // damage.
    lost = readableStrings(text);
    fs::path aside = path_.string() + ".damaged";
    // Earlier damaged copies are kept: the names run `.damaged`, `.damaged-2`, `.damaged-3`.
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_.string(), number);
    std::error_code error;
    fs::rename(path_, aside, error);
    // If the damaged file could not be moved it is the only copy, so later changes must not
    // replace it. They then last only for this run.
    writable_ = !error;
    if (error) {
        spdlog::error("{} is damaged and cannot be set aside ({}); no change is saved", path_.string(),
                      error.message());
    } else {
        spdlog::error("{} is damaged and was set aside as {}", path_.string(), aside.string());
    }
}

void FilePreferences::File::set(const std::string& key, const Json::Value& value) {
    // Setting a value again costs no write to disk.
    if (get(key) == value) return;
    values_[key] = value;
    if (writable_ && !replaceFile(path_, values_.toStyledString(), permissions_)) {
        spdlog::error("Cannot save {}: {}", path_.string(), std::strerror(errno));
    }
}

FilePreferences::FilePreferences(const fs::path& folder)
    : plain_(folder / "preferences.json", kReadable),
      secure_(folder / "secure.json", kPrivate),
      offerPath_(folder / "secure-offer.json") {
    if (plain_.lost) {
        tellStorageNotice(
            {plain_.isWritable() ? StorageNotice::Kind::SettingsReset : StorageNotice::Kind::SettingsNotSaved});
    }
    if (secure_.lost) {
        offer_ = secure_.lost;
        // A file that could not be moved is read again at the next run, and offers the same.
        if (!secure_.isWritable()) return;
        // The damaged file has been moved by now, so the next run would not notice the loss.
        // Writing the offer down keeps it open until the player answers.
        Json::Value strings(Json::objectValue);
        for (const auto& [key, value] : *offer_) strings[key] = value;
        if (!replaceFile(offerPath_, strings.toStyledString(), kPrivate)) {
            spdlog::error("Cannot save {}: {}", offerPath_.string(), std::strerror(errno));
        }
    } else if (fs::exists(offerPath_)) {
        const auto stored = json::parse(engine::readFile(offerPath_).value_or(""));
        // An offer file that cannot be parsed still makes an offer, though an empty one.
        offer_.emplace();
        if (!stored || !stored->isObject()) return;
        for (const std::string& key : stored->getMemberNames()) {
            if ((*stored)[key].isString()) (*offer_)[key] = (*stored)[key].asString();
        }
    }
}

void FilePreferences::answerLostSecureStrings(bool restore) {
    if (!offer_) return;
    if (restore) {
        // The texts go back before the offer file is removed, so a crash in between only brings
        // the offer up again. A restored text replaces one set under the same key since the loss.
        for (const auto& [key, value] : *offer_) setSecureString(key, value);
    }
    offer_.reset();
    std::error_code error;
    // With an error code `remove` does not throw, and a file that was never written is no error.
    fs::remove(offerPath_, error);
}

int FilePreferences::getInt(const std::string& key, int fallback) {
    const Json::Value& value = plain_.get(key);
    // JsonCpp counts a number as an int when it is whole and fits: 5.0 gives 5, while 5.5 gives
    // the fallback.
    return value.isInt() ? value.asInt() : fallback;
}

float FilePreferences::getFloat(const std::string& key, float fallback) {
    const Json::Value& value = plain_.get(key);
    // Wider than `isDouble`, so a whole number such as 2 is accepted too.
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
