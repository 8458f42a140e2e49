#pragma once

#include <string>
#include <string_view>

/// The encoding of the keys and values in a URL's query.
class UrlEncodeUtil {
public:
    /// "a b&c" becomes "a+b%26c".
    static std::string UrlEncode(std::string_view text);
    /// After a "%", whatever is not a hexadecimal digit counts as 0, and so does a digit that is missing.
    static std::string UrlDecode(std::string_view text);
};
