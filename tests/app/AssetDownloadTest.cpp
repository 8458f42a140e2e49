/*
 * Runs DownloadAssetManager through whole updates against a local server and checks the files
 * left, the errors and the progress. The fixture is the manager's delegate, and its callbacks
 * start the next step: profile, digest check, download, then the final clean-up, which sets the
 * flag that runFlow waits for. The manager is a singleton that outlives each test, so the
 * constructor points it at a new folder and server. A test first serves a profile and assets, then
 * runs the flow, then looks at the results.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/assets/AssetPath.h"
#include "app/assets/DownloadAssetManager.h"
#include "sandbox/Server.h"
#include "support/CapturedLog.h"
#include "support/game/UiTest.h"
#include "util/MD5.h"
#include "util/json/JsonPlainWriter.h"

namespace fs = std::filesystem;

namespace {

// The manager is initialised with this version, and assets are served under it. The handwritten
// profile in AStoredProfileOfWrongTypesIsNamedInTheLogAndReported repeats the number as text, so
// the two change together.
constexpr int kVersion = 5661;

// One entry of the served file list. Tests fill it by position, so the order of the fields
// matters; related has a default and is mostly left out.
struct Listed {
    std::string path;
    std::string code;
    std::int64_t size;
    std::vector<std::string> related = {};
};

/// Drives the steps as the download scene does, and notes what it hears.
class AssetDownloadTest : public UiTest, public DownloadAssetManagerDelegateProtocol {
protected:
    AssetDownloadTest() {
        // mkdtemp writes the unique name over the X characters, so the pattern has to be a string
        // that can be changed.
        std::string pattern = testing::TempDir() + "valtorre-writable-XXXXXX";
        folder = mkdtemp(pattern.data());
        director.files().setWritablePath(folder.string());
        // Members are constructed before this body runs, so the server can already tell its port.
        downloads.init(fmt::format("http://127.0.0.1:{}/", server.httpPort()), kVersion);
        downloads.setDownloadAssetDelegate(this);
    }
    ~AssetDownloadTest() override { fs::remove_all(folder); }

    void serveProfile(const std::vector<Listed>& files, int version = kVersion) {
        Json::Value list(Json::arrayValue);
        for (const Listed& file : files) {
            Json::Value entry;
            entry["path"] = file.path;
            entry["code"] = file.code;
            entry["size"] = static_cast<Json::Int64>(file.size);
            // The entry has a relateList only when there are related files; the first append makes
            // the array.
            for (const auto& related : file.related) entry["relateList"].append(related);
            list.append(entry);
        }
        Json::Value profile;
        profile["versionList"][0]["version"] = version;
        profile["versionList"][0]["fileList"] = list;
        server.serveFile("/ios-update/downloadasset.txt", JsonPlainWriter::write(profile));
    }
    void serveAsset(const std::string& path, const std::string& bytes, int status = 200) {
        server.serveFile(fmt::format("/ios-update/{}/{}", kVersion, path), bytes, status);
    }
    // Describes the bytes truthfully. A test gets a forged or failing file by listing one thing
    // here and serving another.
    static Listed listed(const std::string& path, const std::string& bytes) {
        return {path, md5wrapper::getHashFromString(bytes), static_cast<std::int64_t>(bytes.size())};
    }

    /// Runs the whole flow, as the scene would, until the manager says that it has ended.
    void runFlow() {
        downloads.startToDownloadProfile();
        // The bound turns a stalled flow into a failure at the assertion below. Waiting while the
        // manager is busy uses up no frames, so the 200 limit steps, not time. A failed assertion
        // leaves only this function; the test body goes on.
        for (int frame = 0; frame < 200 && !ended; ++frame) {
            while (downloads.isBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        ASSERT_TRUE(ended);
    }

    std::string stored(const std::string& path) const { return downloads.getStorePath() + "/" + path; }
    bool isStored(const std::string& path) const { return fs::exists(stored(path)); }
    void store(const std::string& path, const std::string& bytes) const {
        // An ofstream creates no folders, so those for a path such as music/x.ogg have to exist
        // first.
        fs::create_directories(fs::path(stored(path)).parent_path());
        std::ofstream(stored(path), std::ios::binary) << bytes;
    }

    // Errors are only collected here; the flow is neither stopped nor marked as ended by one.
    void onDownloadAssetError(DownloadAssetErrorCode code) override { errors.push_back(code); }
    void onDownloadAssetProfileSuccess() override { downloads.startToCheckMD5(); }
    void onDownloadAssetCheckMD5Done() override { downloads.startToDownloadAsset(); }
    void onDownloadAssetProgress(int filesDone, int fileCount, std::int64_t bytesDone,
                                 std::int64_t bytesTotal) override {
        progress.push_back(fmt::format("{}/{} {}/{}", filesDone, fileCount, bytesDone, bytesTotal));
    }
    // Nothing else sets ended, so a flow that reported errors has to arrive here as well, or
    // runFlow fails.
    void onDownloadAssetSuccess() override {
        downloads.dealRelateFilesAfterDownloadFinish();
        downloads.deleteTmpFilesAfterDownloadFinish();
        ended = true;
    }

    sandbox::Server server;
    fs::path folder;
    DownloadAssetManager& downloads = DownloadAssetManager::getInstance();
    std::vector<DownloadAssetErrorCode> errors;
    std::vector<std::string> progress;
    bool ended = false;
};

}  // namespace

TEST(AssetPathTest, OnlyPathsThatStayInTheirFolderPass) {
    // Covers parent steps at the start, middle and end, absolute paths, empty and single-dot
    // parts, backslashes, a drive letter, the empty path and a trailing slash.
    for (const char* path : {"../escape.png", "a/../../escape.png", "/etc/passwd", "a//b.png", "./a.png", "a/./b.png",
                             "a\\..\\b.png", "C:/a.png", "", "a/", "..", "a/b/.."}) {
        EXPECT_FALSE(isContainedAssetPath(path)) << path;
    }
    // Dots count only when they make up a whole part: "a..b.ogg" and ".hidden" are ordinary names.
    for (const char* path : {"a.png", "KarthaneUI/common_ui/x.png", "music/a..b.ogg", ".hidden/x"}) {
        EXPECT_TRUE(isContainedAssetPath(path)) << path;
    }
    // The flag allows the slash at the end and nothing more; a parent step is still refused.
    EXPECT_TRUE(isContainedAssetPath("folder/", /*mayEndWithSlash=*/true));
    EXPECT_FALSE(isContainedAssetPath("../", /*mayEndWithSlash=*/true));
}

TEST_F(AssetDownloadTest, FetchesOnlyWhatArrivesWithStatus200AndTheListedDigest) {
    // Four of the seven entries are usable: good, forged, gone and plain, with listed sizes 4 + 4
    // + 4 + 5 = 17. The other three, one of them only for its companion's path, are left out and
    // show as ProfileFailed. A file that fails still adds its listed size to the progress, so
    // gone.png moves it from 8 to 12 despite its 404.
    serveProfile({listed("good.png", "good"),
                  listed("forged.png", "good"),
                  listed("gone.png", "good"),
                  {"plain.png", "no digest", 5},
                  listed("../escape.png", "good"),
                  listed("/tmp/absolute.png", "good"),
                  {"leader.png", "", 4, {"../outside.png"}}});
    serveAsset("good.png", "good");
    serveAsset("forged.png", "evil");  // the same size, another digest
    serveAsset("gone.png", "good", 404);
    serveAsset("plain.png", "plain");
    serveAsset("leader.png", "lead");

    runFlow();

    EXPECT_TRUE(isStored("good.png"));
    EXPECT_TRUE(isStored("plain.png"));
    EXPECT_FALSE(isStored("forged.png") || isStored("gone.png") || isStored("leader.png"));
    EXPECT_FALSE(fs::exists(folder / "escape.png") || fs::exists("/tmp/absolute.png"));
    EXPECT_THAT(errors,
                testing::ElementsAre(DownloadAssetErrorCode::ProfileFailed, DownloadAssetErrorCode::FilesFailed));
    // Only the usable entries are fetched, and the count reaches its end even when some fail.
    EXPECT_THAT(progress, testing::ElementsAre("1/4 4/17", "2/4 8/17", "3/4 12/17", "4/4 17/17"));
    std::set<std::string> left;
    DownloadAssetManager::getAllFilesInPath(downloads.getStorePath(), left);
    EXPECT_EQ(left.size(), 2u) << "no temporary files stay";
}

TEST_F(AssetDownloadTest, AProfileThatCannotBeHadEndsTheFlowWithAnErrorAndChangesNothing) {
    // One profile is missing, the other arrives with status 200 but breaks off in the middle of
    // the JSON.
    const std::pair<const char*, int> profiles[] = {{"", 404}, {R"({"versionList": [{"version": 56)", 200}};
    for (const auto& [body, status] : profiles) {
        SCOPED_TRACE(body);
        store("earlier.png", "kept");
        server.serveFile("/ios-update/downloadasset.txt", body, status);
        // Both rounds share one fixture. With ended still true, runFlow would skip its loop and
        // pass without running anything.
        errors.clear();
        ended = false;
        runFlow();
        EXPECT_THAT(errors, testing::ElementsAre(DownloadAssetErrorCode::ProfileFailed));
        // The file is in no list, yet it stays: without a readable profile there is nothing to
        // judge it by.
        EXPECT_TRUE(isStored("earlier.png"));
    }
}

TEST_F(AssetDownloadTest, AStoredProfileOfWrongTypesIsNamedInTheLogAndReported) {
    // Well-formed JSON for the right version, so it gets past the parser; the number as path and
    // the text as size are what fail.
    server.serveFile("/ios-update/downloadasset.txt",
                     R"({"versionList": [{"version": 5661, "fileList": [{"path": 7, "size": "big"}]}]})");
    store("earlier.png", "gone");
    // Has to exist before the flow runs, to catch what is logged on the way.
    const CapturedLog log;
    runFlow();
    EXPECT_THAT(errors, testing::ElementsAre(DownloadAssetErrorCode::ProfileFailed));
    EXPECT_THAT(log.text(), testing::HasSubstr(stored("downloadasset.txt") + " is damaged"));
    // Unlike after a profile that can't be had, the earlier download is removed here.
    EXPECT_FALSE(isStored("earlier.png"));
}

TEST_F(AssetDownloadTest, UsesTheShippedCopyAndKeepsCompanionsTogether) {
    writeFile("shipped.png", "same");
    store("shipped.png", "same");  // an older download of what now ships
    store("stale.png", "old");     // listed no more
    store("half.png.download", "ha");
    // pair.png names partner.png as its companion. The partner answers with status 500, so
    // pair.png has to go too, although it arrived itself.
    serveProfile({listed("shipped.png", "same"), {"pair.png", "", 4, {"partner.png"}}, listed("partner.png", "part")});
    serveAsset("pair.png", "pair");
    serveAsset("partner.png", "oops", 500);

    runFlow();

    EXPECT_FALSE(isStored("shipped.png") || isStored("stale.png") || isStored("half.png.download"));
    EXPECT_FALSE(isStored("pair.png")) << "its partner failed";
    EXPECT_THAT(errors, testing::ElementsAre(DownloadAssetErrorCode::FilesFailed));
}

TEST_F(AssetDownloadTest, TheNextRunKeepsWhatWasFetchedAndFetchesNothing) {
    serveProfile({listed("KarthaneUI/fetched.json", "{}"), listed("music/fetched.ogg", "ogg")});
    serveAsset("KarthaneUI/fetched.json", "{}");
    serveAsset("music/fetched.ogg", "ogg");
    runFlow();
    // One note for each file fetched, which gives the empty list after the second run its meaning.
    ASSERT_EQ(progress.size(), 2u);

    progress.clear();
    // The server still offers both files, so an empty progress list shows that none was asked for
    // again. The errors are not cleared, so the last check covers both runs.
    ended = false;
    runFlow();

    EXPECT_THAT(progress, testing::IsEmpty());
    EXPECT_TRUE(isStored("KarthaneUI/fetched.json") && isStored("music/fetched.ogg"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AssetDownloadTest, AFullDiskFailsTheFileAndKeepsTheShippedCopy) {
    writeFile("full.png", "old");
    // The listed bytes differ from the shipped "old", so the shipped copy can't stand in and a
    // fetch is needed.
    serveProfile({listed("full.png", "newer")});
    serveAsset("full.png", "newer");
    // Every write to the file that the fetch goes into finds the disk full.
    fs::create_directories(downloads.getStorePath());
    // On Linux /dev/full can be opened, but writes to it fail for lack of space. The link works
    // only while a fetch writes to the file's name plus ".download".
    fs::create_symlink("/dev/full", stored("full.png.download"));
    const CapturedLog log;

    runFlow();

    EXPECT_FALSE(isStored("full.png"));
    EXPECT_THAT(errors, testing::ElementsAre(DownloadAssetErrorCode::FilesFailed));
    EXPECT_THAT(log.text(), testing::HasSubstr("Cannot write " + stored("full.png.download")));
}

TEST_F(AssetDownloadTest, AProfileWithoutThisVersionTakesBackEveryDownloadAndFetchesNothing) {
    store("earlier.png", "gone");
    // The profile lists only version 5660 while the manager runs as 5661. The asset is served
    // under 5661 all the same, so a mistaken fetch would succeed and be noticed.
    serveProfile({listed("other.png", "other")}, kVersion - 1);
    serveAsset("other.png", "other");
    runFlow();
    EXPECT_FALSE(isStored("earlier.png") || isStored("other.png"));
    // The profile itself stays in the store when the downloads are taken back, and a version that
    // isn't listed counts as no error.
    EXPECT_TRUE(isStored("downloadasset.txt"));
    EXPECT_THAT(progress, testing::IsEmpty());
    EXPECT_THAT(errors, testing::IsEmpty());
}
