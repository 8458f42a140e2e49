#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class BuildingKind;
enum class ResourceType;
enum class StartTroopOrder;
enum class TileKind;
enum class TroopState;

/// Counts by id, such as soldiers by kind. In messages it is the text "count,key,value,key,value...".
using IntMap = std::map<int, int>;

/// Printing numbers, cutting UTF-8, the comma-separated lists and maps that travel inside messages, and the localised
/// names of small codes.
class StringUtil {
public:
    static std::string intToString(std::int64_t value);
    /// "-1,234,567"
    static std::string formatIntWithComma(std::int64_t value);
    /// A negative number of decimals means two.
    static std::string floatToString(float value, int decimals = 2);
    /// As `floatToString`, without the zeros and the point that end the fraction.
    static std::string floatToStringTrim0(float value, int decimals = 2);
    /// "999", "1.9k", "1.5m", "2.0g": rounded down, so that a player never seems to have more than they do.
    static std::string intToFormatString(std::int64_t value, int decimals);

    /// The number that `text` begins with, after blanks and a sign; 0 when there is none. Saturates.
    static int toInt(std::string_view text);
    static double toDouble(std::string_view text);

    static int countUTF8(std::string_view text);
    /// `count` characters from character `start` on. Empty when the text is not UTF-8.
    static std::string utf8_substr(std::string_view text, std::size_t start, std::size_t count);
    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
    static void trim(std::string& text);
    /// Makes any text safe inside markup.
    static std::string xmlEscape(std::string_view text);
    /// The text that `xmlEscape` was given: its five entities back as characters, anything else as it stands.
    static std::string xmlUnescape(std::string_view text);
    static bool isValidEmailChar(char c);
    static bool isValidEmail(std::string_view text);

    /// "3,17,5"
    static std::string getConcatString(const std::vector<int>& list);
    static std::string getConcatString(const std::vector<std::string>& list);
    /// "count,key,value,key,value...". Keys and values are int and int, int and string, or string and string.
    template <class Key, class Value>
    static std::string getConcatString(const std::map<Key, Value>& map);

    /// An empty piece counts (as 0), except after a comma at the very end.
    static std::vector<int> splitStringToIntList(std::string_view text);
    static std::vector<std::string> splitStringToStringList(std::string_view text);
    /// Reads complete pairs only, whatever the count promises. A repeated key keeps its first value.
    template <class Key = int, class Value = int>
    static std::map<Key, Value> splitStringToHashmap(std::string_view text);

    // Localised names; main thread only. An unknown code gives the word for "unknown", unless said otherwise.
    /// Empty for an unknown type.
    static std::string getResourceTypeString(ResourceType type);
    static std::string getBuildingNameString(BuildingKind kind);
    static std::string getBattleReplayTypeString(int type);
    static std::string getRankTypeString(int type);
    static std::string getHeroStateString(int state);
    static std::string getTileStateString(int state);
    static std::string getTileTypeString(TileKind type);
    /// The number of an unknown order.
    static std::string getTroopTaskString(StartTroopOrder order);
    /// The number of an unknown state.
    static std::string getTroopStateString(TroopState state);
    static std::string getDefenceTypeString(int did);
    static std::string getSoldierTypeString(int sid);
};
