/*
 * Formats in the manner of printf, but lets the type of each argument decide how it is read, so a
 * directive that does not match its argument still prints something. `formatArguments` walks the
 * format, `parseDirective` splits off one directive at a time, and `print` picks number or text
 * output. What is no directive, or has no argument, stays in the result as it was written, except
 * that "%%" becomes "%".
 */
#include "util/CheckedFormat.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "util/StringUtil.h"

namespace {

using detail::FormatArgument;

// Caps widths and precisions, so that "%99999d" pads to 300 and a format cannot ask for a huge
// result.
constexpr int kLargestWidth = 300;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerConversions = "diuxX";
constexpr std::string_view kRealConversions = "feg";

bool isOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

/// "%[position$][flags][width][.precision][size]conversion"
struct Directive {
    int position = 0;  // From 1; 0 takes the next argument.
    std::string_view flags;
    int width = 0;
    std::optional<int> precision;
    char conversion = 0;
    std::string_view rest;  // What follows in the format.
};

std::string_view takeRun(std::string_view& text, std::string_view characters) {
    // If the whole text matches, `find_first_not_of` gives npos and `substr` takes all of it.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

int takeNumber(std::string_view& text) {
    return std::min(StringUtil::toInt(takeRun(text, kDigits)), kLargestWidth);
}

/// `text` begins after the "%". The blank flag is unknown on purpose: "10% damage" is prose.
std::optional<Directive> parseDirective(std::string_view text) {
    Directive directive;
    std::string_view afterNumber = text;
    // Reads ahead on a copy, as a number is a position only before a "$". In "2$d" the 2 is the
    // position; in "05d" nothing is consumed here, and the text is read again as flag 0 and width
    // 5.
    if (const int position = takeNumber(afterNumber); position > 0 && afterNumber.starts_with('$')) {
        directive.position = position;
        text = afterNumber.substr(1);
    }
    directive.flags = takeRun(text, "-+#0");
    directive.width = takeNumber(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        directive.precision = takeNumber(text);
    }
    // Size letters are dropped, since the argument's own type settles the size.
    takeRun(text, "hlz");
    if (text.empty() || !isOneOf(text.front(), "diuxXfegcs")) return std::nullopt;
    directive.conversion = text.front();
    directive.rest = text.substr(1);
    return directive;
}

template <class Number>
std::string printNumber(const Directive& directive, Number number) {
    std::string format = fmt::format("%{}", directive.flags);
    if (directive.width > 0) format += std::to_string(directive.width);
    if (directive.precision) format += fmt::format(".{}", *directive.precision);
    // Integers arrive as 64 bits and need "ll": "%05d" with 42 is rebuilt as "%05lld" and gives
    // 00042. A double takes no size.
    if (std::is_integral_v<Number>) format += "ll";
    return fmt::sprintf(format + directive.conversion, number);
}

std::string printText(const Directive& directive, std::string_view text) {
    if (directive.conversion == 's' && directive.precision) {
        const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
        // The precision counts bytes, and the cut moves back to the start of a UTF-8 character: 4
        // bytes of "aéé" would split the second "é", so 3 are kept.
        auto length = static_cast<std::size_t>(*directive.precision);
        while (length > 0 && length < text.size() && isContinuation(text[length])) --length;
        text = text.substr(0, length);
    }
    // The width counts characters, not bytes, so that accented text lines up. Of the flags only
    // "-" matters here; 0 does not pad text with zeros.
    const std::string padding(std::max(directive.width - StringUtil::countUTF8(text), 0), ' ');
    return isOneOf('-', directive.flags) ? std::string(text) + padding : padding + std::string(text);
}

std::string print(const Directive& directive, const FormatArgument& argument) {
    const bool wantsReal = isOneOf(directive.conversion, kRealConversions);
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        if (wantsReal) return printNumber(directive, static_cast<double>(*integer));
        if (isOneOf(directive.conversion, kIntegerConversions)) return printNumber(directive, *integer);
        // Only 1 to 127 is a single byte character in UTF-8: 65 prints "A", while 0 or 200 prints
        // its digits.
        const bool isCharacter = directive.conversion == 'c' && *integer > 0 && *integer < 0x80;
        return printText(directive,
                         isCharacter ? std::string(1, static_cast<char>(*integer)) : std::to_string(*integer));
    }
    if (const auto* real = std::get_if<double>(&argument)) {
        // A real number under an integer or text conversion keeps its fraction: "%d" with 2.5
        // prints 2.5.
        return wantsReal ? printNumber(directive, *real) : printText(directive, fmt::format("{:g}", *real));
    }
    return printText(directive, std::get<std::string_view>(argument));
}

}  // namespace

std::string detail::formatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    std::size_t next = 0;
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const auto directive = parseDirective(format);
        // A failed parse takes the index past the end and so into the literal branch. A position
        // does not move `next`: in "%2$s %s" the second directive takes the first argument.
        const std::size_t index = !directive            ? arguments.size()
                                  : directive->position ? directive->position - 1
                                                        : next++;
        if (index < arguments.size()) {
            // Printed arguments go straight to the result and are not scanned, so a "%" inside one
            // is harmless to the walk.
            result += print(*directive, arguments[index]);
            format = directive->rest;
        } else {
            result += '%';
            // Skips the second sign of "%%", which would otherwise be read as the start of a
            // directive.
            if (format.starts_with('%')) format.remove_prefix(1);
        }
    }
    return result += format;
}
