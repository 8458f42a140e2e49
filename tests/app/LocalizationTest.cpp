/*
 * Checks how texts are looked up by key and how a language is chosen. The lookup test writes small
 * string files, has the shared manager load them under one language after another and reads them
 * back through the tr helpers, so each expectation depends on the language set last. The other
 * tests call static functions that turn codes, numbers or device settings into a language.
 */
#include "support/game/UiTest.h"
#include "util/LocalizationManager.h"

using LocalizationTest = UiTest;
using Zone = LanguageZoneType;

TEST_F(LocalizationTest, EnglishFillsTheGapsAndMissesAreMarked) {
    writeFile("Strings/allkeys.json", R"({"allKeys": ["hello", "level", "days", "count"]})");
    writeFile("Strings/en_us/local.json",
              R"({"hello": "Hello", "level": "<0> of <1>", "days": ["Mon"], "unlisted": "x", "count": "Count"})");
    writeFile("Strings/en_us/net.json", R"({"Axe": "Hatchet", "number": 3})");
    // A number is no text, and English does not stand in for it.
    writeFile("Strings/de/local.json", R"({"hello": "Hallo", "count": 3})");
    writeFile("Strings/fr/local.json", "{broken");
    director.files().clearCache();
    auto& texts = LocalizationManager::getInstance();
    texts.init();

    // French has a broken file and Korean has none, so both fall back to English and load still
    // succeeds. German has to come last, because the count check below reads its file.
    for (const auto& [zone, hello] :
         {std::pair{Zone::French, "Hello"}, {Zone::Korean, "Hello"}, {Zone::German, "Hallo"}}) {
        texts.setLocale(zone);
        ASSERT_TRUE(texts.load());
        EXPECT_EQ(tr("hello"), hello);
    }
    EXPECT_EQ(tr("count"), "count???Key Not Found");
    texts.setLocale(Zone::English);
    ASSERT_TRUE(texts.load());
    EXPECT_EQ(texts.getNetString("Axe"), "Hatchet");
    EXPECT_EQ(texts.getNetString("number"), "number");
    EXPECT_EQ(tr("level"), "<0> of <1>");
    EXPECT_EQ(tr("level", 3, "20"), "3 of 20");
    // What players named is shown as it stands, and a placeholder without an argument stays.
    EXPECT_EQ(tr("level", "<1>", "20"), "<1> of 20");
    EXPECT_EQ(tr("level", "<b>"), "<b> of <1>");
    // The English file does hold this key, but allkeys.json does not list it, so it counts as
    // missing.
    EXPECT_EQ(tr("unlisted"), "unlisted???Key Not Found");
    EXPECT_EQ(trAt("days", 0), "Mon");
    EXPECT_EQ(trAt("days", -1), "days???Index Out Of Bounds");
    // The misses come back in alphabetical order, not in the order of the calls, and the failed
    // getNetString lookup is not among them.
    EXPECT_THAT(takeMissing(), testing::ElementsAre("text count", "text days", "text unlisted"));
}

TEST(DeviceLanguageTest, AStoredChoiceIsACodeInLowerCase) {
    // A stored code has to match exactly: ZH_TW in capitals ends up as English.
    const std::pair<const char*, Zone> cases[] = {
        {"zh_tw", Zone::TraditionalChinese}, {"ZH_TW", Zone::English}, {"en_us", Zone::English}, {"it", Zone::Italian},
        {"zh_cn", Zone::SimplifiedChinese},  {"", Zone::English},
    };
    for (const auto& [code, zone] : cases) EXPECT_EQ(LocalizationManager::getLangZoneType(code), zone) << code;
    EXPECT_EQ(LocalizationManager::getLocaleString(Zone::English), "en");
    EXPECT_EQ(LocalizationManager::getLocalizationFileFolder(Zone::English), "Strings/en_us/");
    EXPECT_EQ(LocalizationManager::getLocalizationFileFolder(Zone::TraditionalChinese), "Strings/zh_tw/");
    EXPECT_EQ(LocalizationManager::convertIntToLocale(13), Zone::English);
    EXPECT_EQ(LocalizationManager::convertIntToLocale(-1), Zone::English);
}

TEST(DeviceLanguageTest, ChineseDependsOnTheCountryAndTheUnknownIsEnglish) {
    // Here the language may be in capitals, and the country decides for Chinese but not for
    // Russian, which tw leaves as it is.
    const std::tuple<const char*, const char*, Zone> cases[] = {{"zh", "SG", Zone::TraditionalChinese},
                                                                {"ZH", "", Zone::SimplifiedChinese},
                                                                {"RU", "tw", Zone::Russian},
                                                                {"pl", "PL", Zone::English}};
    for (const auto& [language, country, zone] : cases) {
        EXPECT_EQ(LocalizationManager::getDeviceLanguageZoneType(language, country), zone) << language;
    }
}
