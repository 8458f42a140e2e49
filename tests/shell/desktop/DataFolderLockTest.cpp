/*
 * Checks that a DataFolderLock shuts out a second lock on the same folder for as long as the first
 * object lives, and no longer.
 */
#include <optional>
#include <stdexcept>

#include "shell/desktop/DataFolderLock.h"
#include "support/EngineTest.h"

namespace {

using DataFolderLockTest = EngineTest;

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsToldItIsInUseUntilTheFirstHasGone) {
    // The file is written just to get the test's temporary folder; "data" inside it has not been
    // created by the test.
    const std::filesystem::path folder = std::filesystem::path(writeFile("other", "")).parent_path() / "data";
    std::optional<DataFolderLock> first(std::in_place, folder);
    try {
        const DataFolderLock second(folder);
        ADD_FAILURE() << "two games hold one data folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Another game is using the data folder " + folder.string()));
    }
    // Another folder is free meanwhile.
    EXPECT_NO_THROW(DataFolderLock(folder / "sandbox"));

    // The optional lets the lock end in mid-test, which frees the folder.
    first.reset();
    EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
