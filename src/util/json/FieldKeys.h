#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace json::detail {

/// The member names in the text of a VT_FIELDS list, found at compile time: the last word of each argument, so that
/// `json::as<std::int64_t>(endtime)` is named "endtime". Commas inside parentheses belong to their argument.
class Keys {
public:
    /// More members than a list may hold, or a longer text, stop the build here.
    static constexpr std::size_t kMaxFields = 48;
    static constexpr std::size_t kMaxListLength = UINT16_MAX;

    constexpr explicit Keys(const char* list) : list_(list) {
        int depth = 0;
        std::size_t index = 0;
        for (std::size_t at = 0; list[at] != '\0'; ++at) {
            if (at >= kMaxListLength) throw "a VT_FIELDS list is too long";
            const char c = list[at];
            depth += (c == '(') - (c == ')');
            if (c == ',' && depth == 0 && ++index == kMaxFields) throw "a VT_FIELDS list has too many members";
            if (!isWordCharacter(c)) continue;
            if (at == 0 || !isWordCharacter(list[at - 1])) words_[index] = {static_cast<std::uint16_t>(at), 0};
            ++words_[index].length;
        }
    }

    std::string_view operator[](std::size_t index) const { return {list_ + words_[index].start, words_[index].length}; }

private:
    struct Word {
        std::uint16_t start = 0;
        std::uint16_t length = 0;
    };

    static constexpr bool isWordCharacter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }

    const char* list_;
    Word words_[kMaxFields]{};
};

}  // namespace json::detail
