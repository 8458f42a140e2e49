/*
 * Checks the search for wording faults, meaning long numbers without separators and words the
 * glossary has retired. The first two tests pass plain strings to faultsOfText. The last runs a
 * game and checks the texts on its screen, before and after a faulty one is corrected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "support/game/GameDriver.h"
#include "tour/Wording.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Each line gives a retired word and its replacement. An entry in lower case also finds
// capitalised uses, whereas "Vip" finds only that spelling, so "vip" passes.
const tour::Glossary kGlossary = tour::Glossary::parse(R"(
# a comment
silver = gold
recruit hall = Hall of Heroes
Vip = VIP
)");

TEST(WordingTest, LongNumbersWithoutSeparatorsAndRetiredWordsAreFound) {
    struct Case {
        const char* text;
        std::vector<std::string> faults;
    };
    // Four digits pass, as in 1001 or a year, and five do not. Digits inside a markup tag are
    // ignored, and a retired word must stand alone, so neither "quicksilver" nor "silver-grey"
    // counts. Faults quote the word as the text spells it.
    const Case cases[] = {
        {"Iron x 1,000 and 18,330 food, Rank 1001, at 12:30:45 on 2026-12-30", {}},
        {"Iron x 10000", {"\"10000\" has no separators"}},
        {"<font color='#141414'>12,000</font>", {}},
        {"Silver x 500", {"\"Silver\" is a retired word: the game says \"gold\""}},
        {"Silverbrook, quicksilver, silver-grey", {}},
        {"Build a Recruit Hall first", {"\"Recruit Hall\" is a retired word: the game says \"Hall of Heroes\""}},
        {"Vip 3", {"\"Vip\" is a retired word: the game says \"VIP\""}},
        {"VIP 3, vip", {}},
        {"123456 silver", {"\"123456\" has no separators", "\"silver\" is a retired word: the game says \"gold\""}},
    };
    for (const Case& each : cases) EXPECT_EQ(tour::faultsOfText(each.text, kGlossary), each.faults) << each.text;
}

TEST(WordingTest, TheGamesGlossaryIsRead) {
    EXPECT_THAT(tour::faultsOfText("5 quests", tour::Glossary::game()), ElementsAre(HasSubstr("retired")));
    // Each language has its own glossary: the French one objects to "quêtes" but lets the English
    // "quests" pass.
    EXPECT_THAT(tour::faultsOfText("5 quêtes", tour::Glossary::game("fr")), ElementsAre(HasSubstr("tâches")));
    EXPECT_THAT(tour::faultsOfText("5 quests", tour::Glossary::game("fr")), IsEmpty());
}

TEST(WordingTest, AScreenIsCheckedTextByText) {
    GameDriver game;
    game.launchAndLogIn();
    showWarning(*ViewController::getInstance().getCurrentSubScene(), {.content = "You gain 25000 silver."});
    game.sleep(1);
    // Other texts on the screen may have faults under this glossary too, so only those that name
    // the warning dialog are kept.
    const auto faultsOfTheWarning = [] {
        std::vector<std::string> faults = tour::wordingFaults(Screen(), kGlossary);
        std::erase_if(faults,
                      [](const std::string& fault) { return fault.find("CommonWarningDialog") == std::string::npos; });
        return faults;
    };
    EXPECT_THAT(faultsOfTheWarning(),
                ElementsAre(HasSubstr("\"25000\" has no separators"), HasSubstr("\"silver\" is a retired word")));
    // Correcting the text in place must clear both faults, which shows that the screen is read
    // anew.
    game.find<engine::Label>("text=You gain 25000 silver.").setText("You gain 25,000 gold.");
    EXPECT_THAT(faultsOfTheWarning(), IsEmpty());
}

}  // namespace
