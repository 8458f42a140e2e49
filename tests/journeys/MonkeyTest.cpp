// A monkey plays the developed city: taps, drags and back keys at random, all over the screen, while the server
// refuses, delays and drops at random. Every so often it must find its way back to the bare city with back keys and
// close buttons alone.
//
// The run is set by the environment: MONKEY_ACTIONS (300 by default) and MONKEY_SEED. The same seed plays the same
// game, so a run that fails can be played again.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameController.h"
#include "engine/base/Random.h"
#include "features/city/scene/SceneBaseCity.h"
#include "shell/desktop/views/ShellViews.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/scene/GameScene.h"

namespace {

using engine::Vec2;

constexpr int kDefaultActions = 300;
constexpr std::uint64_t kDefaultSeed = 20'261'228;
constexpr int kActionsBetweenReturns = 40;
constexpr int kStepsToReturn = 30;
constexpr std::size_t kActionsRemembered = 80;
constexpr Vec2 kScreen{720, 1280};
/// Names of the buttons that close what they are on, in the order that they are tried.
constexpr const char* kCloseButtons[] = {"btn_close", "btn_back", "btn_cancel", "btn_no", "btn_retry"};
/// Codes of refusals that mean nothing in particular to the client.
constexpr int kRefusals[] = {1, 2, 1001, 9999};
constexpr std::string_view kLogins = "User.login";
constexpr std::string_view kRelogin = "User.doLogin";
/// Leaving the game is no fault of the game.
constexpr std::string_view kQuitButton = "btn_quit";

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// Chances out of a hundred of each kind of action.
enum class Action { Tap, TapWidget, Drag, Back, Wait, Refuse, Delay, DropAtNext, DropAll };
struct Weight {
    Action action;
    int chance;
};
constexpr Weight kWeights[] = {
    {Action::Tap, 30},   {Action::TapWidget, 30}, {Action::Drag, 10},      {Action::Back, 10},   {Action::Wait, 8},
    {Action::Refuse, 6}, {Action::Delay, 3},      {Action::DropAtNext, 2}, {Action::DropAll, 1},
};

Action pickAction() {
    int roll = engine::randomInt(1, 100);
    for (const Weight& weight : kWeights) {
        if ((roll -= weight.chance) <= 0) return weight.action;
    }
    return Action::Wait;
}

Vec2 anywhere() {
    return {engine::randomFloat(0, kScreen.x), engine::randomFloat(0, kScreen.y)};
}

bool isQuitButton(const engine::Widget* widget) {
    return widget && widget->name() == kQuitButton;
}

/// What keeps the screen from being the bare city, for a failure's message.
std::string whatIsInTheWay() {
    auto& view = ViewController::getInstance();
    const GameScene* scene = view.getRunningScene();
    const GlobalMaskLayer* mask = scene ? scene->globalMask() : nullptr;
    std::string said = SceneBaseCity::running() ? "the city scene" : "another scene";
    if (const BaseDialog* top = view.getTopDialog()) {
        said += fmt::format(", {} dialog(s) under {}", view.getDialogCount(), typeid(*top).name());
    }
    if (GuideManager::getInstance().isGuideState()) said += ", the tutorial";
    if (GameController::getInstance().getNetState() != NetState::Connected) said += ", no connection";
    if (mask && mask->isNetworkDialogShown()) said += ", the lost connection";
    if (mask && mask->isConnectingShown()) said += ", connecting";
    if (mask && mask->isRequestingShown()) said += ", waiting for a reply";
    return said;
}

bool isBareCity() {
    auto& view = ViewController::getInstance();
    const GameScene* scene = view.getRunningScene();
    const GlobalMaskLayer* mask = scene ? scene->globalMask() : nullptr;
    const Screen shown;
    return SceneBaseCity::running() && GameController::getInstance().getNetState() == NetState::Connected &&
           view.getDialogCount() == 0 && !GuideManager::getInstance().isGuideState() &&
           !(mask && (mask->isNetworkDialogShown() || mask->isConnectingShown() || mask->isRequestingShown())) &&
           !ShellViews::get().editBox() && shown.findAll(kQuitButton).empty();
}

class MonkeyTest : public CityJourneyTest {
protected:
    void play(int actions) {
        for (int done = 1; done <= actions; ++done) {
            act();
            if (done % kActionsBetweenReturns == 0 || done == actions) returnToTheCity(done);
        }
    }

    /// What the monkey did last, for a failure's message.
    std::string lastActions() const {
        std::string said;
        for (const std::string& action : log_) said += "\n  " + action;
        return said;
    }

    std::uint64_t seed = kDefaultSeed;
    int returns = 0;
    int mishaps = 0;
    std::vector<std::string> findings;

private:
    void act() {
        learnPairs();
        switch (pickAction()) {
            case Action::Tap: return tapAt(anywhere());
            case Action::TapWidget: return tapWidget();
            case Action::Drag: {
                const Vec2 from = anywhere();
                const Vec2 to = anywhere();
                note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
                return game.drag(from, to, engine::randomFloat(0.05f, 0.6f));
            }
            case Action::Back: note("back"); return game.back();
            case Action::Wait: {
                const float seconds = engine::randomFloat(0.1f, 3);
                note(fmt::format("wait {:.1f} s", seconds));
                return game.sleep(seconds);
            }
            case Action::Refuse:
                return mishap("refuse", [&](const std::string& pair) {
                    // Refused to log in again, the city stays as it is, logged out: that is no way to go on playing.
                    if (pair.starts_with(kLogins) || pair == kRelogin) return false;
                    game.sandbox().failNext(
                        pair, kRefusals[engine::randomInt(0, static_cast<int>(std::size(kRefusals)) - 1)]);
                    return true;
                });
            case Action::Delay:
                return mishap("delay", [&](const std::string& pair) {
                    game.sandbox().delayNext(pair, std::chrono::milliseconds(engine::randomInt(200, 8000)));
                    return true;
                });
            case Action::DropAtNext:
                return mishap("drop at", [&](const std::string& pair) {
                    game.sandbox().dropAtNext(pair);
                    return true;
                });
            case Action::DropAll:
                ++mishaps;
                note("drop the connections");
                return game.sandbox().dropConnections();
        }
    }

    void tapAt(Vec2 point) {
        if (isQuitButton(Screen().widgetAt(point))) return;
        note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
        game.tap(point);
    }

    /// A tap in the middle of something shown, which reaches more than a tap anywhere.
    void tapWidget() {
        const Screen screen;
        std::vector<const Screen::Item*> shown;
        for (const Screen::Item& item : screen.items()) {
            const bool quits = !item.steps.empty() && item.steps.back().name == kQuitButton;
            if (item.visibleArea.width > 0 && item.visibleArea.height > 0 && !quits) shown.push_back(&item);
        }
        if (shown.empty()) return tapAt(anywhere());
        const Screen::Item& item = *shown[engine::randomInt(0, static_cast<int>(shown.size()) - 1)];
        note("tap " + item.path());
        tapAt(item.visibleArea.center());
    }

    template <class Arrange>
    void mishap(const char* what, Arrange arrange) {
        if (pairs_.empty()) return;
        auto pair = pairs_.begin();
        std::advance(pair, engine::randomInt(0, static_cast<int>(pairs_.size()) - 1));
        if (!arrange(*pair)) return;
        ++mishaps;
        note(fmt::format("{} the next {}", what, *pair));
    }

    /// The pairs of the requests that the client has made so far, to choose mishaps from.
    void learnPairs() {
        for (const Json::Value& request : game.sandbox().requests()) {
            pairs_.insert(request["type"].asString() + '.' + request["action"].asString());
        }
        game.sandbox().clearRequests();
    }

    /// Back keys and close buttons, and time for what is under way, until only the city is left. A screen that they
    /// cannot leave is noted, and a restart goes on from there.
    void returnToTheCity(int done) {
        ++returns;
        for (int step = 0; step < kStepsToReturn; ++step) {
            game.sleep(1);
            if (isBareCity()) return;
            if (tapCloseButton()) continue;
            game.back();
        }
        findings.push_back(
            fmt::format("After {} actions, back keys and close buttons do not lead back to the city "
                        "from {}; the last actions were:{}\n{}",
                        done, whatIsInTheWay(), lastActions(), Screen().describe()));
        log_.clear();
        game.launchAndLogIn();
        // A launch seeds the random source afresh, which would play an earlier game again.
        engine::seedRandom(seed + static_cast<std::uint64_t>(done));
    }

    bool tapCloseButton() {
        const Screen screen;
        for (const char* name : kCloseButtons) {
            for (const Screen::Item* item : screen.findAll(name)) {
                if (item->visibleArea.width <= 0 || item->visibleArea.height <= 0) continue;
                note(fmt::format("return: tap {}", item->path()));
                try {
                    game.tap(*item->node);
                    return true;
                } catch (const DriverError& error) {
                    // Whatever stops a player's finger, the first line says.
                    const std::string why = error.what();
                    note("  " + why.substr(0, why.find('\n')));
                }
            }
        }
        note("return: back");
        return false;
    }

    void note(std::string action) {
        log_.push_back(std::move(action));
        if (log_.size() > kActionsRemembered) log_.pop_front();
    }

    std::set<std::string> pairs_;
    std::deque<std::string> log_;
};

TEST_F(MonkeyTest, PlaysAtRandomAndAlwaysFindsTheWayBackToTheCity) {
    const int actions = fromEnvironment("MONKEY_ACTIONS", kDefaultActions);
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    engine::seedRandom(seed);
    const auto start = std::chrono::steady_clock::now();

    play(actions);

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("actions", actions);
    std::printf(
        "The monkey played %d actions from seed %llu in %.1f s: %d mishaps of the server, %d returns, %zu "
        "screens that it could not leave\n",
        actions, static_cast<unsigned long long>(seed), seconds, mishaps, returns, findings.size());
    for (const std::string& finding : findings) ADD_FAILURE() << finding;
}

}  // namespace
