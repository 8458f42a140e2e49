#include "shell/desktop/FilePreferences.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using engine::readFile;

namespace {

using FilePreferencesTest = EngineTest;

TEST_F(FilePreferencesTest, KeepsValuesBetweenRunsAndSecretsApart) {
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
    EXPECT_EQ(second.getFloat("volume", 0), 0.3f);
    EXPECT_FALSE(second.getBoolean("seen", true));
    EXPECT_EQ(second.getString("name", ""), "Zoë \"the bold\"");
    EXPECT_EQ(second.getSecureString("passport", ""), "secret-1");
    EXPECT_EQ(second.getInt("name", 7), 7);
    EXPECT_EQ(second.getString("passport", "none"), "none");

    EXPECT_THAT(*readFile(folder / "preferences.json"), testing::Not(testing::HasSubstr("secret-1")));
    EXPECT_EQ(fs::status(folder / "secure.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(FilePreferencesTest, SetsEachDamagedFileAside) {
    fs::path folder;
    for (const char* damaged : {R"({"count": 4)", "[4]"}) {
        folder = fs::path(writeFile("preferences.json", damaged)).parent_path();
        FilePreferences preferences(folder);
        EXPECT_EQ(preferences.getInt("count", 0), 0);
        preferences.setInt("count", 5);
    }
    EXPECT_EQ(readFile(folder / "preferences.json.damaged"), R"({"count": 4)");
    EXPECT_EQ(readFile(folder / "preferences.json.damaged-2"), "[4]");
    EXPECT_EQ(FilePreferences(folder).getInt("count", 0), 5);
}

TEST_F(FilePreferencesTest, TellsOnceWhichSecureStringsADamagedFileStillHolds) {
    using Strings = std::map<std::string, std::string>;
    const struct {
        const char* text;
        std::optional<Strings> lost;
    } cases[] = {
        {R"({"account": "zk-1", "passport": "p\"q")", Strings{{"account", "zk-1"}, {"passport", "p\"q"}}},
        {R"({"account": "zk-1", "count": 4, "pass)", Strings{{"account", "zk-1"}}},
        {"\x01\x02 garbage \"", Strings{}},
        {R"({"account": "zk-1"})", std::nullopt},
    };
    for (const auto& [text, lost] : cases) {
        SCOPED_TRACE(text);
        const fs::path folder = fs::path(writeFile("secure.json", text)).parent_path();
        FilePreferences preferences(folder);
        EXPECT_EQ(preferences.takeLostSecureStrings(), lost);
        EXPECT_EQ(preferences.takeLostSecureStrings(), std::nullopt);
        fs::remove_all(folder);
    }
}

}  // namespace
