/*
 * Turns text keys into the words that players read, from JSON tables kept in one folder per
 * language. `init` must run before `load`, because `load` stores only the local texts whose keys
 * are on the list that `init` read. `load` picks a folder, empties the three maps and fills them
 * from local.json, then from the English table for keys still lacking, then from net.json. The
 * look-ups read only these maps, so a new locale changes no text until `load` runs again.
 */
#include "util/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "util/json/Convert.h"
#include "util/json/Parse.h"

namespace {

using Zone = LanguageZoneType;

// The order must match that of `LanguageZoneType`, since an index here is cast straight to a zone:
// "en" at index 2 is `Zone::English`.
constexpr std::array<std::string_view, 13> kCodes{"zh_cn", "zh_tw", "en", "ru", "ar", "pt", "es",
                                                  "fr",    "de",    "tr", "ja", "ko", "it"};

engine::Files& files() {
    return engine::Director::get().files();
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values, which a plain char above 0x7F can have,
    // hence the cast to unsigned.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string localTablePath(Zone zone) {
    return LocalizationManager::getLocalizationFileFolder(zone) + "local.json";
}

std::optional<Zone> firstZoneWithTable(Zone wanted) {
    // The order is the preference: the wanted language, then English, then the rest. The repeated
    // zones do no harm, as the search stops at the first table found.
    std::vector<Zone> zones{wanted, Zone::English};
    for (size_t i = 0; i < kCodes.size(); ++i) zones.push_back(static_cast<Zone>(i));
    const auto found = std::ranges::find_if(zones, [](Zone zone) { return files().exists(localTablePath(zone)); });
    return found == zones.end() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> textsOf(const Json::Value& array) {
    std::vector<std::string> texts;
    // An element that is no string becomes an empty text instead of being skipped, so that later
    // elements keep their index.
    for (const auto& element : json::elements(array)) texts.push_back(element.isString() ? element.asString() : "");
    return texts;
}

/// The number of the placeholder "<0>", "<1>" ... that begins at `at`, if one does. An argument is never searched for
/// placeholders itself, so that a name that players chose cannot take another argument's place.
std::optional<size_t> placeholderAt(std::string_view text, size_t at) {
    if (text[at] != '<') return std::nullopt;
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(at + 1, close - at - 1);
    size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // `from_chars` would read "01" as 1, so leading zeros are refused here: "<0>" and "<10>" are
    // placeholders, "<01>" and "<>" are not.
    const bool canonical = !digits.empty() && (digits.size() == 1 || digits.front() != '0');
    return error == std::errc() && end == digits.data() + digits.size() && canonical ? std::optional(index)
                                                                                     : std::nullopt;
}

std::string miss(std::string_view key, std::string_view reason = "Key Not Found") {
    engine::reportMissing("text", key);
    return fmt::format("{}???{}", key, reason);
}

}  // namespace

Zone LocalizationManager::getDeviceLanguageZoneType(std::string_view language, std::string_view country) {
    // The country matters for Chinese only: "ZH" with "HK" gives Traditional Chinese, and "zh"
    // with an unlisted country gives Simplified.
    if (lowerCase(language) != "zh") return getLangZoneType(lowerCase(language));
    const std::string region = lowerCase(country);
    return region == "tw" || region == "hk" || region == "sg" ? Zone::TraditionalChinese : Zone::SimplifiedChinese;
}

Zone LocalizationManager::getLangZoneType(std::string_view code) {
    // An unknown code is "found" at index 13, one past the last, which `convertIntToLocale` turns
    // into English. The match is exact, so codes must be in lower case.
    return convertIntToLocale(static_cast<int>(std::ranges::find(kCodes, code) - kCodes.begin()));
}

Zone LocalizationManager::convertIntToLocale(int number) {
    return number >= 0 && number < std::ssize(kCodes) ? static_cast<Zone>(number) : Zone::English;
}

std::string LocalizationManager::getLocaleString(Zone zone) {
    // The detour through `convertIntToLocale` keeps a zone outside the enum from indexing past the
    // end of `kCodes`.
    return std::string(kCodes[static_cast<size_t>(convertIntToLocale(static_cast<int>(zone)))]);
}

std::string LocalizationManager::getLocalizationFileFolder(Zone zone) {
    const std::string code = getLocaleString(zone);
    // English is the one language whose folder name differs from its code.
    return fmt::format("Strings/{}/", code == "en" ? "en_us" : code);
}

void LocalizationManager::init() {
    allKeys_ = textsOf(json::member(files().readJson("Strings/allkeys.json").value_or(Json::Value()), "allKeys"));
}

bool LocalizationManager::load() {
    const auto zone = firstZoneWithTable(locale_);
    const auto table = zone ? files().read(localTablePath(*zone)) : std::nullopt;
    // Leaving before `clearData` keeps the texts already loaded when no table can be read.
    if (!table) return false;

    // `addLocalData` uses `emplace`, which never overwrites, so without this the former language's
    // words would survive.
    clearData();
    const auto lacking = addLocalData(allKeys_, *table);
    // Only the keys that the first table lacked are looked up in English, so English never
    // displaces a translation.
    if (!lacking.empty()) addLocalData(lacking, files().read(localTablePath(Zone::English)).value_or(""));

    // The folder is that of the table found, which may be another language than `locale_`. There
    // is no English pass for these texts.
    const std::string netPath = getLocalizationFileFolder(*zone) + "net.json";
    if (files().exists(netPath)) loadNetData(files().read(netPath).value_or(""));
    return true;
}

bool LocalizationManager::hasWholeTable(Zone zone) const {
    // A language without a table is no missing file: it is one that the game does not offer.
    if (!files().exists(localTablePath(zone))) return false;
    // Reads the file itself and not the loaded maps, so any language can be asked about while
    // another is in use.
    const auto table = files().read(localTablePath(zone));
    if (!table) return false;
    const Json::Value object = json::parse(*table).value_or(Json::Value());
    return object.isObject() && std::ranges::all_of(allKeys_, [&](const std::string& key) {
               const Json::Value* value = json::find(object, key);
               return value && (value->isString() || value->isArray());
           });
}

std::vector<std::string> LocalizationManager::addLocalData(const std::vector<std::string>& keys,
                                                           std::string_view table) {
    const Json::Value object = json::parse(table).value_or(Json::Value());
    std::vector<std::string> lacking;
    for (const auto& key : keys) {
        const Json::Value* value = json::find(object, key);
        if (!value) {
            lacking.push_back(key);
        } else if (value->isString()) {
            strings_.emplace(key, value->asString());
        } else if (value->isArray()) {
            arrays_.emplace(key, textsOf(*value));
        }
    }
    return lacking;
}

void LocalizationManager::loadNetData(std::string_view table) {
    const auto object = json::parse(table);
    // Text that is not a JSON object adds nothing, and `getNetString` then answers with the keys
    // themselves.
    if (!object || !object->isObject()) return;
    for (auto member = object->begin(); member != object->end(); ++member) {
        if (member->isString()) netStrings_.emplace(member.name(), member->asString());
    }
}

void LocalizationManager::clearData() {
    strings_.clear();
    arrays_.clear();
    netStrings_.clear();
}

std::string LocalizationManager::getString(std::string_view key) const {
    const auto found = strings_.find(std::string(key));
    return found != strings_.end() ? found->second : miss(key);
}

std::string LocalizationManager::getString(std::string_view key, int index) const {
    const auto* texts = getStringArray(key);
    if (!texts) return miss(key);
    return index >= 0 && index < std::ssize(*texts) ? (*texts)[index] : miss(key, "Index Out Of Bounds");
}

const std::vector<std::string>* LocalizationManager::getStringArray(std::string_view key) const {
    const auto found = arrays_.find(std::string(key));
    // The pointer leads into the map itself, so `clearData` ends its life too.
    return found != arrays_.end() ? &found->second : nullptr;
}

std::string LocalizationManager::getNetString(std::string_view key) const {
    const auto found = netStrings_.find(std::string(key));
    return found != netStrings_.end() ? found->second : std::string(key);
}

std::string LocalizationManager::formatString(std::string_view key, std::span<const std::string> arguments) const {
    const std::string text = getString(key);
    std::string filled;
    // One pass over the template: "<0>/<1>" with "3" and "10" gives "3/10". With one argument it
    // gives "3/<1>", as the unmatched placeholder is copied character by character.
    for (size_t at = 0; at < text.size();) {
        const auto index = placeholderAt(text, at);
        if (index && *index < arguments.size()) {
            filled += arguments[*index];
            at = text.find('>', at) + 1;
        } else {
            filled += text[at++];
        }
    }
    return filled;
}

std::string trAtOrUnknown(std::string_view key, int number, int first) {
    const auto* texts = LocalizationManager::getInstance().getStringArray(key);
    // `first` shifts the index: number 3 with `first` 1 reads element 2.
    if (!texts || number < first || number - first >= std::ssize(*texts)) return tr("common_text_unknown");
    return (*texts)[number - first];
}
