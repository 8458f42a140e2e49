#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game/Screen.h"

/// The tour's check of what a player reads: numbers with separators and one name for each thing.
namespace tour {

/// Words that the game no longer uses, and what it says in their place (assets/glossary.txt, and glossary.<code>.txt
/// for another language, which the content tool reads too). A retired word in lower case counts in any case, one with a
/// capital letter only as it stands, and either only as a whole word.
class Glossary {
public:
    struct Entry {
        std::string retired;
        std::string instead;
        bool anyCase = true;
    };
    struct Found {
        /// As the text writes it.
        std::string word;
        const Entry* entry;
    };

    /// Lines "retired = in its place"; blank lines and those that begin with "#" are skipped.
    static Glossary parse(std::string_view text);
    /// The game's own, for its texts in a language ("en", "fr").
    static const Glossary& game(std::string_view language = "en");

    std::optional<Found> find(std::string_view text) const;

private:
    std::vector<Entry> entries_;
};

/// What a text shows wrongly: a run of five or more digits, which the number formatter would have separated, and a
/// retired word. Markup is not read.
std::vector<std::string> faultsOfText(std::string_view text, const Glossary& glossary);

/// The same for every text on screen, but in the places that show a number or a word in a form that the server or the
/// rules of the game fix; Wording.cpp lists them.
std::vector<std::string> wordingFaults(const Screen& screen, const Glossary& glossary = Glossary::game());

}  // namespace tour
