/// Passports and password hashes.
#pragma once

#include <string>

namespace sandbox {

/// 32 hexadecimal digits that cannot be guessed.
std::string randomToken();

/// A salt and the hash made with it, in one text.
std::string hashPassword(const std::string& password);
bool matchesPassword(const std::string& stored, const std::string& password);

}  // namespace sandbox
