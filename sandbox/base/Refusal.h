/// How a rule says no. The request is answered with the code and the text, and the player stays as before it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <json/json.h>

namespace sandbox {

/// The "ret" of an error reply. The client gives a meaning to those from 3021 on, and shows the text of the others.
enum class Code {
    NotServed = 1,
    BadRequest = 2,
    NotLoggedIn = 3,
    /// The state could not be written, so the request was not carried out.
    NotSaved = 4,
    NotFound = 101,
    NotAllowed = 102,
    NotEnoughResources = 103,
    NotEnoughGoods = 104,
    ConditionsNotMet = 105,
    QueueFull = 106,
    BadName = 107,
    NameTaken = 108,
    BadPurchase = 109,
    UnknownEmail = 3021,
    RedPacketTaken = 10051,
    RedPacketGone = 10052,
    WrongPassword = 3023,
    AlreadyBound = 3025,
    NotEnoughMoney = 900001,
    OnVacation = 900006,
};

struct Refusal : std::runtime_error {
    Refusal(Code why, const std::string& text, Json::Value more = {})
        : std::runtime_error(text), code(why), extra(std::move(more)) {}

    Code code;
    /// Further keys of the error reply.
    Json::Value extra;
};

inline void require(bool condition, Code code, const std::string& text) {
    if (!condition) throw Refusal(code, text);
}

/// The item whose `member` has this value, or null.
auto* findBy(auto&& items, auto member, const auto& value) {
    decltype(&*std::begin(items)) none = nullptr;
    for (auto& item : items) {
        if (item.*member == value) return &item;
    }
    return none;
}

/// As `findBy`, but refuses with "There is no such <what>."
auto& getBy(auto&& items, auto member, const auto& value, const char* what) {
    auto* item = findBy(items, member, value);
    if (!item) throw Refusal(Code::NotFound, std::string("There is no such ") + what + '.');
    return *item;
}

}  // namespace sandbox
