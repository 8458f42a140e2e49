/*
 * Checks the French of the sandbox at two levels: the translation function and its table on their
 * own, and then a server's replies after a login that names a locale. The table tests need no
 * server. The parameterized fixture runs one and the same course in English and in French, with
 * expected choosing the text to compare. Text that the table doesn't know has to come through
 * unchanged, so names and players' own words are tested beside the translated phrases.
 */
#include <set>
#include <string_view>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/base/Language.h"
#include "sandbox/tables/Wordings.h"

namespace sandbox {
namespace {

TEST(SandboxWording, TextsFollowTheTableWithTheirHolesAndMarkup) {
    struct Case {
        const char* english;
        const char* french;
    };
    // Whole texts in and out. Numbers keep their English form, "1,200", in the French too, and a
    // bar or a tag splits a text into parts that are translated separately.
    const Case cases[] = {
        {"Farm", "Ferme"},
        {"Food per hour: 1,200", "Nourriture par heure : 1,200"},
        // A hole's own text is put into the language too.
        {"Farm|Level 3. Food per hour: 7,200", "Ferme|Niveau 3. Nourriture par heure : 7,200"},
        {"My troop won at Iron Peak and carries home 1,200 food and 300 wood.",
         "Ma troupe a vaincu à Pic de fer et rapporte 1,200 nourriture et 300 bois."},
        {"Godric joined the alliance.", "Godric a rejoint l'alliance."},
        // Run by run between the tags, the spaces around a run kept.
        {"<h2>Victory</h2><p><b>Edmund</b> of Highgarth (204, 200)</p><p>Hero: Corwen (level 5)</p><p>Soldiers: 3,472, "
         "lost: 548</p><p>Carried off: 500 gold, 20 iron</p>",
         "<h2>Victoire</h2><p><b>Edmund</b> de Highgarth (204, 200)</p><p>Héros : Corwen (Lv.5)</p><p>Soldats : 3,472, "
         "perdus : 548</p><p>Emporté : 500 or, 20 fer</p>"},
        {"Carried off: 1,000 food, 200 wood, 30 stone and 4 iron",
         "Emporté : 1,000 nourriture, 200 bois, 30 pierre et 4 fer"},
        // What the table does not know stays as it stands: names, what players type, identifiers.
        {"Morwen", "Morwen"},
        {"Hail, <all>!", "Hail, <all>!"},
        {"food", "food"},
        {"12,000", "12,000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translated(c.english, Language::French), c.french) << c.english;
        // For English the text comes back as it went in, also where the table has a French for it.
        EXPECT_EQ(translated(c.english, Language::English), c.english) << c.english;
    }
    for (const char* locale : {"fr", "fr_FR", "fr-CA"}) EXPECT_EQ(languageOf(locale), Language::French) << locale;
    // Anything but French falls back to English. "frisian" begins with "fr" as well, so the first
    // two letters alone must not decide.
    for (const char* locale : {"en", "", "de", "frisian"}) EXPECT_EQ(languageOf(locale), Language::English) << locale;
}

TEST(SandboxWording, EachTextHasOneFrenchThatKeepsItsHoles) {
    // Counts the numbered holes of a text: "{0} of {1}" gives 2, and "{name}" gives 0 because of
    // its letters. An empty pair of braces counts too, as it has nothing but digits in it.
    const auto holes = [](std::string_view text) {
        int count = 0;
        // The step moves one past the brace just found; without it find would return the same
        // place forever.
        for (std::size_t at = 0; (at = text.find('{', at)) != std::string_view::npos; ++at) {
            const std::size_t close = text.find('}', at);
            const std::string_view inside = text.substr(at + 1, close - at - 1);
            // With no closing brace, close is npos and inside is the rest of the text, so the
            // first condition keeps it from being counted.
            count +=
                close != std::string_view::npos && inside.find_first_not_of("0123456789") == std::string_view::npos;
        }
        return count;
    };
    std::set<std::string_view> seen;
    for (const Wording& wording : frenchWordings()) {
        // insert reports false in second when the English is already there; two entries for one
        // text would leave it open which French applies.
        EXPECT_TRUE(seen.insert(wording.english).second) << "twice: " << wording.english;
        // Compares how many holes there are and not their order, since a French sentence may need
        // its parts the other way round.
        EXPECT_EQ(holes(wording.french), holes(wording.english)) << wording.english;
        EXPECT_STRNE(wording.french, "") << wording.english;
    }
}

/// A lord of the developed start, logged in with the locale of the case.
class SandboxLanguage : public SandboxTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { launch(Start::Developed); }
    // Compares as string_view because the parameter is a plain pointer, for which == would compare
    // addresses.
    bool isFrench() const { return std::string_view(GetParam()) == "fr"; }
    Json::Value logIn() { return get("User.doLogin", {{"passport", "passport"}, {"locale", GetParam()}}); }
    /// The English text, or its French where the login named French.
    const char* expected(const char* english, const char* french) const { return isFrench() ? french : english; }
};

TEST_P(SandboxLanguage, TheSandboxAnswersInTheLanguageThatTheLoginNames) {
    // The refusal of a login is in the login's language too.
    const Json::Value unknown =
        ask("User.loginByEmail", {{"email", "nobody@valtorre.test"}, {"password", "x"}, {"locale", GetParam()}});
    // Comes before any login, so the language can only be taken from the locale sent with this
    // request.
    EXPECT_EQ(unknown["msg"], expected("No account has that address.", "Aucun compte n'a cette adresse."));

    const Json::Value login = logIn();
    const Json::Value& buildings = login["cfgBuilding"];
    ASSERT_GE(buildings.size(), 1u);
    EXPECT_EQ(buildings[0]["name"], expected("Farm", "Ferme"));
    EXPECT_EQ(buildings[0]["description"],
              expected("Grows the food that feeds your army.", "Produit la nourriture qui nourrit votre armée."));
    // A bot's answer in private, as each listener reads it.
    get("Chat.PrivateChat", {{"targetName", "Godric"}, {"message", "Hello there"}});
    get("Chat.getForbidInfo");
    ASSERT_EQ(client->heard.size(), 1u);
    // The bot picks one of three answers, so each language allows three. Both branches need the
    // same number of texts, or the two matchers would have different types and the conditional
    // wouldn't compile.
    EXPECT_THAT(client->heard[0]["chatMessage"].asString(),
                isFrench()
                    ? testing::AnyOf("Bien le bonjour, Edmund ! Mes portes sont ouvertes aux marchands.",
                                     "Salutations, Edmund. Les routes sont longues, mais mes éclaireurs sont "
                                     "rapides.",
                                     "Edmund, mon ami ! Écrivez-moi encore quand vos remparts seront plus hauts.")
                    : testing::AnyOf("Well met, Edmund! My gates are open to traders.",
                                     "Greetings, Edmund. The roads are long, but my scouts are swift.",
                                     "Edmund, my friend! Write again when your walls are higher."));

    const Json::Value detail = get("Building.getBuildingDetailInfo", {{"bid", 1}});
    EXPECT_EQ(detail["buildingList"][0]["info"], expected("Food per hour: 1,200", "Nourriture par heure : 1,200"));

    const Json::Value inbox = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 99}});
    std::vector<std::string> titles;
    for (const Json::Value& mail : inbox["mailList"]) titles.push_back(mail["title"].asString());
    // The inbox may hold other mail, and its order doesn't matter here.
    EXPECT_THAT(titles, testing::Contains(expected("Welcome, my liege", "Bienvenue, mon seigneur")));

    // A refusal of the game, and the name of what it is about.
    EXPECT_EQ(ask("Mail.sendPersonMail", {{"toname", "Edmund"}, {"title", "Me"}, {"content", "Hello"}})["msg"],
              expected("A lord does not write to himself.", "Un seigneur ne s'écrit pas à lui-même."));
}

// Runs the test once for each locale. A further language needs more than a new value here:
// isFrench and expected know only two.
INSTANTIATE_TEST_SUITE_P(Locales, SandboxLanguage, testing::Values("en", "fr"));

}  // namespace
}  // namespace sandbox
