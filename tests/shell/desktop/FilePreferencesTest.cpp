/*
 * Writes preferences through one FilePreferences and reads them through another on the same
 * folder, as two runs of the game would. Plain values and secure strings live in separate JSON
 * files. A damaged plain file is set aside and reported by a storage notice. A damaged secure file
 * instead leads to an offer of the strings still readable in it, which stands until it is
 * answered.
 */
#include "platform/StorageNotices.h"
#include "shell/desktop/FilePreferences.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using engine::readFile;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using FilePreferencesTest = EngineTest;

TEST_F(FilePreferencesTest, KeepsValuesBetweenRunsAndSecretsApart) {
    // The "new" folder does not exist yet, so the first FilePreferences has to create it.
    const fs::path folder = fs::path(writeFile("other", "")).parent_path() / "new";
    {
        FilePreferences first(folder);
        first.setInt("count", -3);
        first.setFloat("volume", 0.3f);
        first.setBoolean("seen", false);
        first.setString("name", "Zoë \"the bold\"");
        first.setSecureString("passport", "secret-1");
    }
    FilePreferences second(folder);
    EXPECT_EQ(second.getInt("count", 0), -3);
    // Compared exactly: the float must survive being written as text without any rounding.
    EXPECT_EQ(second.getFloat("volume", 0), 0.3f);
    EXPECT_FALSE(second.getBoolean("seen", true));
    EXPECT_EQ(second.getString("name", ""), "Zoë \"the bold\"");
    EXPECT_EQ(second.getSecureString("passport", ""), "secret-1");
    // A value of another type counts as absent and gives the default, and a secure string cannot
    // be read as a plain one.
    EXPECT_EQ(second.getInt("name", 7), 7);
    EXPECT_EQ(second.getString("passport", "none"), "none");

    EXPECT_THAT(*readFile(folder / "preferences.json"), testing::Not(testing::HasSubstr("secret-1")));
    EXPECT_EQ(fs::status(folder / "secure.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Just the two files may remain, with nothing left over from writing them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(FilePreferencesTest, SetsEachDamagedFileAsideAndSaysSo) {
    fs::path folder;
    // The first text is cut short; the second is valid JSON but not an object. Both count as
    // damage.
    for (const char* damaged : {R"({"count": 4)", "[4]"}) {
        // Both rounds use the test's one folder, so the second damaged file meets the first
        // already set aside and gets the suffix "-2".
        folder = fs::path(writeFile("preferences.json", damaged)).parent_path();
        FilePreferences preferences(folder);
        EXPECT_EQ(preferences.getInt("count", 0), 0);
        preferences.setInt("count", 5);
        // Taking the notices also clears them, so each round sees only its own.
        EXPECT_THAT(takeStorageNotices(), ElementsAre(StorageNotice{StorageNotice::Kind::SettingsReset}));
    }
    EXPECT_EQ(readFile(folder / "preferences.json.damaged"), R"({"count": 4)");
    EXPECT_EQ(readFile(folder / "preferences.json.damaged-2"), "[4]");
    EXPECT_EQ(FilePreferences(folder).getInt("count", 0), 5);
    EXPECT_THAT(takeStorageNotices(), IsEmpty());
}

TEST_F(FilePreferencesTest, OffersWhatADamagedSecureFileStillHoldsUntilThePlayerAnswers) {
    using Strings = std::map<std::string, std::string>;
    // In the expected results no value means that the file is sound, and an empty map that it is
    // damaged with nothing to save. Only complete string pairs count: the number 4 and the cut-off
    // "pass" are left out.
    const struct {
        const char* text;
        std::optional<Strings> lost;
    } cases[] = {
        {R"({"account": "zk-1", "passport": "p\"q")", Strings{{"account", "zk-1"}, {"passport", "p\"q"}}},
        {R"({"account": "zk-1", "count": 4, "pass)", Strings{{"account", "zk-1"}}},
        {"\x01\x02 garbage \"", Strings{}},
        {R"({"account": "zk-1"})", std::nullopt},
    };
    for (const bool restore : {true, false}) {
        for (const auto& [text, lost] : cases) {
            SCOPED_TRACE(text);
            const fs::path folder = fs::path(writeFile("secure.json", text)).parent_path();
            // Launches that end before the answer find the same offer, though the file was set aside at the first.
            for (int launch = 0; launch < 3; ++launch) {
                FilePreferences unanswered(folder);
                EXPECT_EQ(unanswered.lostSecureStrings(), lost);
                EXPECT_EQ(unanswered.getSecureString("passport", ""), "");
            }
            {
                FilePreferences answered(folder);
                // Also called for the sound file, where there is no offer to answer.
                answered.answerLostSecureStrings(restore);
                EXPECT_EQ(answered.lostSecureStrings(), std::nullopt);
            }
            FilePreferences after(folder);
            EXPECT_EQ(after.lostSecureStrings(), std::nullopt);
            // Only the first case holds a passport, and it returns only if the answer was to
            // restore. Its escaped quote must come back as a plain one.
            const bool restored = restore && lost && lost->contains("passport");
            EXPECT_EQ(after.getSecureString("passport", ""), restored ? "p\"q" : "");
            // What the game writes itself; the damaged file set aside is as it was.
            for (const auto& file : fs::directory_iterator(folder)) {
                // A sound file still has the permissions the test gave it, so that case is
                // skipped.
                if (!lost || file.path().string().ends_with(".damaged")) continue;
                EXPECT_EQ(file.status().permissions() & fs::perms::group_all, fs::perms::none) << file.path();
            }
            // Files set aside in one case must not turn up in the next, which gets the same folder
            // path.
            fs::remove_all(folder);
        }
    }
    EXPECT_THAT(takeStorageNotices(), IsEmpty()) << "the offer says it all";
}

}  // namespace
