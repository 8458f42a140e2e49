/*
 * Packs small zip archives in a fresh temporary folder and has the shared `ZipAssetManager` unpack
 * them. `unpackAndWait` takes the asynchronous way: the fixture is its own delegate, turns what it
 * is told into strings in `heard`, and steps frames until an end is reported. `unzipToDest` is
 * called directly for bad archives, whose outcome is read from the return value, the log and the
 * disk. Each test calls `init` first, after the fixture has redirected the writable path.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <minizip/zip.h>

#include "app/assets/ZipAssetManager.h"
#include "engine/files/Files.h"
#include "support/CapturedLog.h"
#include "support/game/UiTest.h"
#include "util/MD5.h"

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class AssetUnpackTest : public UiTest, public ZipAssetManagerDelegateProtocol {
protected:
    AssetUnpackTest() {
        std::string pattern = testing::TempDir() + "valtorre-writable-XXXXXX";
        // `mkdtemp` writes the chosen name over the Xs, so it needs a mutable string.
        folder = mkdtemp(pattern.data());
        director.files().setWritablePath(folder.string());
    }
    ~AssetUnpackTest() override { fs::remove_all(folder); }

    /// Writes an archive of these entries, in order; a name that ends with "/" is a folder.
    std::string writeArchive(const std::string& name, const Entries& entries) {
        const std::string path = (folder / name).string();
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [entry, bytes] : entries) {
            zipOpenNewFileInZip(archive, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(archive);
        }
        // The zip's central directory is written here, so the archive can be read only after this
        // call.
        zipClose(archive, nullptr);
        return path;
    }
    static std::string read(const std::string& path) { return engine::readFile(path).value_or("(none)"); }
    static void overwrite(const std::string& path, const std::string& bytes) {
        // The stream is a temporary, so the bytes are flushed and the file is closed before the
        // caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // `ended` is not set back, so a test can wait only once. If no end is reported within 100
    // frames, `heard` lacks its last line and the caller's comparison fails.
    void unpackAndWait() {
        zip.setZipAssetDelegate(this);
        zip.unpackData();
        for (int frame = 0; frame < 100 && !ended; ++frame) {
            while (zip.isBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
    }

    void onZipAssetError(ZipAssetErrorCode code) override {
        heard.push_back("error " + std::to_string(static_cast<int>(code)));
        ended = true;
    }
    void onZipAssetProgress(int done, int count, long long, int) override {
        heard.push_back(std::to_string(done) + "/" + std::to_string(count));
    }
    void onZipAssetSuccess() override {
        heard.push_back("success");
        ended = true;
    }

    fs::path folder;
    ZipAssetManager& zip = ZipAssetManager::getInstance();
    std::vector<std::string> heard;
    bool ended = false;
};

// The folder counts as an entry, so progress runs to 4, not 3.
const Entries kGood = {{"notes/", ""}, {"notes/a.txt", "alpha"}, {"notes/b.txt", "beta"}, {"c.txt", "gamma"}};

}  // namespace

TEST_F(AssetUnpackTest, UnpacksTheMainArchiveAndTagsItsVersion) {
    // The entry whose value is a number instead of a hash must not make the MD5 check fail.
    writeFile("md5sums", R"({"version": "7", "preversion": "6", "files": {"notes/a.txt": ")" +
                             md5wrapper::getHashFromString("alpha") + R"(", "skipped": 3}})");
    writeFile("data.zip", read(writeArchive("source.zip", kGood)));
    zip.init();

    unpackAndWait();

    EXPECT_THAT(heard, testing::ElementsAre("1/4", "2/4", "3/4", "4/4", "success"));
    EXPECT_EQ(read(zip.getUnpackDir() + "notes/b.txt"), "beta");
    // Version, bar, preversion and a closing zero byte; without the length 4 the expected string
    // would stop before the zero.
    EXPECT_EQ(read(zip.getUnpackDir() + "extractedtag"), std::string("7|6\0", 4));
    EXPECT_TRUE(zip.checkIntegrity());
    EXPECT_TRUE(zip.checkIntegrityByMD5Sum());
    // Same length, other bytes: only the hash can show the change.
    overwrite(zip.getUnpackDir() + "notes/a.txt", "ALPHA");
    EXPECT_FALSE(zip.checkIntegrityByMD5Sum());
    for (const char* tag : {"6|7", "7", "7|6|5"}) {
        overwrite(zip.getUnpackDir() + "extractedtag", tag);
        EXPECT_FALSE(zip.checkExtractedTag()) << tag;
    }
}

TEST_F(AssetUnpackTest, AnArchiveOfNoEntriesSucceedsWithoutProgress) {
    writeFile("data.zip", read(writeArchive("empty.zip", {})));
    zip.init();
    unpackAndWait();
    EXPECT_THAT(heard, testing::ElementsAre("success"));
}

TEST_F(AssetUnpackTest, ADamagedOrEscapingArchiveIsNamedAndFails) {
    zip.init();
    const std::string good = read(writeArchive("good.zip", kGood));
    std::string longName;
    while (longName.size() < 600) longName += "folder_of_a_long_name/";
    // 28 parts of 22 characters and this ending make 624.
    longName += "file.txt";
    std::string flipped = good;
    // The first match is the name in the file's own header. It has 11 characters and no extra
    // field follows it, so 2 more lands in the data.
    flipped[good.find("notes/a.txt") + 11 + 2] ^= 0x5a;  // inside the first file's compressed bytes
    const std::pair<const char*, std::string> archives[] = {
        {"truncated.zip", good.substr(0, good.size() / 2)},
        {"not_an_archive.zip", "just text"},
        {"flipped.zip", flipped},
        {"escaping.zip", read(writeArchive("escaping_source.zip", {{"../escape.txt", "out"}}))},
        {"absolute.zip", read(writeArchive("absolute_source.zip", {{"/tmp/valtorre-absolute.txt", "out"}}))},
        // Each part is short, but the whole is longer than any name the unpacker reads.
        {"long_name.zip", read(writeArchive("long_name_source.zip", {{longName, "out"}}))},
    };
    const std::string dest = (folder / "dest/").string();
    fs::create_directories(dest);
    for (const auto& [name, bytes] : archives) {
        const std::string path = (folder / name).string();
        overwrite(path, bytes);
        // A new log for each archive, so that the path found in it comes from this call.
        const CapturedLog log;
        EXPECT_FALSE(zip.unzipToDest(path, dest)) << name;
        EXPECT_THAT(log.text(), testing::HasSubstr(path)) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "escape.txt") || fs::exists("/tmp/valtorre-absolute.txt"));
    EXPECT_FALSE(fs::exists(folder / "dest/folder_of_a_long_name"));
}

TEST_F(AssetUnpackTest, AMissingArchiveIsReportedToTheDelegate) {
    zip.init();
    zip.setPath("md5sums", "no_such.zip", "predata.zip", (folder / "out").string(), (folder / "out/tag").string());
    unpackAndWait();
    // The error is all that is heard: no progress comes before it.
    EXPECT_THAT(heard, testing::ElementsAre("error 2"));
}
