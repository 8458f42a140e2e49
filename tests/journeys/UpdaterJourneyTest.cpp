/*
 * Plays the start of a new install from end to end: the shipped archive is unpacked, the listed
 * files are fetched from the sandbox's file server, and the game logs in. The fixture picks the
 * first scene, and each test prepares server or disk before it launches, since the start-up runs
 * on by itself from there. The checks look at the screen, at the files written below the data
 * directory, and at the requests the sandbox recorded.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "app/GameController.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/JourneyTest.h"
#include "util/MD5.h"

namespace fs = std::filesystem;

namespace {

/// A game that starts in the unpack scene, as a new install would.
class UpdaterJourney : public JourneyTest {
protected:
    UpdaterJourney() { game.options().scene = SubSceneType::Unpack; }

    fs::path written(const std::string& path) { return game.options().dataDir / "files" / path; }
    bool wasAsked(const std::string& path) {
        const auto asked = game.sandbox().requests("Http." + path);
        return !asked.empty();
    }
};

}  // namespace

TEST_F(UpdaterJourney, UnpacksThenDownloadsFromTheFileServerThenLogsIn) {
    game.launch();
    game.wait("SceneUnpack/text_progress");
    game.wait("ScenesDownload/text_progress");
    game.waitUntil("the login", [] { return GameController::getInstance().isOnline(); });

    EXPECT_TRUE(fs::exists(written("unpacked_res/notes/welcome.txt")));
    EXPECT_TRUE(fs::exists(written("unpacked_res/extractedtag")));
    // What the sandbox's profile lists is fetched, and found before any shipped file.
    const std::string fetched = written("download_res/notes/patch_notes.txt").string();
    EXPECT_TRUE(fs::exists(fetched));
    EXPECT_EQ(game.game().director().files().fullPath("notes/patch_notes.txt"), fetched);
    EXPECT_TRUE(wasAsked("/ios-update/downloadasset.txt"));
    EXPECT_TRUE(wasAsked("/ios-update/5661/notes/patch_notes.txt"));
}

TEST_F(UpdaterJourney, AFileThatArrivesDamagedIsToldAndTheGameGoesOnToTheLogon) {
    const std::string listed = "Fresh notes.";
    // The list promises the MD5 and size of "Fresh notes.", and the server then sends "Stale
    // notes.". Both are 12 bytes long, so the size agrees and only the hash can give the damage
    // away.
    game.sandbox().serveFile(
        "/ios-update/downloadasset.txt",
        fmt::format(R"({{"versionList": [{{"version": 5661, "fileList": [{{"path": "notes/fresh.txt", "code": "{}",
                       "size": {}}}]}}]}})",
                    md5wrapper::getHashFromString(listed), listed.size()));
    game.sandbox().serveFile("/ios-update/5661/notes/fresh.txt", "Stale notes.");  // as long, but not the same

    game.launch();
    game.wait("Toast/text=Some game files could not be updated. You play on with the ones you have.");
    game.waitUntil("the login", [] { return GameController::getInstance().isOnline(); });
    // A damaged file must not stay here, or it would be found ahead of a shipped one.
    EXPECT_FALSE(fs::exists(written("download_res/notes/fresh.txt")));
}

TEST_F(UpdaterJourney, AnArchiveThatCannotBeUnpackedEndsTheGame) {
    // Downloaded files come first, so this one stands in for the shipped archive.
    fs::create_directories(written("download_res"));
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the launch. It would not create the directory itself, hence the call before it.
    std::ofstream(written("download_res/data.zip"), std::ios::binary) << "PK damaged";

    game.launch();
    game.tap("ZipAssetErrorDialog/btn_close");
    EXPECT_TRUE(game.game().director().hasEnded());
}
