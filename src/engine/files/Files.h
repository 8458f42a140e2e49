#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "engine/base/StringMap.h"

namespace engine {

/// Finds content along an ordered list of folders, and knows where the game may write. Main thread only.
class Files {
public:
    /// Starts with `content/` beside the program as the only search path.
    Files();

    /// Each ends with a slash. The first that holds a file wins.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// A relative folder is taken from the content folder.
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(std::string_view folder);
    void addSearchPathInFront(std::string_view folder);
    /// Forgets where files were found. Needed after a file has been put in front of one that is already known.
    void clearCache() { found_.clear(); }

    /// The full path of a file, or an empty string. An absolute path stands for itself.
    std::string fullPath(std::string_view path) const;
    bool exists(std::string_view path) const { return !fullPath(path).empty(); }

    /// These report a file that is absent or damaged as missing, and give nothing.
    std::optional<std::string> read(std::string_view path) const;
    std::optional<Json::Value> readJson(std::string_view path) const;
    std::optional<Json::Value> readPlist(std::string_view path) const;

    /// Ends with a slash. The shell sets it.
    const std::string& writablePath() const { return writablePath_; }
    /// Creates the folder if need be.
    void setWritablePath(std::string_view folder);

    /// `content/` beside the program.
    static std::string contentPath();

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable StringMap<std::string> found_;
};

/// The bytes of the file at a full path. Usable from any thread.
std::optional<std::string> readFile(const std::string& fullPath);

/// The path of `name` in the folder that holds `path`, without "." or "..": "KarthaneUI/../Images/a.plist" is
/// "Images/a.plist".
std::string siblingPath(std::string_view path, std::string_view name);

}  // namespace engine
