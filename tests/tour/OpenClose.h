#pragma once

#include <string>
#include <vector>

#include "tour/Tour.h"

/// Opens and closes a screen of the tour again and again, and finds what each round leaves behind.
namespace tour {

/// What the game holds at one moment, of the things that a screen makes and should let go of.
struct Census {
    std::size_t nodes = 0;
    /// Those in use: the cache drops the others first.
    std::size_t textures = 0;
    std::size_t touchReceivers = 0;
    std::size_t eventListeners = 0;
    std::size_t replyListeners = 0;
    std::size_t timers = 0;

    static Census take();
};

struct OpenCloseResult {
    /// False when the stop opens no dialog, so that there is nothing to close.
    bool isDialog = false;
    Census before;
    Census after;
    /// What grew by about a round's worth or more.
    std::vector<std::string> leaks;
};

/// Opens the stop and closes it with back keys `rounds` times, after a first round that fills the caches. A way there
/// that launches the game does so in the first round only, unless `launchEachRound` (for a stop that alters the
/// sandbox under the running game, which only a launch shows it).
OpenCloseResult openAndClose(GameDriver& game, const Stop& stop, int rounds, bool launchEachRound = false);

}  // namespace tour
