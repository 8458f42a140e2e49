/// The file that holds the server's state. It is replaced in one step, so a kill at any moment leaves it whole.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <json/json.h>

namespace sandbox {

class StateFile {
public:
    /// How the file reaches the disk. Tests put failures in place of either.
    struct Disk {
        /// Writes a file that only its owner may read, through to the disk. False when any of it failed.
        std::function<bool(const std::string& path, std::string_view text)> writePrivate;
        /// Renames a file over another. False, with errno set, when it cannot.
        std::function<bool(const std::string& from, const std::string& to)> rename;
    };
    static Disk realDisk();

    /// With an empty folder, nothing is loaded or saved.
    explicit StateFile(const std::filesystem::path& folder, Disk disk = realDisk());

    bool isKept() const { return !path_.empty(); }
    /// Hands the stored state, if any, to `take`. A file that is not JSON, whose content does not match the digest
    /// that was saved with it, or on which `take` throws, is set aside; when it cannot be moved, it is left as it is
    /// and nothing is saved over it.
    void load(const std::function<void(const Json::Value&)>& take);
    /// Whether the state that `load` found was damaged, so that the server began afresh.
    bool wasSetAside() const { return setAside_; }
    /// Whether that damaged file could not be moved, so that nothing is saved over it.
    bool isBlocked() const { return !writable_; }
    /// True once the state is on the disk (or when nothing is kept). False, after a log line, when it could not be
    /// written: the disk then holds what `kept` gives.
    bool save(const Json::Value& state);
    /// The state as the disk holds it now, from the last load or save; nothing when it holds none.
    std::optional<Json::Value> kept() const;

private:
    void setAside(const std::string& reason);

    Disk disk_;
    std::filesystem::path path_;
    std::string saved_;
    bool setAside_ = false;
    /// Off while a damaged file could not be moved out of the way.
    bool writable_ = true;
};

}  // namespace sandbox
