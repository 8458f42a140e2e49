#include "sandbox/base/Language.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

#include "sandbox/tables/Wordings.h"

namespace sandbox {
namespace {

/// A wording with holes: its English cut at each hole, and its French.
struct Pattern {
    std::vector<std::string> pieces;
    std::string french;
    std::size_t literalSize = 0;
};

/// A language's table, ready for looking up.
struct Table {
    std::unordered_map<std::string, std::string> whole;
    /// By the first letters of the English, up to `kKeySize` of them; those that open with a hole under "".
    std::unordered_map<std::string, std::vector<Pattern>> patterns;
};

constexpr std::size_t kKeySize = 3;
constexpr std::string_view kHole = "{}";

Pattern patternOf(const Wording& wording) {
    Pattern pattern{.french = wording.french};
    std::string_view rest = wording.english;
    for (std::size_t hole; (hole = rest.find(kHole)) != std::string_view::npos;
         rest.remove_prefix(hole + kHole.size())) {
        pattern.pieces.emplace_back(rest.substr(0, hole));
    }
    pattern.pieces.emplace_back(rest);
    for (const std::string& piece : pattern.pieces) pattern.literalSize += piece.size();
    return pattern;
}

Table tableOf(std::span<const Wording> wordings) {
    Table table;
    for (const Wording& wording : wordings) {
        if (std::string_view(wording.english).find(kHole) == std::string_view::npos) {
            table.whole.emplace(wording.english, wording.french);
            continue;
        }
        Pattern pattern = patternOf(wording);
        table.patterns[pattern.pieces.front().substr(0, kKeySize)].push_back(std::move(pattern));
    }
    // The most particular wording first, so that "{} joined the alliance." goes before "{}.".
    for (auto& [key, list] : table.patterns) {
        std::ranges::stable_sort(list,
                                 [](const Pattern& a, const Pattern& b) { return a.literalSize > b.literalSize; });
    }
    return table;
}

const Table& tableFor(Language language) {
    static const Table french = tableOf(frenchWordings());
    static const Table none;
    return language == Language::French ? french : none;
}

/// The texts in the holes, when the text is worded so.
std::optional<std::vector<std::string_view>> holesOf(const Pattern& pattern, std::string_view text) {
    const std::string& first = pattern.pieces.front();
    const std::string& last = pattern.pieces.back();
    if (text.size() < pattern.literalSize || !text.starts_with(first) || !text.ends_with(last)) return std::nullopt;
    std::vector<std::string_view> holes;
    std::size_t at = first.size();
    const std::size_t end = text.size() - last.size();
    for (std::size_t i = 1; i + 1 < pattern.pieces.size(); ++i) {
        // A hole holds something, so the next piece is looked for a character on.
        const std::size_t found = text.find(pattern.pieces[i], at + 1);
        if (found == std::string_view::npos || found + pattern.pieces[i].size() > end) return std::nullopt;
        holes.push_back(text.substr(at, found - at));
        at = found + pattern.pieces[i].size();
    }
    if (end <= at) return std::nullopt;
    holes.push_back(text.substr(at, end - at));
    return holes;
}

/// The French of a pattern with its holes filled: "{}" takes the next hole, "{N}" the Nth from 0.
std::string filled(const std::string& french, const std::vector<std::string>& holes) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < french.size(); ++i) {
        if (french[i] == '{') {
            const std::size_t close = french.find('}', i);
            if (close != std::string::npos) {
                const std::string_view inside = std::string_view(french).substr(i + 1, close - i - 1);
                const bool numbered = !inside.empty() && std::ranges::all_of(inside, [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c));
                });
                if (inside.empty() || numbered) {
                    const std::size_t index = numbered ? std::stoul(std::string(inside)) : next++;
                    if (index < holes.size()) result += holes[index];
                    i = close;
                    continue;
                }
            }
        }
        result += french[i];
    }
    return result;
}

bool hasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::optional<std::string> worded(std::string_view text, const Table& table, int depth);

std::string inLanguage(std::string_view text, const Table& table, int depth) {
    return worded(text, table, depth).value_or(std::string(text));
}

std::optional<std::string> byPattern(std::string_view text, const Table& table, int depth) {
    for (std::size_t size = std::min(kKeySize, text.size());; --size) {
        if (const auto found = table.patterns.find(std::string(text.substr(0, size))); found != table.patterns.end()) {
            for (const Pattern& pattern : found->second) {
                // A key shorter than kKeySize is a pattern's whole first piece.
                if (pattern.pieces.front().size() != size && size < kKeySize) continue;
                const auto holes = holesOf(pattern, text);
                if (!holes) continue;
                std::vector<std::string> words;
                for (std::string_view hole : *holes) words.push_back(inLanguage(hole, table, depth + 1));
                return filled(pattern.french, words);
            }
        }
        if (size == 0) return std::nullopt;
    }
}

/// The text run by run between its tags, and line by line; nullopt when it holds neither or no run is worded.
std::optional<std::string> byRuns(std::string_view text, const Table& table, int depth) {
    std::string result;
    bool changed = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t cut = text.find_first_of("<\n", at);
        if (cut == at) {
            const std::size_t close = text[at] == '<' ? text.find('>', at) : at;
            const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
            result += text.substr(at, end - at);
            at = end;
            continue;
        }
        const std::string_view run = text.substr(at, (cut == std::string_view::npos ? text.size() : cut) - at);
        if (run.size() == text.size()) return std::nullopt;
        // The spaces around a run stay outside it.
        const std::size_t first = run.find_first_not_of(' ');
        const std::size_t last = run.find_last_not_of(' ');
        if (first == std::string_view::npos) {
            result += run;
        } else {
            const auto word = worded(run.substr(first, last - first + 1), table, depth + 1);
            changed = changed || word.has_value();
            result += run.substr(0, first);
            result += word.value_or(std::string(run.substr(first, last - first + 1)));
            result += run.substr(last + 1);
        }
        at += run.size();
    }
    return changed ? std::optional(result) : std::nullopt;
}

std::optional<std::string> worded(std::string_view text, const Table& table, int depth) {
    constexpr int kDeepest = 8;
    if (depth > kDeepest || !hasLetters(text)) return std::nullopt;
    if (const auto found = table.whole.find(std::string(text)); found != table.whole.end()) return found->second;
    // A wording's hole never reaches across a tag or a line: such a text is worded run by run.
    if (text.find_first_of("<\n") != std::string_view::npos) return byRuns(text, table, depth);
    return byPattern(text, table, depth);
}

/// The members that name a message, not texts to read.
bool isEnvelope(std::string_view name) {
    return name == "type" || name == "action";
}

void translateValue(Json::Value& value, const Table& table) {
    if (value.isString()) {
        if (auto word = worded(value.asString(), table, 0)) value = std::move(*word);
    } else if (value.isArray()) {
        for (Json::Value& element : value) translateValue(element, table);
    } else if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            if (!isEnvelope(name)) translateValue(value[name], table);
        }
    }
}

}  // namespace

Language languageOf(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-"));
    return code == "fr" ? Language::French : Language::English;
}

std::string translated(std::string_view text, Language language) {
    return inLanguage(text, tableFor(language), 0);
}

void translate(Json::Value& message, Language language) {
    if (language == Language::English) return;
    translateValue(message, tableFor(language));
}

}  // namespace sandbox
