/// The language in which a connection is answered: the one that its login names. Every text that the sandbox makes is
/// written in English where it is made; a table of wordings (`tables/Wordings.h`) gives it in the other languages, and
/// each message is put into the connection's language as it leaves.
#pragma once

#include <string>
#include <string_view>

#include <json/json.h>

namespace sandbox {

enum class Language { English, French };

/// The language of a locale such as "fr", "fr_FR" or "fr-CA"; English for any other.
Language languageOf(std::string_view locale);

/// The text in the language. A text that the table does not know stays as it is, such as a name that a player typed.
/// A wording may hold holes, "{}", whose texts are put into the language too; a text with markup is put into the
/// language run by run between its tags, where the whole of it is no wording.
std::string translated(std::string_view text, Language language);

/// Every text of a message in the language, apart from its envelope ("type", "action").
void translate(Json::Value& message, Language language);

}  // namespace sandbox
