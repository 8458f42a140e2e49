/// What a reply function is given, and the table in which a namespace lists its replies (docs/sandbox.md).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sandbox/Options.h"
#include "sandbox/base/Json.h"
#include "sandbox/base/Language.h"
#include "sandbox/base/Refusal.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"

namespace sandbox {

/// What the server knows of one connection.
struct Session {
    /// 0 until a login has named an account.
    int uid = 0;
    /// The server's HTTP service, as this client can reach it.
    std::string webUrl{};
    /// The language that the last login named, in which every message to this client is written.
    Language language = Language::English;
};

struct Call {
    const Json::Value& request;
    Session& session;
    Realm& realm;
    Switches& switches;
    Start start;
    Time now;

    /// The player who is logged in, brought up to `now`.
    Player& player() const;
    /// The city that "cityId" names, which becomes the current one; the current one when it names none. A request
    /// that names a city of another is refused.
    City& city() const;

    // Members of the request. One that is missing, of another type or out of range refuses it.
    int number(const char* key, int least = std::numeric_limits<int>::min(),
               int most = std::numeric_limits<int>::max()) const;
    /// The same for a number sent in 64 bits, such as a hero's id.
    std::int64_t number64(const char* key, std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                          std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;
    std::string text(const char* key) const;
    /// A finite number, whole or not.
    double real(const char* key) const;
    /// From a text such as "3,5,8".
    std::vector<int> numbers(const char* key) const;
    /// A name that a player has typed, of 1 to `longest` characters.
    std::string name(const char* key, int longest) const;
    /// The place that "inner", "x" and "y" name.
    int place() const;
};

/// Who may send a request.
enum class Access {
    Anyone,
    /// One who has logged in, even without a role or on vacation.
    Account,
    Lord,
    /// A lord whose "cityId" names one of his cities to look at or give up, which does not become the current one.
    LordOfAnyCity,
};

struct Reply {
    const char* action;
    /// Returns the body, or throws a Refusal.
    Json::Value (*make)(Call&);
    Access access = Access::Lord;
};

using Replies = std::vector<Reply>;

/// For a request that only informs the server.
Json::Value acknowledge(Call& call);

}  // namespace sandbox
