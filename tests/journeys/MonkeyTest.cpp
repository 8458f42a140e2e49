// A monkey plays the developed city: taps, drags and back keys at random, all over the screen, while the server
// refuses, delays and drops at random, and now and then it quits and launches the game again. Each of its rounds
// begins on the next screen of the tour, and ends when it has found its way back to the bare city with back keys and
// close buttons alone. Another monkey plays a new player through the tutorial, with stray touches and quits between.
//
// The run is set by the environment: MONKEY_ACTIONS (300 by default) and MONKEY_SEED. The same seed plays the same
// game, so a run that fails can be played again.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "app/GameController.h"
#include "app/settings/Settings.h"
#include "engine/base/Random.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/city/scene/SceneBaseCity.h"
#include "journeys/CityTouches.h"
#include "journeys/PlacesBeyondTheCity.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "shell/desktop/views/ShellViews.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/scene/GameScene.h"

namespace {

using engine::Vec2;

constexpr int kDefaultActions = 300;
constexpr std::uint64_t kDefaultSeed = 20'261'228;
/// How the journal notes a round's screen.
constexpr const char* kOpenNote = "open ";

/// Spreads the seeds of later launches, so that two seeds do not play the same game a launch apart.
constexpr std::uint64_t kSeedSpread = 0x9E37'79B9'7F4A'7C15;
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
/// The tour draws these overlays with no wait behind them, which nothing in play then ends: no round begins on them.
constexpr std::string_view kOverlaysWithoutAWait[] = {"common-busy", "common-connecting"};

/// The monkey's own choices, apart from the game's random numbers: what the game draws, and when, does not change
/// what the monkey does next.
std::mt19937_64 monkeyRandom;

int roll(int low, int high) {
    return std::uniform_int_distribution(low, std::max(low, high))(monkeyRandom);
}

float rollFloat(float low, float high) {
    return std::uniform_real_distribution(low, high)(monkeyRandom);
}

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// Chances out of a hundred of each kind of action.
enum class Action { Tap, TapWidget, Drag, Back, Wait, Refuse, Delay, DropAtNext, DropAll, Relaunch, Follow };
template <class Kind>
struct Weight {
    Kind action;
    int chance;
};
constexpr Weight<Action> kWeights[] = {
    {Action::Tap, 30},   {Action::TapWidget, 30}, {Action::Drag, 10},      {Action::Back, 10},   {Action::Wait, 7},
    {Action::Refuse, 6}, {Action::Delay, 3},      {Action::DropAtNext, 2}, {Action::DropAll, 1}, {Action::Relaunch, 1},
};
/// In the tutorial, most touches go where its arrow points, as a new player's do.
constexpr Weight<Action> kTutorialWeights[] = {
    {Action::Follow, 70}, {Action::Tap, 12}, {Action::Drag, 5},
    {Action::Back, 5},    {Action::Wait, 5}, {Action::Relaunch, 3},
};

template <std::size_t Kinds>
Action pickAction(const Weight<Action> (&weights)[Kinds]) {
    int left = roll(1, 100);
    for (const Weight<Action>& weight : weights) {
        if ((left -= weight.chance) <= 0) return weight.action;
    }
    return Action::Wait;
}

/// The tutorial's script must end within this many actions, and move on within the second figure: the longest wait
/// of its steps, for a house to rise, takes some 300 of them.
constexpr int kTutorialActions = 3000;
constexpr int kTutorialActionsWithoutProgress = 600;
/// The game time that a touch on the tutorial's mark is given to take effect.
constexpr double kSecondsAfterFollowing = 1;
/// The tutorial's signals of a touch on a place of the ground.
constexpr std::string_view kPlaceTriggers[] = {"touch_empey_slot", "touch_building_slot"};
/// The button of a failed login, and how long the monkey tries before that is a fault of the game.
constexpr std::string_view kTryAgain = "btn_retry";
constexpr double kSecondsToLogIn = 300;
constexpr std::string_view kNextButton = "GuideLayer/btn_next";
using journeys::kConfirmLord;

Vec2 anywhere() {
    return {rollFloat(0, kScreen.x), rollFloat(0, kScreen.y)};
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
    if (const GuideManager& guide = GuideManager::getInstance(); guide.isGuideState()) {
        said += fmt::format(", the tutorial's script {} at step {}.{}", static_cast<int>(guide.getGuideType()),
                            guide.getCurrentStep(), guide.getCurrentSubStep().id);
    }
    if (GameController::getInstance().getNetState() != NetState::Connected) said += ", no connection";
    if (mask && mask->isNetworkDialogShown()) said += ", the lost connection";
    if (mask && mask->isConnectingShown()) said += ", connecting";
    if (mask && mask->isRequestingShown()) said += ", waiting for a reply";
    return said;
}

bool isPastTheLogin() {
    const auto& view = ViewController::getInstance();
    return GameController::getInstance().isOnline() && view.getCurrentSubScene() &&
           !view.isInScene(SubSceneType::Logon) && !view.isInScene(SubSceneType::Loading);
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

GuideManager& guide() {
    return GuideManager::getInstance();
}

/// "step 3.2", or "no step" when the tutorial shows none.
std::string tutorialStep() {
    if (!guide().isGuideState()) return "no step";
    return fmt::format("step {}.{}", guide().getCurrentStep(), guide().getCurrentSubStep().id);
}

bool tutorialFinished() {
    return Settings::kTutorialFinished.get() && !guide().isGuideState();
}

/// What one action of either monkey does, and what it did last.
class MonkeyJourneyTest : public JourneyTest {
protected:
    // Its screens, or its launches, each start a game anew.
    static void SetUpTestSuite() { GameDriver::decodePicturesOnce(); }

    using JourneyTest::JourneyTest;

    /// Takes one action of the common kinds; false for the others, which the caller takes.
    bool act(Action action) {
        switch (action) {
            case Action::Tap: tapAt(anywhere()); return true;
            case Action::TapWidget: tapWidget(); return true;
            case Action::Drag: {
                const Vec2 from = anywhere();
                const Vec2 to = anywhere();
                note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
                game.drag(from, to, rollFloat(0.05f, 0.6f));
                return true;
            }
            case Action::Back:
                note("back");
                game.back();
                return true;
            case Action::Wait: {
                const float seconds = rollFloat(0.1f, 3);
                note(fmt::format("wait {:.1f} s", seconds));
                game.sleep(seconds);
                return true;
            }
            case Action::Relaunch: relaunch(); return true;
            default: return false;
        }
    }

    /// Quits at once, whatever is under way, and launches the game again, as a player does.
    void relaunch() {
        ++relaunches;
        note("quit and launch again");
        // A mishap that the server still holds for a login spoils it, and the player tries again.
        game.launch();
        game.waitUntil(
            "the login, tried again where it fails",
            [this] {
                if (game.isShown(kTryAgain)) game.tap(kTryAgain);
                return isPastTheLogin();
            },
            kSecondsToLogIn);
        game.sleep(1);
        reseed();
        afterLaunch();
    }

    /// What a monkey does with the game just launched again, before it plays on.
    virtual void afterLaunch() {}

    /// A launch, and the first entry to the city, seed the random source afresh, which would play an earlier game
    /// again.
    void reseed() { engine::seedRandom(seed ^ (kSeedSpread * static_cast<std::uint64_t>(++launches_))); }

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
        const Screen::Item& item = *shown[roll(0, static_cast<int>(shown.size()) - 1)];
        note("tap " + item.path());
        tapAt(item.visibleArea.center());
    }

    void note(std::string action) {
        // The frame and the game's clock at each action: the same seed must come to each at the same moment.
        journal.push_back(fmt::format("{} [frame {}, {} ms]", action, game.frames(),
                                      game.nowMillis() - GameDriver::kDefaultStartMillis));
        log_.push_back(std::move(action));
        if (log_.size() > kActionsRemembered) log_.pop_front();
    }

    /// What the monkey did last, for a failure's message.
    std::string lastActions() const {
        std::string said;
        for (const std::string& action : log_) said += "\n  " + action;
        return said;
    }

    void forgetActions() { log_.clear(); }

    /// For a second game from the same seed.
    void forgetPlay() {
        log_.clear();
        journal.clear();
        launches_ = 0;
        relaunches = 0;
    }

    /// Seeds both the monkey's choices and the game's random numbers.
    void seedAll() {
        monkeyRandom.seed(seed);
        engine::seedRandom(seed);
    }

    std::uint64_t seed = kDefaultSeed;
    int relaunches = 0;
    /// Every action since the start, to compare two games of one seed by.
    std::vector<std::string> journal;

private:
    std::deque<std::string> log_;
    int launches_ = 0;
};

class MonkeyTest : public MonkeyJourneyTest {
protected:
    explicit MonkeyTest(sandbox::Start start = sandbox::Start::Developed) : MonkeyJourneyTest(start) {
        // A request that a cut meets is the same in every run of a seed.
        game.answerAtFrameEnds(true);
    }

    void SetUp() override { game.launchAndLogIn(); }

    /// Rounds of actions, each from the next screen of the tour that opens from the city, in an order of the seed's.
    void play(int actions) {
        screens = tour::stopsFrom(tour::From::City);
        std::erase_if(screens, [](const tour::NamedStop& screen) {
            return std::ranges::find(kOverlaysWithoutAWait, screen.id) != std::end(kOverlaysWithoutAWait);
        });
        std::ranges::shuffle(screens, std::mt19937_64(seed));
        for (int done = 0; done < actions; ++done) {
            if (done % kActionsBetweenReturns == 0) openNextScreen();
            act();
            if ((done + 1) % kActionsBetweenReturns == 0 || done + 1 == actions) returnToTheCity(done + 1);
        }
    }

    /// What a game of `actions` from the seed did, from the developed city just entered.
    struct Played {
        std::vector<std::string> journal;
        std::set<std::string> screensOpened;
    };
    Played replay(int actions) {
        forgetPlay();
        returns = mishaps = loggedOut = 0;
        screensOpened.clear();
        screensUnopened.clear();
        deadEnds.clear();
        findings.clear();
        pairs_.clear();
        opensMore_.clear();
        nextScreen_ = 0;
        round_ = nullptr;
        seedAll();
        play(actions);
        return {journal, screensOpened};
    }

    int returns = 0;
    int mishaps = 0;
    int loggedOut = 0;
    std::set<std::string> screensOpened;
    std::set<std::string> screensUnopened;
    /// Screens that the way back fails from, freshly opened.
    std::set<std::string> deadEnds;
    std::vector<std::string> findings;
    std::vector<tour::NamedStop> screens;

protected:
    void act() {
        learnPairs();
        const Action action = pickAction(kWeights);
        if (MonkeyJourneyTest::act(action)) return;
        switch (action) {
            case Action::Refuse:
                return mishap("refuse", [&](const std::string& pair) {
                    // Refused to log in again, the city stays as it is, logged out: that is no way to go on playing.
                    if (pair.starts_with(kLogins) || pair == kRelogin) return false;
                    game.sandbox().failNext(pair, kRefusals[roll(0, static_cast<int>(std::size(kRefusals)) - 1)]);
                    return true;
                });
            case Action::Delay:
                return mishap("delay", [&](const std::string& pair) {
                    game.sandbox().delayNext(pair, std::chrono::milliseconds(roll(200, 8000)));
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
                return game.cutConnections();
            default: return;
        }
    }

    /// The screen's own way there, as the tour takes it. Play may have left the city where the way no longer leads,
    /// a building pulled down or a dialog in front; then the round begins where it stands.
    void openNextScreen() {
        if (screens.empty()) return;
        round_ = &screens[nextScreen_++ % screens.size()];
        note(kOpenNote + round_->id);
        try {
            openScreen(*round_);
            screensOpened.insert(round_->id);
        } catch (const DriverError& error) {
            const std::string why = error.what();
            note("  " + why.substr(0, why.find('\n')));
            screensUnopened.insert(round_->id);
        }
    }

    void openScreen(const tour::NamedStop& screen) {
        tour::open(game, *screen.stop);
        // The tour lays scripts of the tutorial over the developed city, where they have nothing to lead to and take
        // every touch by design; the tutorial's own monkey plays the tutorial.
        putTheTutorialAway();
    }

    /// A launch brings back the script that play has started, such as the second city's on entering it: it takes
    /// every touch but its own button by design, and the back key does nothing in it, as in the newcomer's script.
    void afterLaunch() override { putTheTutorialAway(); }

    void putTheTutorialAway() {
        if (!guide().isGuideState()) return;
        note("  put the tutorial's script away");
        if (guide().getGuideType() == GuideType::Newcomer) {
            guide().forceHideNewerGuide();
        } else {
            guide().triggerStepId(guide().maxStep() + 1);  // past its last step, which ends it
        }
    }

    template <class Arrange>
    void mishap(const char* what, Arrange arrange) {
        if (pairs_.empty()) return;
        auto pair = pairs_.begin();
        std::advance(pair, roll(0, static_cast<int>(pairs_.size()) - 1));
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
        if (canReturn()) return;
        if (loggedOutByItsRound()) {
            ++loggedOut;
            note("  the round's prompt logged the lord out, and the gate waits for a login: launched again");
            forgetActions();
            relaunch();
            return;
        }
        const std::string finding = fmt::format(
            "After {} actions, back keys and close buttons do not lead back to the city "
            "from {}, in a round that began on {}; the last actions were:{}\n{}",
            done, whatIsInTheWay(), round_ ? round_->id : "the city", lastActions(), Screen().describe());
        forgetActions();
        relaunch();
        if (round_ && isDeadEnd(*round_)) {
            deadEnds.insert(round_->id);
        } else {
            findings.push_back(finding);
        }
    }

    /// Close buttons, else back keys, and time for what is under way, until only the city is left. A button that only
    /// looks like a close (a header's "back" that writes a message) opens a dialog more: it is not tapped again.
    bool canReturn(const std::function<bool()>& atRest = isBareCity) {
        std::string tapped;
        int dialogsBefore = 0;
        for (int step = 0; step < kStepsToReturn; ++step) {
            game.sleep(1);
            if (atRest() || isBareCity()) return true;
            if (!tapped.empty() && dialogCount() > dialogsBefore) opensMore_.insert(tapped);
            dialogsBefore = dialogCount();
            tapped = tapCloseButton();
            if (!tapped.empty()) continue;
            note("return: back");
            game.back();
        }
        return false;
    }

    static int dialogCount() { return ViewController::getInstance().getDialogCount(); }

    /// A round that begins on the prompt to log out may end where a yes leads: at the gate, whose login dialog no back
    /// key and no close button leaves, by design.
    bool loggedOutByItsRound() const {
        return round_ && round_->id.find("logout") != std::string::npos &&
               ViewController::getInstance().isInScene(SubSceneType::Logon);
    }

    /// Some screens lead away from the city by design, as the loss of the last city does, or stand for a state that
    /// the tour makes, as a lost connection: the way back fails from them freshly opened too, and no play is to blame.
    /// The game is launched again after.
    bool isDeadEnd(const tour::NamedStop& screen) {
        note("does " + screen.id + " lead back to the city when freshly opened?");
        bool deadEnd = false;
        try {
            openScreen(screen);
            deadEnd = !canReturn();
        } catch (const DriverError&) {
        }
        if (deadEnd) relaunch();
        return deadEnd;
    }

    /// The path of the close button tapped, or none.
    std::string tapCloseButton() {
        const Screen screen;
        for (const char* name : kCloseButtons) {
            for (const Screen::Item* item : screen.findAll(name)) {
                if (item->visibleArea.width <= 0 || item->visibleArea.height <= 0) continue;
                const std::string path = item->path();
                if (opensMore_.contains(path)) continue;
                note(fmt::format("return: tap {}", path));
                try {
                    game.tap(*item->node);
                    return path;
                } catch (const DriverError& error) {
                    // Whatever stops a player's finger, the first line says.
                    const std::string why = error.what();
                    note("  " + why.substr(0, why.find('\n')));
                }
            }
        }
        return {};
    }

    std::set<std::string> pairs_;
    std::set<std::string> opensMore_;
    std::size_t nextScreen_ = 0;
    const tour::NamedStop* round_ = nullptr;
};

TEST_F(MonkeyTest, PlaysAtRandomFromEveryScreenAndAlwaysFindsTheWayBackToTheCity) {
    const int actions = fromEnvironment("MONKEY_ACTIONS", kDefaultActions);
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    seedAll();
    const auto start = std::chrono::steady_clock::now();

    play(actions);

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("actions", actions);
    std::printf(
        "The monkey played %d actions from seed %llu in %.1f s: %zu of the tour's %zu screens from the city opened "
        "(%zu did not open where play had left the game, %zu lead away from the city by design), %d mishaps of the "
        "server, %d relaunches, %d returns, %d logged out at their round's prompt, %zu screens that it could not "
        "leave\n",
        actions, static_cast<unsigned long long>(seed), seconds, screensOpened.size(), screens.size(),
        screensUnopened.size(), deadEnds.size(), mishaps, relaunches, returns, loggedOut, findings.size());
    for (const std::string& finding : findings) ADD_FAILURE() << finding;
}

TEST_F(MonkeyTest, AScreenWhoseWayPlayHasTakenAwayIsADriverErrorThatTheMonkeyPassesOver) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.parts.battle.battles.clear();
        player.parts.crossBattle.troops.clear();
    });
    int tried = 0;
    for (const tour::NamedStop& screen : tour::stopsFrom(tour::From::City)) {
        if (screen.id != "battle-replay" && screen.id != "crossbattle_troops-detail") continue;
        ++tried;
        EXPECT_THROW(tour::open(game, *screen.stop), DriverError) << screen.id;
    }
    EXPECT_EQ(tried, 2);
    const tour::Stop broken{.name = "broken", .open = [] { (void)std::vector<int>().at(0); }};
    EXPECT_THROW(tour::open(game, broken), DriverError);
}

/// Places beyond the developed city where play goes on for long: the monkey starts a round in each, freshly arrived,
/// and must find its way back to it at rest, or to the city.
struct Place {
    const journeys::PlaceBeyondTheCity& where;
    bool (*atRest)();
};

bool isOnGround(CitySceneType ground) {
    return SceneBaseCity::running() && routes::currentGround() == ground &&
           ViewController::getInstance().getDialogCount() == 0 && GameController::getInstance().isOnline();
}

const Place kPlaces[] = {
    {journeys::kWorldMap, [] { return isOnGround(CitySceneType::World); }},
    {journeys::kCrossServerBattle, [] { return isOnGround(CitySceneType::CrossBattle); }},
    {journeys::kLiveBattle,
     [] {
         const auto& view = ViewController::getInstance();
         return view.getDialogCount() == 1 && view.getDialog<BattleStrategyControlDialog>() != nullptr;
     }},
    {journeys::kNationalWar, [] { return isOnGround(CitySceneType::World); }},
};

TEST_F(MonkeyTest, PlaysAtRandomFromTheWorldMapTheCrossServerBattleALiveBattleAndTheNationalWar) {
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    seedAll();
    for (const Place& place : kPlaces) {
        // Each place from a fresh game, with no mishap of the last round still waiting for its request.
        game.sandbox().forgetMishaps();
        relaunch();
        note(fmt::format("arrive at {}", place.where.name));
        try {
            place.where.go(game);
            game.sleep(place.where.settleSeconds);
        } catch (const DriverError& error) {
            ADD_FAILURE() << "Cannot arrive at " << place.where.name << ": " << error.what();
            continue;
        }
        learnPairs();
        for (int done = 0; done < kActionsBetweenReturns; ++done) act();
        if (!canReturn(place.atRest)) {
            ADD_FAILURE() << fmt::format(
                "After a round from {}, back keys and close buttons do not lead back to it "
                "or to the city from {}; the last actions were:{}\n{}",
                place.where.name, whatIsInTheWay(), lastActions(), Screen().describe());
        }
        forgetActions();
    }
}

/// Rounds that the monkey plays in a new player's city.
constexpr int kNewCityRounds = 3;

/// A new player's city a moment after its founding, with the tutorial put away: the few buildings, the short lists
/// and the empty ones of a newcomer, whose screens the developed city never shows. (The tutorial itself takes every
/// touch by design, and has a monkey of its own.)
class NewCityMonkeyTest : public MonkeyTest {
protected:
    NewCityMonkeyTest() : MonkeyTest(sandbox::Start::New) {}

    void SetUp() override { journeys::foundTheCityWithoutTheTutorial(game); }
};

TEST_F(NewCityMonkeyTest, PlaysAtRandomInANewPlayersCityAndAlwaysFindsTheWayBackToIt) {
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    seedAll();
    ASSERT_TRUE(isBareCity()) << whatIsInTheWay();
    for (int round = 0; round < kNewCityRounds; ++round) {
        note(fmt::format("round {} in the new city", round + 1));
        learnPairs();
        for (int done = 0; done < kActionsBetweenReturns; ++done) act();
        returnToTheCity((round + 1) * kActionsBetweenReturns);
    }
    std::printf("The monkey played %d rounds in a new player's city from seed %llu: %d mishaps, %d relaunches\n",
                kNewCityRounds, static_cast<unsigned long long>(seed), mishaps, relaunches);
    for (const std::string& finding : findings) ADD_FAILURE() << finding;
}

/// Set in the second process of the replay: the file that its journal goes to.
constexpr const char* kReplayJournal = "MONKEY_REPLAY_JOURNAL";

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(MonkeyTest, ASeedPlaysTheSameGameAgain) {
    constexpr int kActions = 8 * kActionsBetweenReturns;
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    const Played played = replay(kActions);
    // The screens that the game opened, in its order, then its journal.
    std::vector<std::string> record;
    for (const std::string& line : played.journal) {
        if (!line.starts_with(kOpenNote)) continue;
        const std::string noted = line.substr(std::strlen(kOpenNote));
        const std::string id = noted.substr(0, noted.find(" ["));
        record.push_back(id + (played.screensOpened.contains(id) ? " opened" : " not opened"));
    }
    const std::size_t screensEnd = record.size();
    record.insert(record.end(), played.journal.begin(), played.journal.end());
    if (const char* file = std::getenv(kReplayJournal)) {
        std::ofstream out(file);
        out << screensEnd << '\n';
        for (const std::string& line : record) out << line << '\n';
        return;
    }

    // The same seed again, in a second run of this test: a game of its own from the start, as a second run would be.
    const std::filesystem::path file = testing::TempDir() + "valtorre-replay-" + std::to_string(::getpid());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string command =
        fmt::format("{}='{}' '{}' --gtest_filter={}.{} > /dev/null 2>&1", kReplayJournal, file.string(),
                    std::filesystem::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> again = readLines(file);
    std::filesystem::remove(file);
    ASSERT_FALSE(again.empty());
    const std::size_t againScreensEnd = std::stoul(again.front());
    again.erase(again.begin());

    // The seed decides which screens a game opens, and in which order.
    EXPECT_EQ(std::vector(again.begin(), again.begin() + againScreensEnd),
              std::vector(record.begin(), record.begin() + screensEnd));
    // And within them the same touches, at the same frames of the same clock.
    const auto [once, twice] = std::mismatch(record.begin() + static_cast<std::ptrdiff_t>(screensEnd), record.end(),
                                             again.begin() + static_cast<std::ptrdiff_t>(againScreensEnd), again.end());
    EXPECT_TRUE(once == record.end() && twice == again.end())
        << "The two games part at line " << once - record.begin() - static_cast<std::ptrdiff_t>(screensEnd)
        << " of the journal: once " << (once == record.end() ? "the end" : *once) << ", again "
        << (twice == again.end() ? "the end" : *twice);
}

/// A new player, led by the tutorial, who touches where its arrow points most of the time, and also elsewhere, presses
/// back and quits.
class TutorialMonkeyTest : public MonkeyJourneyTest {
protected:
    TutorialMonkeyTest() : MonkeyJourneyTest(sandbox::Start::New) {}

    /// Plays until the script has ended; fails where it stops moving on, with what stood in the way.
    void playTheTutorial() {
        begin();
        std::string reached = tutorialStep();
        int progressAt = 0;
        std::string lastRelaunch = "none";
        for (actions = 1; !tutorialFinished(); ++actions) {
            if (actions > kTutorialActions) return stuck(fmt::format("the script did not end in {} actions", actions));
            const Action action = pickAction(kTutorialWeights);
            if (action == Action::Relaunch) {
                lastRelaunch = fmt::format("at {} after action {}", tutorialStep(), actions);
                relaunch();
                nameTheLordIfAsked();
                history_ += fmt::format(" (quit at {})", actions);
            } else if (action == Action::Follow || !MonkeyJourneyTest::act(action)) {
                follow();
            }
            if (tutorialStep() != reached) {
                reached = tutorialStep();
                history_ += fmt::format(", {} at {}", reached, actions);
                actionsToTheStep_ = lastActions();
                stepsSeen.insert(reached);
                progressAt = actions;
            } else if (actions - progressAt > kTutorialActionsWithoutProgress) {
                return stuck(fmt::format("the tutorial has stood at {} for {} actions; the last quit and launch was {}",
                                         reached, actions - progressAt, lastRelaunch));
            }
        }
    }

    int actions = 0;
    std::set<std::string> stepsSeen;

private:
    void begin() {
        game.launchAndLogIn();
        nameTheLordIfAsked();
        reseed();
    }

    /// Each step that the tutorial showed, and each quit, with the number of the action.
    std::string history_ = "begun";
    std::string actionsToTheStep_;

    void nameTheLordIfAsked() {
        game.waitUntil("the form that names a lord, or the city", [this] {
            return ViewController::getInstance().isInScene(SubSceneType::City) || game.isShown(kConfirmLord);
        });
        if (ViewController::getInstance().isInScene(SubSceneType::City)) return;
        journeys::fillTheLordsForm(game);
        note("name the lord");
        game.tap(kConfirmLord);
        game.waitUntil("the city", [] { return ViewController::getInstance().isInScene(SubSceneType::City); });
        reseed();
    }

    /// The button that leads on, or a touch in the middle of the place that the tutorial lets touches through, or
    /// time for what it waits for.
    void follow() {
        const engine::Rect rect = guide().getCurrentSubStep().touchRect();
        if (game.isShown(kNextButton)) {
            note(fmt::format("follow {}: tap the button that leads on", tutorialStep()));
            tapFollowing(kNextButton);
        } else if (!guide().isGuideState() || rect.width <= 0 || rect.height <= 0) {
            note("wait for the tutorial");
        } else {
            const Vec2 point = pointToFollow(rect);
            note(fmt::format("follow {}: tap {:.0f},{:.0f}", tutorialStep(), point.x, point.y));
            tapFollowing(point);
        }
        game.sleep(kSecondsAfterFollowing);
    }

    /// Where a player touches: the place on the ground that the step names, which the ground has glided to, or else
    /// something inside what the tutorial lets through.
    Vec2 pointToFollow(const engine::Rect& rect) {
        const MemGuideSubStep& step = guide().getCurrentSubStep();
        const bool onTheGround = std::ranges::find(kPlaceTriggers, step.endTrigger) != std::end(kPlaceTriggers);
        if (!onTheGround) return somethingToPressIn(rect);
        try {
            return journeys::faceOf(game, step.moveGroundInfo.yx);
        } catch (const DriverError&) {
            return rect.center();
        }
    }

    /// The middle of one of the things that a finger can press inside the rectangle, as a new player tries what is
    /// lit up; or the middle of the rectangle when nothing there takes a touch.
    static Vec2 somethingToPressIn(const engine::Rect& rect) {
        const Screen screen;
        std::vector<Vec2> pressable;
        for (const Screen::Item& item : screen.items()) {
            const Vec2 centre = item.visibleArea.center();
            const engine::Widget* widget = screen.widgetAt(centre);
            if (rect.contains(centre) && widget && widget == item.node.get()) pressable.push_back(centre);
        }
        if (pressable.empty()) return rect.center();
        return pressable[roll(0, static_cast<int>(pressable.size()) - 1)];
    }

    /// A tap on what the tutorial shows, which may still be growing into place or gone the moment after.
    template <class Target>
    void tapFollowing(const Target& target) {
        try {
            game.tap(target);
        } catch (const DriverError& error) {
            const std::string why = error.what();
            note("  " + why.substr(0, why.find('\n')));
        }
    }

    /// A player who can no longer get on is locked out, whatever they try: say so plainly, with the screen.
    void stuck(const std::string& why) {
        const engine::Rect rect = guide().getCurrentSubStep().touchRect();
        const engine::Widget* under = Screen().widgetAt(rect.center());
        ADD_FAILURE() << fmt::format(
            "A new player is locked out of the tutorial: {}. Its saved step is {}, and it is {}. It lets touches "
            "through ({}, {}, {}, {}), where a "
            "finger presses {}; what else stands in the way: {}. The steps by action: {}. The actions up to the last "
            "step were:{}\nThe last actions were:{}\n{}",
            why, guide().getSavedStep(), Settings::kTutorialFinished.get() ? "finished" : "not finished", rect.x,
            rect.y, rect.width, rect.height, under ? under->name() : std::string("nothing"), whatIsInTheWay(), history_,
            actionsToTheStep_, lastActions(), Screen().describe());
    }
};

TEST_F(TutorialMonkeyTest, ANewPlayerWhoStraysAndQuitsAtRandomStillFinishesTheTutorial) {
    seed = static_cast<std::uint64_t>(fromEnvironment("MONKEY_SEED", kDefaultSeed));
    seedAll();
    const auto start = std::chrono::steady_clock::now();

    playTheTutorial();

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "The tutorial's monkey took %d actions from seed %llu in %.1f s, through %zu sub-steps, with %d quits\n",
        actions, static_cast<unsigned long long>(seed), seconds, stepsSeen.size(), relaunches);
}

}  // namespace
