/*
 * Keeps a second game out of a data folder with an exclusive `flock` on a file inside it, held
 * from the constructor until the descriptor closes.
 */
#include "shell/desktop/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFile = "in-use.lock";

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kLockFile;
    // Without `O_CLOEXEC` a program started by the game would inherit the descriptor and could
    // keep the folder locked after the game ends.
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), std::strerror(errno)));
    }
    // `LOCK_NB` makes a held lock fail at once instead of waiting for the other game.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since `close` may overwrite `errno`.
    const int error = errno;
    ::close(descriptor_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("Another game is using the data folder {}. Close it, or name another folder with --data-dir.",
                        folder.string()));
    }
    throw std::runtime_error(fmt::format("Cannot lock {}: {}", file.string(), std::strerror(error)));
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor_);
}
