#pragma once

#include <string>
#include <string_view>

/// Whether a path that came with a download profile or inside an archive stays in the folder that it is written to:
/// relative, with "/" between non-empty parts, and no part that is "." or "..". A directory entry may end with "/".
bool isContainedAssetPath(std::string_view path, bool mayEndWithSlash = false);

/// The folder part of a path ("a/b/c.png" gives "a/b"), empty when there is none.
std::string parentFolderOf(std::string_view path);

/// Creates a folder and those above it. True when it exists afterwards.
bool recursiveCreateDirectories(const std::string& path);
