/*
 * Converts between numbers, lists, maps and text, and handles UTF-8, XML entities and e-mail
 * addresses. Lists and maps travel as comma-separated text: `getConcatString` writes what the
 * split methods read back through `split` and `fromPiece`. Nothing escapes a comma, so strings
 * stored this way must not contain one. The number parsers share `skipToNumber` and give 0 for
 * text without a number.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

namespace {

constexpr char kSeparator = ',';

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Empty pieces between commas count, but one after a last comma does not: "a,,b" gives
        // three pieces and "a," gives one. The pieces are views, valid only as long as the
        // caller's text.
        const auto length = std::min(text.find(kSeparator), text.size());
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

template <class List>
std::string joined(const List& list) {
    return fmt::format("{}", fmt::join(list, std::string_view(&kSeparator, 1)));
}

template <class T>
T fromPiece(std::string_view piece) {
    if constexpr (std::is_same_v<T, int>) {
        return StringUtil::toInt(piece);
    } else {
        return T(piece);
    }
}

/// Takes off what `from_chars` does not accept in front of a number.
std::string_view skipToNumber(std::string_view text) {
    // For text of blanks only the search gives `npos`, and the `min` then removes everything.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+5" becomes "5", but "+-5" keeps its plus, so that it fails to parse instead of being read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// The length in bytes that a lead byte announces, or 0 for a byte that begins no character.
std::size_t announcedLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte < 0x80) return 1;
    // These are continuation bytes, which only occur inside a character.
    if (byte < 0xC0) return 0;
    if (byte < 0xE0) return 2;
    if (byte < 0xF0) return 3;
    if (byte < 0xF8) return 4;
    if (byte < 0xFC) return 5;
    return byte < 0xFE ? 6 : 0;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string StringUtil::intToString(std::int64_t value) {
    return std::to_string(value);
}

std::string StringUtil::formatIntWithComma(std::int64_t value) {
    std::string text = intToString(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 becomes "1234,567", then
    // "1,234,567". Stopping at `firstDigit` prevents "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string StringUtil::floatToString(float value, int decimals) {
    return fmt::format("{:.{}f}", static_cast<double>(value), decimals < 0 ? 2 : decimals);
}

std::string StringUtil::floatToStringTrim0(float value, int decimals) {
    std::string text = floatToString(value, decimals);
    // Without a decimal point the zeros belong to the number, and trimming would turn "100" into
    // "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string StringUtil::intToFormatString(std::int64_t value, int decimals) {
    struct Unit {
        std::int64_t size;
        char letter;
    };
    constexpr std::array<Unit, 3> kUnits{{{1'000'000'000, 'g'}, {1'000'000, 'm'}, {1'000, 'k'}}};

    // Taking off almost half of the last digit makes the later rounding act nearly like cutting:
    // 1960 with one decimal is 1.96 - 0.049 = 1.911, shown as "1.9k" and not "2.0k".
    float almostHalfADigit = 0.49f;
    for (int i = 0; i < decimals; ++i) almostHalfADigit /= 10.0f;
    for (const Unit& unit : kUnits) {
        // Units run from large to small, so the first that fits is the largest. Negative values
        // fit none and are printed in full.
        if (value < unit.size) continue;
        const float scaled = static_cast<float>(value) / static_cast<float>(unit.size);
        return floatToString(scaled - almostHalfADigit, std::max(decimals, 0)) + unit.letter;
    }
    return intToString(value);
}

int StringUtil::toInt(std::string_view text) {
    text = skipToNumber(text);
    int value = 0;
    // Too large a number stops at the nearest end of an int. `front` is valid here, because empty
    // text gives a different error. Trailing text is ignored: "12abc" is 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return value;
}

double StringUtil::toDouble(std::string_view text) {
    text = skipToNumber(text);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int StringUtil::countUTF8(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size() && text[at] != '\0'; ++count) {
        // A stray byte counts as one character, and the step of at least 1 keeps the loop from
        // standing still.
        at += std::max<std::size_t>(announcedLength(text[at]), 1);
    }
    return count;
}

std::string StringUtil::utf8_substr(std::string_view text, std::size_t start, std::size_t count) {
    constexpr std::size_t kLongestCharacter = 4;
    std::string result;
    for (std::size_t at = 0, index = 0; at < text.size(); ++index) {
        const std::size_t length = announcedLength(text[at]);
        // One such byte anywhere empties the whole result, even behind the wanted part, since the
        // loop runs to the end of the text.
        if (length == 0 || length > kLongestCharacter) return {};
        // Written as a difference because `start + count` could overflow with a huge `count`; the
        // first test keeps the difference from wrapping.
        if (index >= start && index - start < count) result += text.substr(at, length);
        at += length;
    }
    return result;
}

void StringUtil::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends too.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void StringUtil::trim(std::string& text) {
    constexpr std::string_view kBlanks = " \n\r\t";
    // In text of blanks only, `npos + 1` wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
}

std::string StringUtil::xmlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string StringUtil::xmlUnescape(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[]{
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        // Decoded text is not read again, so "&amp;lt;" becomes "&lt;" and not "<". Unknown
        // entities stay as they are.
        const auto entity =
            std::ranges::find_if(kEntities, [&](const auto& e) { return text.substr(at).starts_with(e.first); });
        if (entity != std::end(kEntities)) {
            plain += entity->second;
            at += entity->first.size();
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

bool StringUtil::isValidEmailChar(char c) {
    return isLetterOrDigit(c) || c == '_' || c == '-' || c == '@' || c == '.';
}

bool StringUtil::isValidEmail(std::string_view text) {
    constexpr std::size_t kShortest = 5;
    constexpr int kMostDomainDots = 3;
    if (text.size() < kShortest || !isLetterOrDigit(text.front()) || text.back() == '.') return false;
    if (!std::all_of(text.begin(), text.end(), isValidEmailChar)) return false;
    if (std::count(text.begin(), text.end(), '@') != 1) return false;
    const auto at = text.find('@');
    const std::string_view domain = text.substr(at + 1);
    const auto dots = std::count(domain.begin(), domain.end(), '.');
    // The order of the checks keeps the accesses in range: the first character is no "@", so `at -
    // 1` exists, and a dot proves that the domain is not empty.
    return dots >= 1 && dots <= kMostDomainDots && text[at - 1] != '.' && domain.front() != '.';
}

std::string StringUtil::getConcatString(const std::vector<int>& list) {
    return joined(list);
}

std::string StringUtil::getConcatString(const std::vector<std::string>& list) {
    return joined(list);
}

template <class Key, class Value>
std::string StringUtil::getConcatString(const std::map<Key, Value>& map) {
    // The number of pairs comes first: {1: 2, 3: 4} becomes "2,1,2,3,4".
    std::string text = std::to_string(map.size());
    for (const auto& [key, value] : map) text += fmt::format("{0}{1}{0}{2}", kSeparator, key, value);
    return text;
}

std::vector<int> StringUtil::splitStringToIntList(std::string_view text) {
    std::vector<int> numbers;
    // An empty piece becomes 0, so the later numbers keep their places.
    for (const std::string_view piece : split(text)) numbers.push_back(toInt(piece));
    return numbers;
}

std::vector<std::string> StringUtil::splitStringToStringList(std::string_view text) {
    const auto pieces = split(text);
    return {pieces.begin(), pieces.end()};
}

template <class Key, class Value>
std::map<Key, Value> StringUtil::splitStringToHashmap(std::string_view text) {
    std::map<Key, Value> map;
    const auto pieces = split(text);
    int promised = pieces.empty() ? 0 : toInt(pieces.front());
    // Stops at the promised count or the last whole pair, whichever comes first: "3,1,2,9" gives
    // only {1: 2}. Of equal keys the first wins.
    for (std::size_t at = 1; promised > 0 && at + 1 < pieces.size(); at += 2, --promised) {
        map.emplace(fromPiece<Key>(pieces[at]), fromPiece<Value>(pieces[at + 1]));
    }
    return map;
}

// The template bodies are in this source file, so each map type that callers use needs its
// instantiation here, or linking fails.
template std::string StringUtil::getConcatString(const IntMap&);
template std::string StringUtil::getConcatString(const std::map<int, std::string>&);
template std::string StringUtil::getConcatString(const std::map<std::string, std::string>&);
template IntMap StringUtil::splitStringToHashmap(std::string_view);
template std::map<int, std::string> StringUtil::splitStringToHashmap(std::string_view);
template std::map<std::string, std::string> StringUtil::splitStringToHashmap(std::string_view);
