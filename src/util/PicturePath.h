#pragma once

#include <string>
#include <string_view>

/// Whether the content holds a picture at that path.
bool pictureExists(std::string_view path);

/// `path` when it exists, else `fallback`: for pictures named after ids, of which the server may know newer ones.
std::string pictureOr(std::string path, std::string_view fallback);
