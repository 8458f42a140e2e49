#include "tour/OpenClose.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameController.h"
#include "app/events/LogicMessageController.h"
#include "engine/scene/Director.h"
#include "net/NetMessageController.h"

namespace tour {
namespace {

constexpr int kBackKeysToClose = 6;
constexpr double kSecondsToClose = 0.6;
/// Long enough for the toasts and for whatever a closed dialog still animates.
constexpr double kSecondsToSettle = 4;
/// Nothing is looked at meanwhile, so the time goes in a few long frames: a round costs its frames, not its time.
constexpr int kFramesToClose = 3;
constexpr int kFramesToSettle = 8;

/// The city lives on meanwhile, with walkers and smoke that come and go, and news that adds a badge; a leak grows with
/// every round, past what the city's life alone may add in a few.
constexpr double kLeakPerRound = 0.5;
constexpr double kCityLife = 6;
/// In a long run the city changes more at once (a training ends and its soldiers walk out), but only now and then: a
/// leak grows in both halves of the run, and such a change in one.
constexpr int kRoundsToHalve = 24;

struct Count {
    const char* name;
    std::size_t Census::*field;
};
constexpr Count kCounts[] = {
    {"nodes", &Census::nodes},
    {"textures", &Census::textures},
    {"touch receivers", &Census::touchReceivers},
    {"event listeners", &Census::eventListeners},
    {"reply listeners", &Census::replyListeners},
    {"timers", &Census::timers},
};

int dialogCount() {
    return ViewController::getInstance().getDialogCount();
}

/// As a player does it: back keys, and only then by force.
void closeAll(GameDriver& game) {
    for (int key = 0; key < kBackKeysToClose && dialogCount() > 0; ++key) {
        const int open = dialogCount();
        game.back();
        game.sleep(kSecondsToClose, kFramesToClose);
        // A screen that refuses the key, as the tutorial does, refuses the next ones too, while the city lives on.
        if (dialogCount() >= open) break;
    }
    if (dialogCount() > 0) ViewController::getInstance().removeAllDialogs();
    game.sleep(kSecondsToSettle, kFramesToSettle);
}

}  // namespace

Census Census::take() {
    engine::Director& director = engine::Director::get();
    director.textures().removeUnused();
    return {
        .nodes = engine::Node::liveCount(),
        .textures = director.textures().count(),
        .touchReceivers = director.touches().receiverCount(),
        .eventListeners = LogicMessageController::getInstance().delegateCount(),
        .replyListeners = GameController::getInstance().messages().listenerCount(),
        .timers = director.scheduler().runningCount(),
    };
}

OpenCloseResult openAndClose(GameDriver& game, const Stop& stop, int rounds, bool launchEachRound) {
    OpenCloseResult result;
    open(game, stop);
    result.isDialog = dialogCount() > 0;
    closeAll(game);
    if (!result.isDialog) return result;

    const bool halved = rounds >= kRoundsToHalve;
    const int firstHalf = halved ? rounds / 2 : rounds;
    result.before = Census::take();
    Census middle = result.before;
    // A screen whose way there launches the game has been launched once; the rounds watch that one game.
    game.keepPlayingOnLaunch(!launchEachRound);
    for (int round = 0; round < rounds; ++round) {
        if (round == firstHalf) middle = Census::take();
        open(game, stop);
        if (dialogCount() == 0) {
            game.keepPlayingOnLaunch(false);
            game.fail(fmt::format("Round {} opened no dialog", round + 1));
        }
        closeAll(game);
    }
    game.keepPlayingOnLaunch(false);
    result.after = Census::take();
    if (!halved) middle = result.before;
    const auto grew = [](const Census& from, const Census& to, const Count& count, int over) {
        const auto growth = static_cast<double>(to.*count.field) - static_cast<double>(from.*count.field);
        return growth >= std::max(kLeakPerRound * over, kCityLife);
    };
    for (const Count& count : kCounts) {
        const bool leaked = halved ? grew(result.before, middle, count, firstHalf) &&
                                         grew(middle, result.after, count, rounds - firstHalf)
                                   : grew(result.before, result.after, count, rounds);
        if (leaked) {
            result.leaks.push_back(fmt::format("{} grew from {} to {} in {} rounds", count.name,
                                               result.before.*count.field, result.after.*count.field, rounds));
        }
    }
    return result;
}

}  // namespace tour
