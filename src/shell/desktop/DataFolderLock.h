#pragma once

#include <filesystem>

/// Holds a data folder for one game at a time. Two games on one folder would share its sandbox and write its files
/// over each other's, so the second is told that the folder is in use, and does not start. The lock goes with the
/// process, however it ends.
class DataFolderLock {
public:
    /// Makes the folder if there is none. Throws `std::runtime_error` when another game holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};
