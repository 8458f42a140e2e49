/*
 * Runs the client frame by frame and moves the clock that it shares with the sandbox. Waits and
 * gestures come down to `runFrame`, which passes time, waits for textures and steps the director
 * once. `runUntil` polls a condition between frames, `waitUntil` turns its timeout into a
 * `DriverError`, and `tapFound` polls in the same way for a moment when an item can be pressed.
 * With a server list there is neither sandbox nor settler, and real time passes instead. The game
 * has to be launched before frames, touches or keys.
 */
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "app/GameController.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "routes/City.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/views/ShellViews.h"
#include "support/EngineTest.h"
#include "ui/ViewController.h"
#include "ui/scene/BaseSubScene.h"

using namespace engine;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds kFrame = 40ms;
constexpr milliseconds kLongestFrame = 1s;
constexpr int kFramesOfLongSleep = 100;
/// Real time for other threads, such as the unpacker's, once the game time of a wait has run out, in frames of no
/// game time.
constexpr auto kGrace = 2s;
constexpr int kGraceFrames = 50;
constexpr double kTapWait = 10;
/// What still moves after this many frames never rests, and is tapped as it goes.
constexpr int kMostFramesToRest = 40;
constexpr double kSceneRestSeconds = 1;
constexpr int kRestingFrames = 5;
constexpr int kPinchFrames = 8;
// How far each finger starts from the centre of a pinch.
constexpr float kPinchReach = 80;

milliseconds toMillis(double seconds) {
    return milliseconds(std::llround(seconds * 1000));
}

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "valtorre-XXXXXX";
    // `mkdtemp` writes the final letters over the Xs in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    return pattern;
}

void touch(TouchPhase phase, Vec2 point) {
    Director::get().touches().dispatch(phase, {0, point});
}

// A node counts as within itself, and a null node is within nothing.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

/// Why a finger on the middle of an item would not reach it, if so. What takes no touch itself, such as a label, is
/// reached through the button, row or list that it is part of, and a node of the grounds where there is no widget.
std::optional<std::string> obstacle(const Screen& screen, const Screen::Item& item) {
    if (item.visibleArea.empty()) return "it is out of view";
    const Widget* pressed = screen.widgetAt(item.visibleArea.center());
    if (!pressed) return dynamic_cast<Widget*>(item.node.get()) ? std::optional("it takes no touch") : std::nullopt;
    // Both directions count: a label is pressed through the button around it, and a row may be
    // pressed through a button inside it.
    if (isWithin(pressed, item.node) || isWithin(item.node, pressed)) return std::nullopt;
    const Screen::Item* cover = screen.itemOf(*pressed);
    return "it is covered by " + (cover ? cover->path() : "an invisible widget");
}

bool isPlaying() {
    const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    return GameController::getInstance().isOnline() && scene && scene->getType() != SubSceneType::Logon &&
           scene->getType() != SubSceneType::Loading;
}

}  // namespace

GameDriver::GameDriver(DesktopOptions options, std::int64_t startMillis)
    : options_(std::move(options)), nowMillis_(startMillis) {
    DesktopGame::requireContent();
    // SDL's dummy driver needs no sound device. The 1 overrides a value that the environment
    // already has.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (options_.dataDir.empty()) options_.dataDir = ownFolder_ = makeTemporaryFolder();
    if (options_.serverList) return;

    sandbox::Options sandbox = options_.sandboxOptions();
    // With a temporary data folder the sandbox gets no state folder either.
    if (!ownFolder_.empty()) sandbox.stateFolder.clear();
    sandbox.clock = [this] { return nowMillis_.load(); };
    network_.emplace(server_.emplace(sandbox));
    setWallClock(sandbox.clock);
}

void GameDriver::decodePicturesOnce() {
    // Every sheet and picture that the tour's screens show, decoded, takes about a third of this.
    constexpr std::size_t kKeptPictureBytes = std::size_t{512} << 20;
    engine::keepDecodedPictures(kKeptPictureBytes);
}

GameDriver::~GameDriver() {
    shutDown();
    // The wall clock holds a lambda that reads this object, so it has to be taken out before the
    // object goes, and after the game that uses it.
    setWallClock({});
    std::error_code ignored;
    if (!ownFolder_.empty()) std::filesystem::remove_all(ownFolder_, ignored);
}

DesktopGame& GameDriver::game() {
    if (!game_) fail("The game has not been launched");
    return *game_;
}

DesktopShell& GameDriver::shell() {
    return game().shell();
}

ShellViews& GameDriver::views() {
    // Called only for its check that a game is running.
    game();
    return ShellViews::get();
}

void GameDriver::launch() {
    shutDown();
    game_ = std::make_unique<DesktopGame>(options_, server_ ? &*server_ : nullptr,
                                          [this](const std::string& link) { openedLinks_.push_back(link); });
    // Seeding at every launch makes the random numbers from here on the same for each game in the
    // process.
    seedRandom(1);
    step();
}

void GameDriver::launchAndLogIn() {
    // If any of these does not hold, even with `keepPlaying_` set, the game is launched anew.
    if (keepPlaying_ && game_ && isPlaying() && routes::currentGround() == CitySceneType::InCity) {
        ViewController::getInstance().removeAllDialogs();
        return sleep(kSceneRestSeconds);
    }
    launch();
    waitUntil("the login", isPlaying);
    sleep(kSceneRestSeconds);
}

void GameDriver::shutDown() {
    // What the game has sent is dealt with while the game still exists.
    if (game_ && network_) network_->settle();
    game_.reset();
}

void GameDriver::background(double seconds) {
    game().application().enterBackground();
    passTime(toMillis(seconds));
    game().application().enterForeground();
    // A frame of no time lets the game handle its return, so that 60 seconds in the background
    // move the shared clock by exactly 60.
    runFrame(0ms);
}

void GameDriver::passTime(milliseconds time) {
    if (!network_) return std::this_thread::sleep_for(time);
    // The sandbox takes what has been sent at the time of sending, and then does what has fallen due.
    network_->settle();
    nowMillis_ += time.count();
    network_->settle();
}

void GameDriver::runFrame(milliseconds time) {
    Director& director = game().director();
    const auto started = std::chrono::steady_clock::now();
    passTime(time);
    // Loads finish before the frame, so what it shows does not depend on how fast pictures are
    // decoded.
    director.textures().waitForLoads();
    // With the sandbox, a frame of 40 ms steps the director by 0.04 however long it really took.
    // Without it, the step is the time measured since the frame began.
    const std::chrono::duration<float> dt = network_ ? time : std::chrono::steady_clock::now() - started;
    ++frames_;
    // A request that the frame sends is answered before the next frame, never during this one.
    {
        std::unique_lock<std::mutex> held;
        // Without a server the lock stays empty. The block ends the hold before the `settle`
        // below, which needs the sandbox to answer.
        if (server_) held = server_->hold();
        director.step(dt.count());
    }
    if (answerAtFrameEnds_ && network_) network_->settle();
}

void GameDriver::answerAtFrameEnds(bool exact) {
    answerAtFrameEnds_ = exact;
    sandbox().serveOnlyWhenAsked(exact);
}

void GameDriver::cutConnections() {
    if (network_) network_->settle();
    sandbox().dropConnections();
    if (network_) network_->settle();
}

void GameDriver::step(int frames) {
    while (frames-- > 0) runFrame(kFrame);
}

void GameDriver::sleep(double seconds) {
    // A sleep of 1 s takes 25 frames of 40 ms, one of 20 s takes 100 of 200 ms, and one of 600 s
    // takes 600 of 1 s. The last frame is cut to what is left.
    const milliseconds frame = std::clamp(toMillis(seconds) / kFramesOfLongSleep, kFrame, kLongestFrame);
    for (milliseconds left = toMillis(seconds); left > 0ms; left -= frame) runFrame(std::min(left, frame));
}

void GameDriver::sleep(double seconds, int frames) {
    // The division rounds down, so 10 ms in 3 frames run as 3, 3, 3 and 1. The floor of 1 ms keeps
    // the loop from standing still when the time is shorter than the count.
    const milliseconds frame = std::max(toMillis(seconds) / std::max(frames, 1), milliseconds(1));
    for (milliseconds left = toMillis(seconds); left > 0ms; left -= frame) runFrame(std::min(left, frame));
}

bool GameDriver::runUntil(const std::function<bool()>& condition, double seconds) {
    game();
    for (milliseconds left = toMillis(seconds); left > 0ms; left -= kFrame) {
        // Checked before the step, so a condition that already holds costs no frame.
        if (condition()) return true;
        step();
    }
    if (!network_) return condition();
    // As many frames on any machine, however fast: a count that followed the real time would make one game of a
    // seed differ from the next wherever a wait fails.
    for (int frame = 0; frame < kGraceFrames; ++frame) {
        if (condition()) return true;
        std::this_thread::sleep_for(kGrace / kGraceFrames);
        runFrame(0ms);
    }
    return condition();
}

void GameDriver::waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!runUntil(condition, seconds)) fail(fmt::format("Waited {} s in vain for {}", seconds, what));
}

Node& GameDriver::wait(std::string_view query, double seconds) {
    waitUntil(
        query, [&] { return isShown(query); }, seconds);
    // No frame has run since the condition held, so a new look at the screen still finds the
    // match.
    const Screen screen;
    return *screen.findAll(query).front()->node;
}

void GameDriver::waitGone(std::string_view query, double seconds) {
    waitUntil(
        fmt::format("{} to go", query), [&] { return !isShown(query); }, seconds);
}

std::string GameDriver::text(std::string_view query) {
    const Node& node = wait(query);
    const Screen screen;
    return screen.itemOf(node)->text.value_or("");
}

void GameDriver::shot(const std::filesystem::path& file) {
    needGraphics();
    if (!game().director().capture().savePng(file)) throw DriverError("Cannot write " + file.string());
}

void GameDriver::tap(std::string_view query) {
    tapFound(query, [query](const Screen& screen) { return screen.findAll(query); });
}

void GameDriver::tap(const Node& node) {
    // The reference keeps the node alive through the frames of the wait, even if the game drops
    // it. It then has no item, and the tap fails as not on screen.
    const Ref<Node> kept = const_cast<Node*>(&node);
    tapFound(node.name(), [&](const Screen& screen) {
        const Screen::Item* item = screen.itemOf(node);
        return item ? std::vector{item} : std::vector<const Screen::Item*>{};
    });
}

void GameDriver::tapFound(std::string_view what, const Finder& finder) {
    std::string problem;
    std::optional<Rect> area;
    int framesMoving = 0;
    const auto isReady = [&] {
        // Taking the old area out leaves none behind when this look finds the item blocked, so
        // rest means the same area in two looks in a row.
        const std::optional<Rect> before = std::exchange(area, std::nullopt);
        const Screen screen;
        const auto items = finder(screen);
        const auto free =
            std::find_if(items.begin(), items.end(), [&](auto* item) { return !obstacle(screen, *item); });
        if (free == items.end()) {
            // None of the items is free here, so the first one surely has an obstacle to report.
            problem = items.empty() ? "it is not on screen" : *obstacle(screen, *items.front());
            return false;
        }
        area = (*free)->visibleArea;
        return area == before || ++framesMoving > kMostFramesToRest;
    };
    if (!runUntil(isReady, kTapWait)) fail(fmt::format("Cannot tap {}: {}", what, problem));

    const Vec2 point = area->center();
    const Ref<Widget> expected = Screen().widgetAt(point);
    touch(TouchPhase::Began, point);
    // The widget under the finger has recorded this very point if the touch got to it. Where there
    // is no widget, nothing can be checked and the tap goes on.
    const bool reached = !expected || expected->lastTouch().startLocation == point;
    step();
    // The finger is lifted before the failure is thrown, and cancelled, so that no touch stays
    // down and whatever took it sees no completed tap.
    touch(reached ? TouchPhase::Ended : TouchPhase::Cancelled, point);
    if (!reached) fail(fmt::format("Cannot tap {}: something that is no widget swallows the touch", what));
    step();
}

void GameDriver::tap(Vec2 point) {
    game();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, point);
        step();
    }
}

void GameDriver::drag(Vec2 from, Vec2 to, double seconds) {
    game();
    const int frames = std::max(1, static_cast<int>(toMillis(seconds) / kFrame));
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames + kRestingFrames; ++frame) {
        step();
        // The default 0.4 s give 10 frames of movement. From frame 10 to 15 the finger stays at
        // `to`, as the fraction stops at 1.
        touch(TouchPhase::Moved, from + (to - from) * std::min(frame, frames) / frames);
    }
    touch(TouchPhase::Ended, to);
    step();
}

void GameDriver::pinch(Vec2 centre, float factor) {
    const auto fingers = [&](TouchPhase phase, float progress) {
        // With a factor of 2 each finger goes from 80 to 160 off the centre, along a horizontal
        // line.
        const Vec2 reach{kPinchReach * std::lerp(1.f, factor, progress), 0};
        const std::array<TouchPoint, 2> points{{{0, centre - reach}, {1, centre + reach}}};
        game().director().touches().dispatch(phase, points);
        step();
    };
    fingers(TouchPhase::Began, 0);
    for (int frame = 1; frame <= kPinchFrames; ++frame) fingers(TouchPhase::Moved, 1.f * frame / kPinchFrames);
    fingers(TouchPhase::Ended, 1);
}

void GameDriver::type(std::string_view text) {
    if (!views().takesText()) fail("Cannot type: nothing has the keyboard");
    // After the last line `end` is `npos`, and `end + 1` wraps to 0, so nothing is removed and the
    // loop ends. "ab\ncd" types "ab", presses return and types "cd"; an empty line only presses
    // return.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find('\n');
        if (const std::string_view line = text.substr(0, end); !line.empty()) views().type(line);
        if (end != std::string_view::npos) views().press(EditKey::Return);
    }
    step();
}

void GameDriver::fill(std::string_view query, std::string_view text) {
    tap(query);

    if (!views().editBox()) fail(fmt::format("{} opened no edit box", query));
    views().editBox()->setText(text);
    back();
}

void GameDriver::back() {
    views().pressBack();
    step();
}

void GameDriver::fail(std::string_view why) const {
    // The screen is described only when there is a game to look at.
    throw DriverError(game_ ? fmt::format("{}.\n{}", why, Screen().describe()) : std::string(why));
}
