/*
 * Scans a flat JSON object in one forward pass and records each member as pointers into the
 * caller's text plus a decoded scalar. Cursor holds the position and the grammar; read drives it
 * and fills the member array from the front, giving up at the first thing outside the plain form.
 * find and tree then look at the first count_ entries, which mean something only after read has
 * returned true. valueOf turns one entry into a Json::Value, and tree does so for the whole array.
 */
#include "util/json/ScalarObject.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace json {
namespace {

/// The characters of the text that one `read` walks through.
struct Cursor {
    const char* at;
    const char* end;

    bool atEnd() const { return at == end; }
    bool sees(char c) const { return at != end && *at == c; }
    bool seesDigit() const { return at != end && *at >= '0' && *at <= '9'; }

    void skipSpaces() {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
    }
    bool take(char c) {
        if (!sees(c)) return false;
        ++at;
        return true;
    }
    void skipDigits() {
        while (seesDigit()) ++at;
    }
    // Leaves the position alone on failure, so the next word can be tried. What follows the word
    // is not looked at: "trueish" passes here as true, and read then declines because neither a
    // comma nor a brace follows.
    bool takeWord(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0) {
            return false;
        }
        at += word.size();
        return true;
    }

    /// A quoted text without escapes or control characters; the opening quote is taken.
    bool takeText(const char*& begin, std::uint32_t& size) {
        begin = at;
        for (; at != end; ++at) {
            // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as below 0x20.
            const auto c = static_cast<unsigned char>(*at);
            if (c == '"') {
                size = static_cast<std::uint32_t>(at - begin);
                ++at;
                return true;
            }
            if (c == '\\' || c < 0x20) return false;
        }
        return false;
    }

    /// A number in the strict form of JSON, with a whole number that fits 64 bits and a fraction that is a normal
    /// double, each typed as the parser types it.
    bool takeNumber(ScalarObject::Member& member) {
        const char* begin = at;
        const bool negative = take('-');
        if (!seesDigit()) return false;
        // A leading zero stands alone: of "07" only the 0 is taken, and the 7 left over makes read
        // decline.
        if (!take('0')) skipDigits();
        const char* digitsEnd = at;
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!seesDigit()) return false;
            skipDigits();
        }
        if (sees('e') || sees('E')) {
            whole = false;
            ++at;
            if (!take('+')) take('-');
            if (!seesDigit()) return false;
            skipDigits();
        }
        if (whole) return wholeNumber(begin + (negative ? 1 : 0), digitsEnd, negative, member);
        double real = 0;
        // from_chars knows no locale and takes the minus sign itself. It must stop exactly where
        // the scan did; a number out of range, such as 1e999, comes back as an error.
        const auto [stop, error] = std::from_chars(begin, at, real);
        if (error != std::errc{} || stop != at || !std::isfinite(real)) return false;
        // Declines subnormals such as 1e-310, while a plain 0.0 passes.
        if (real != 0 && std::fabs(real) < DBL_MIN) return false;
        member.type = Json::realValue;
        member.real = real;
        return true;
    }

    static bool wholeNumber(const char* digits, const char* digitsEnd, bool negative, ScalarObject::Member& member) {
        constexpr std::uint64_t kLowestMagnitude = std::uint64_t{1} << 63;
        const std::uint64_t limit = negative ? kLowestMagnitude : std::numeric_limits<std::uint64_t>::max();
        std::uint64_t value = 0;
        for (const char* digit = digits; digit != digitsEnd; ++digit) {
            const auto next = static_cast<std::uint64_t>(*digit - '0');
            // Tested before multiplying, so nothing wraps. For a negative number the limit is
            // 9223372036854775808: with value at 922337203685477580, a last digit 8 gives a bound
            // of 922337203685477580 and passes, while a 9 gives 922337203685477579 and is refused.
            if (value > (limit - next) / 10) return false;
            value = value * 10 + next;
        }
        if (negative) {
            member.type = Json::intValue;
            // A magnitude of 2^63 has no positive int64_t to negate, so the minimum is named
            // directly.
            member.integer = value == kLowestMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                       : -static_cast<std::int64_t>(value);
        } else if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            member.type = Json::intValue;
            member.integer = static_cast<std::int64_t>(value);
        } else {
            member.type = Json::uintValue;
            member.unsignedInteger = value;
        }
        return true;
    }

    bool takeValue(ScalarObject::Member& member) {
        if (take('"')) {
            member.type = Json::stringValue;
            return takeText(member.textBegin, member.textSize);
        }
        for (const bool truth : {true, false}) {
            if (takeWord(truth ? "true" : "false")) {
                member.type = Json::booleanValue;
                member.boolean = truth;
                return true;
            }
        }
        if (takeWord("null")) {
            member.type = Json::nullValue;
            return true;
        }
        return takeNumber(member);
    }
};

}  // namespace

bool ScalarObject::read(std::string_view text) {
    count_ = 0;
    // Member sizes are 32 bits wide; within this limit no key or text can be longer than its size
    // field can say.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    Cursor cursor{text.data(), text.data() + text.size()};
    cursor.skipSpaces();
    if (!cursor.take('{')) return false;
    cursor.skipSpaces();
    if (!cursor.take('}')) {
        for (;;) {
            // Checked before a member is started, so an object of exactly 64 members still passes
            // and the 65th declines.
            if (count_ == kMaxMembers) return false;
            // Counted before it is filled: after a failure the last entry may be half set, which
            // is why a declined object must not be searched.
            Member& member = members_[count_++];
            // A comma leads back to here, where a quote must follow, so {"a":1,} is declined.
            if (!cursor.take('"') || !cursor.takeText(member.keyBegin, member.keySize)) return false;
            cursor.skipSpaces();
            if (!cursor.take(':')) return false;
            cursor.skipSpaces();
            if (!cursor.takeValue(member)) return false;
            cursor.skipSpaces();
            if (cursor.take('}')) break;
            if (!cursor.take(',')) return false;
            cursor.skipSpaces();
        }
    }
    cursor.skipSpaces();
    // Anything but white space after the closing brace declines the text.
    return cursor.atEnd();
}

const ScalarObject::Member* ScalarObject::find(std::string_view key) const {
    // Walks backwards, so {"a":1,"a":2} finds 2. The test comes before the decrement, so the
    // unsigned index runs from count_ - 1 down to 0 and an empty object is never entered.
    for (std::size_t index = count_; index-- > 0;) {
        const Member& member = members_[index];
        if (member.keySize == key.size() && std::memcmp(member.keyBegin, key.data(), key.size()) == 0) return &member;
    }
    return nullptr;
}

Json::Value ScalarObject::valueOf(const Member& member) {
    switch (member.type) {
        case Json::intValue: return Json::Value(static_cast<Json::Int64>(member.integer));
        case Json::uintValue: return Json::Value(static_cast<Json::UInt64>(member.unsignedInteger));
        case Json::realValue: return Json::Value(member.real);
        case Json::booleanValue: return Json::Value(member.boolean);
        // The characters stand inside the larger text with no NUL after them, so the end must be
        // given.
        case Json::stringValue: return Json::Value(member.textBegin, member.textBegin + member.textSize);
        default: return Json::Value();
    }
}

Json::Value ScalarObject::tree() const {
    Json::Value object(Json::objectValue);
    // Goes in the order of the text, so a repeated key overwrites the earlier value and agrees
    // with find.
    for (std::size_t index = 0; index < count_; ++index) {
        const Member& member = members_[index];
        *object.demand(member.keyBegin, member.keyBegin + member.keySize) = valueOf(member);
    }
    return object;
}

}  // namespace json
