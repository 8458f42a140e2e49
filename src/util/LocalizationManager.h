#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "util/Singleton.h"

enum class LanguageZoneType {
    SimplifiedChinese,
    TraditionalChinese,
    English,
    Russian,
    Arabic,
    Portuguese,
    Spanish,
    French,
    German,
    Turkish,
    Japanese,
    Korean,
    Italian,
};

/// Every text that players read, by key, in the chosen language with English filling its gaps. A look-up never fails:
/// a miss gives the key with a "???" marker and is reported as a missing thing.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// The language for a device's language and country codes, in either case.
    static LanguageZoneType getDeviceLanguageZoneType(std::string_view language, std::string_view country);
    /// The language stored or sent as `code`; English for any other text.
    static LanguageZoneType getLangZoneType(std::string_view code);
    static LanguageZoneType convertIntToLocale(int number);
    static std::string getLocaleString(LanguageZoneType zone);
    static std::string getLocalizationFileFolder(LanguageZoneType zone);

    /// Reads the list of keys that the game uses.
    void init();
    /// Replaces all texts by those of the current locale. False when no language has a table.
    bool load();
    /// Whether the language's own table has a text for every key that the game uses, so that choosing it shows no
    /// other language's words.
    bool hasWholeTable(LanguageZoneType zone) const;
    void clearData();

    void setLocale(LanguageZoneType zone) { locale_ = zone; }
    LanguageZoneType getLocale() const { return locale_; }
    std::string getCurrentLocaleString() const { return getLocaleString(locale_); }

    bool hasString(std::string_view key) const { return strings_.contains(std::string(key)); }
    std::string getString(std::string_view key) const;
    std::string getString(std::string_view key, int index) const;
    /// Null without such an array. Valid until the next `load`.
    const std::vector<std::string>* getStringArray(std::string_view key) const;
    /// A text of the server's vocabulary, or the key itself.
    std::string getNetString(std::string_view key) const;
    /// The text of `key` with "<0>", "<1>" ... replaced by the arguments. A placeholder without an argument stays.
    std::string formatString(std::string_view key, std::span<const std::string> arguments) const;

private:
    /// Adds the texts of `keys` from a table and returns the keys that it lacks.
    std::vector<std::string> addLocalData(const std::vector<std::string>& keys, std::string_view table);
    void loadNetData(std::string_view table);

    LanguageZoneType locale_ = LanguageZoneType::SimplifiedChinese;
    std::vector<std::string> allKeys_;
    std::unordered_map<std::string, std::string> strings_;
    std::unordered_map<std::string, std::vector<std::string>> arrays_;
    std::unordered_map<std::string, std::string> netStrings_;
};

/// The text of a key, with its numbered placeholders filled: `tr("city_level_of", level, maxLevel)`.
template <class... Args>
std::string tr(std::string_view key, const Args&... arguments) {
    const std::vector<std::string> texts{fmt::to_string(arguments)...};
    return LocalizationManager::getInstance().formatString(key, texts);
}

/// One element of a key's text array.
inline std::string trAt(std::string_view key, int index) {
    return LocalizationManager::getInstance().getString(key, index);
}

/// The text for a number from the server, in an array whose first element stands for `first`; the word for "unknown"
/// when the array has none.
std::string trAtOrUnknown(std::string_view key, int number, int first = 0);
