/// The file that holds the server's state. It is replaced in one step, so a kill at any moment leaves it whole.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <json/json.h>

namespace sandbox {

class StateFile {
public:
    /// With an empty folder, nothing is loaded or saved.
    explicit StateFile(const std::filesystem::path& folder);

    bool isKept() const { return !path_.empty(); }
    /// Hands the stored state, if any, to `take`. A file that is not JSON, whose content does not match the digest
    /// that was saved with it, or on which `take` throws, is set aside.
    void load(const std::function<void(const Json::Value&)>& take);
    void save(const Json::Value& state);

private:
    void setAside(const std::string& reason);

    std::filesystem::path path_;
    std::string saved_;
};

}  // namespace sandbox
