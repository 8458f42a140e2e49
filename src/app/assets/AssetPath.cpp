/*
 * Path helpers for files that are downloaded or unpacked: one judges a relative path by its text
 * alone, the others split off a folder and create it.
 */
#include "app/assets/AssetPath.h"

#include <filesystem>
#include <system_error>

bool isContainedAssetPath(std::string_view path, bool mayEndWithSlash) {
    if (mayEndWithSlash && path.ends_with('/')) path.remove_suffix(1);
    // The length 3 is given because the set ends in a NUL, which would otherwise be cut off.
    if (path.empty() || path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    // Runs up to and including the end, so "a/" yields an empty last part and is refused, as are
    // "/a" and "a//b".
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string parentFolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool recursiveCreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asked afresh, since `create_directories` also returns false for a folder that was already
    // there.
    return std::filesystem::is_directory(path, error);
}
