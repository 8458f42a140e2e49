#pragma once

#include <string>

/// What the server needs to reach a publisher account's Midas balance. It holds keys, so it is never logged.
struct MidasAccount {
    std::string openId;
    std::string openKey;
    std::string pf;
    std::string pfKey;
    std::string appID;
    std::string zoneId;
    int mType = 0;
};
