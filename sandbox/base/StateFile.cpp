#include "sandbox/base/StateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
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

}  // namespace

StateFile::StateFile(const std::filesystem::path& folder) {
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
        take(*state);
    } catch (const std::exception& error) {
        setAside(error.what());
    }
}

void StateFile::setAside(const std::string& reason) {
    std::string aside = path_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", path_.string(), number);
    }
    std::filesystem::rename(path_, aside);
    spdlog::error("The sandbox's state is damaged ({}). It was moved to {}, and the game starts afresh.", reason,
                  aside);
}

void StateFile::save(const Json::Value& state) {
    std::string text = writeJson(state);
    if (!isKept() || text == saved_) return;
    const std::string draft = path_.string() + ".new";
    if (writePrivateFile(draft, text) && std::rename(draft.c_str(), path_.c_str()) == 0) {
        saved_ = std::move(text);
    } else {
        spdlog::error("Cannot save the sandbox's state to {}: {}", path_.string(), std::strerror(errno));
    }
}

}  // namespace sandbox
