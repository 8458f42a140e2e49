#include "support/game/UiTest.h"
#include "util/LocalizationManager.h"

using LocalizationTest = UiTest;
using Zone = LanguageZoneType;

TEST_F(LocalizationTest, EnglishFillsTheGapsAndMissesAreMarked) {
    writeFile("Strings/allkeys.json", R"({"allKeys": ["hello", "level", "days"]})");
    writeFile("Strings/en_us/local.json",
              R"({"hello": "Hello", "level": "<0> of <1>", "days": ["Mon"], "unlisted": "x"})");
    writeFile("Strings/de/local.json", R"({"hello": "Hallo"})");
    writeFile("Strings/fr/local.json", "{broken");
    director.files().clearCache();
    auto& texts = LocalizationManager::getInstance();
    texts.init();

    for (const auto& [zone, hello] :
         {std::pair{Zone::French, "Hello"}, {Zone::Korean, "Hello"}, {Zone::German, "Hallo"}}) {
        texts.setLocale(zone);
        ASSERT_TRUE(texts.load());
        EXPECT_EQ(tr("hello"), hello);
    }
    EXPECT_EQ(tr("level", 3, "20"), "3 of 20");
    // What players named is shown as it stands, and a placeholder without an argument stays.
    EXPECT_EQ(tr("level", "<1>", "20"), "<1> of 20");
    EXPECT_EQ(tr("level", "<b>"), "<b> of <1>");
    EXPECT_EQ(tr("unlisted"), "unlisted???Key Not Found");
    EXPECT_EQ(trAt("days", 0), "Mon");
    EXPECT_EQ(trAt("days", -1), "days???Index Out Of Bounds");
    EXPECT_THAT(takeMissing(), testing::ElementsAre("text days", "text unlisted"));
}

TEST(DeviceLanguageTest, ChineseDependsOnTheCountryAndTheUnknownIsEnglish) {
    const std::tuple<const char*, const char*, Zone> cases[] = {{"zh", "SG", Zone::TraditionalChinese},
                                                                {"ZH", "", Zone::SimplifiedChinese},
                                                                {"RU", "tw", Zone::Russian},
                                                                {"pl", "PL", Zone::English}};
    for (const auto& [language, country, zone] : cases) {
        EXPECT_EQ(LocalizationManager::getDeviceLanguageZoneType(language, country), zone) << language;
    }
}
