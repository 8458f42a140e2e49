#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <json/json.h>

namespace json {

/// A JSON object whose values are all numbers, texts, booleans or null, read where it stands in its text and without
/// building a tree: many pushes are of this shape. `read` takes only the plainest form of such a text, in which every
/// value reads exactly as `parse` (Parse.h) would read it; on anything else (nesting, escapes, comments, odd numbers,
/// more members than it holds) it declines, and the text is for `parse` to judge. The text must outlive the object.
class ScalarObject {
public:
    static constexpr std::size_t kMaxMembers = 64;

    /// Left unset until read, so that an object costs nothing to make.
    struct Member {
        const char* keyBegin;
        std::uint32_t keySize;
        Json::ValueType type;
        /// A text's characters, as they stand between its quotes.
        const char* textBegin;
        std::uint32_t textSize;
        union {
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double real;
            bool boolean;
        };

        std::string_view key() const { return {keyBegin, keySize}; }
        std::string_view text() const { return {textBegin, textSize}; }
    };

    /// False, with the object unspecified, where the text is not an object of this plain form.
    bool read(std::string_view text);

    /// The last member under `key`, as a parsed object keeps the last of two alike; nullptr when it is absent.
    const Member* find(std::string_view key) const;
    /// The member's value as `parse` makes it.
    static Json::Value valueOf(const Member& member);
    /// The whole object, as `parse` makes it from the same text.
    Json::Value tree() const;

private:
    Member members_[kMaxMembers];
    std::size_t count_ = 0;
};

}  // namespace json
