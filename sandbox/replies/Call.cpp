/*
 * Turns the members of a request into checked values, and refuses the request with a thrown
 * Refusal when one is unfit. The typed readers hand their verdict to one helper, which names the
 * bad member, and the city and the place are built on those readers. Looking up the city can
 * change which one is current, so it is more than a read.
 */
#include "sandbox/replies/Call.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "sandbox/game/Cities.h"

namespace sandbox {
namespace {

void requireMember(bool isGood, const char* key) {
    if (!isGood) throw Refusal(Code::BadRequest, fmt::format("The request has no valid \"{}\".", key));
}

}  // namespace

Player& Call::player() const {
    Player* found = realm.find(session.uid);
    require(found, Code::NotLoggedIn, "Log in first.");
    return *found;
}

City& Call::city() const {
    Player& own = player();
    return request.isMember("cityId") ? makeCurrent(own, number("cityId")) : own.city;
}

int Call::number(const char* key, int least, int most) const {
    // A missing member reads as null here, which fails the type test.
    const Json::Value& value = request[key];
    requireMember(value.isInt() && value.asInt() >= least && value.asInt() <= most, key);
    return value.asInt();
}

std::int64_t Call::number64(const char* key, std::int64_t least, std::int64_t most) const {
    const Json::Value& value = request[key];
    requireMember(value.isInt64() && value.asInt64() >= least && value.asInt64() <= most, key);
    return value.asInt64();
}

std::string Call::text(const char* key) const {
    requireMember(request[key].isString(), key);
    return request[key].asString();
}

double Call::real(const char* key) const {
    const Json::Value& value = request[key];
    requireMember(value.isNumeric() && std::isfinite(value.asDouble()), key);
    return value.asDouble();
}

std::vector<int> Call::numbers(const char* key) const {
    std::vector<int> all;
    std::istringstream list(text(key));
    // An empty text gives an empty list, while "3,,5" is refused at its empty item.
    for (std::string item; std::getline(list, item, ',');) {
        requireMember(std::from_chars(item.data(), item.data() + item.size(), all.emplace_back()).ec == std::errc(),
                      key);
    }
    return all;
}

std::string Call::name(const char* key, int longest) const {
    const std::string typed = text(key);
    // In UTF-8 the bytes 10xxxxxx continue a character, so "é" counts once for its two bytes.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    require(typed.find_first_not_of(' ') != std::string::npos, Code::BadName, "Please fill in every name.");
    require(std::none_of(typed.begin(), typed.end(), isControl), Code::BadName, "That name cannot be written down.");
    require(std::count_if(typed.begin(), typed.end(), startsCharacter) <= longest, Code::BadName,
            fmt::format("\"{}\" is too long; {} letters are the most.", typed, longest));
    return typed;
}

int Call::place() const {
    // Inner 1, x 2 and y 3 make 123.
    return number("inner", 0, 1) * 100 + number("x", 0, 9) * 10 + number("y", 0, 9);
}

Json::Value acknowledge(Call&) {
    return object();
}

}  // namespace sandbox
