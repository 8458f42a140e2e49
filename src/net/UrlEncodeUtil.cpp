#include "net/UrlEncodeUtil.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr int kHexBase = 16;

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

int hexDigitAt(std::string_view text, std::size_t index) {
    int digit = 0;
    if (index < text.size()) std::from_chars(text.data() + index, text.data() + index + 1, digit, kHexBase);
    return digit;
}

}  // namespace

std::string UrlEncodeUtil::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string UrlEncodeUtil::UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            decoded += static_cast<char>(hexDigitAt(text, i + 1) * kHexBase + hexDigitAt(text, i + 2));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}
