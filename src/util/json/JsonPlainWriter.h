#pragma once

#include <string>

#include <json/json.h>

/// Writes JSON exactly as the game server expects it: no white space, members in byte order, UTF-8 left unescaped.
class JsonPlainWriter {
public:
    static std::string write(const Json::Value& value);
};
