/*
 * Resolves content names against the search folders and loads them as bytes, JSON or property
 * lists. A read goes through `fullPath`, which remembers each hit, then `readFile`, then a parser
 * if one is wanted; failures are reported as missing and come back empty. Remembered paths hold
 * only while no other folder can take precedence, so changes to the front of the order clear them.
 */
#include "engine/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <json/reader.h>
#include <spdlog/spdlog.h>

#include "engine/base/Missing.h"
#include "engine/base/Plist.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string programFolder() {
    // SDL hands over a string that must go back to SDL_free; the result copies it before the
    // pointer frees it. SDL may also give null, and then the current folder serves.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "./";
}

std::string searchFolder(std::string_view folder) {
    // Joining with "" ends the path in exactly one slash, so "a" and "a/" give the same text and
    // duplicates can be found by comparing strings. An absolute folder replaces the content path.
    return fs::path(Files::contentPath()) / folder / "";
}

std::optional<Json::Value> parseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        if (Json::Value value; reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply: damage like any other.
    }
    return std::nullopt;
}

std::optional<Json::Value> readParsed(const Files& files, std::string_view path,
                                      std::optional<Json::Value> (*parse)(std::string_view)) {
    const auto text = files.read(path);
    auto value = text ? parse(*text) : std::nullopt;
    // A file that could not be read has been reported by `read` under the same kind and path, so
    // it is not logged twice.
    if (!value) reportMissing("file", path);
    return value;
}

}  // namespace

Files::Files() : searchPaths_{contentPath()}, writablePath_(programFolder()) {}

std::string Files::contentPath() {
    return programFolder() + "content/";
}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths(folders.size());
    std::transform(folders.begin(), folders.end(), paths.begin(), searchFolder);
    searchPaths_ = std::move(paths);
    clearCache();
}

void Files::addSearchPath(std::string_view folder) {
    std::string path = searchFolder(folder);
    // A folder already listed keeps its earlier place. The cache can stay, because a folder at the
    // end cannot win over one where a file was found.
    if (std::count(searchPaths_.begin(), searchPaths_.end(), path) == 0) searchPaths_.push_back(std::move(path));
}

void Files::addSearchPathInFront(std::string_view folder) {
    std::string path = searchFolder(folder);
    // Removed first, so that a folder already listed moves to the front instead of standing there
    // twice.
    std::erase(searchPaths_, path);
    searchPaths_.insert(searchPaths_.begin(), std::move(path));
    clearCache();
}

std::string Files::fullPath(std::string_view path) const {
    std::error_code error;
    // The error_code form makes a failed lookup count as absent instead of throwing.
    if (path.starts_with('/')) return fs::is_regular_file(path, error) ? std::string(path) : std::string();
    if (const auto known = found_.find(path); known != found_.end()) return known->second;
    for (std::string candidate : searchPaths_) {
        candidate += path;
        // Only hits are remembered, so a file that appears later is still found. A remembered path
        // is not checked again.
        if (fs::is_regular_file(candidate, error)) return found_.emplace(path, candidate).first->second;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view path) const {
    // A file that was not found arrives as an empty path, on which `readFile` fails, so one test
    // covers both absent and unreadable files.
    auto bytes = readFile(fullPath(path));
    if (!bytes) reportMissing("file", path);
    return bytes;
}

std::optional<Json::Value> Files::readJson(std::string_view path) const {
    return readParsed(*this, path, parseJson);
}

std::optional<Json::Value> Files::readPlist(std::string_view path) const {
    return readParsed(*this, path, parsePlist);
}

void Files::setWritablePath(std::string_view folder) {
    writablePath_ = fs::path(folder) / "";
    std::error_code error;
    fs::create_directories(writablePath_, error);
    // The path stays set even when the folder could not be made; the log is the only sign.
    if (error) spdlog::error("Cannot create {}: {}", writablePath_, error.message());
}

std::optional<std::string> readFile(const std::string& fullPath) {
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that cannot be opened, or that ends before the size just measured, gives nothing. An
    // empty file is no failure and gives an empty string.
    if (!std::ifstream(fullPath, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string siblingPath(std::string_view path, std::string_view name) {
    // Normal, so that one file reached by two ways is loaded and cached once.
    return fs::path(path).replace_filename(name).lexically_normal().generic_string();
}

}  // namespace engine
