#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Server.h"
#include "shell/desktop/DesktopOptions.h"
#include "support/game/NetworkSettler.h"
#include "support/game/Screen.h"

class DesktopGame;
class DesktopShell;
class ShellViews;

/// A step that could not be taken. The message says why, and what is on screen.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real client in the desktop shell against the sandbox, with no display and with real touches. Client and
/// sandbox share a clock that only frames move, as fast as they can be run. `Screen` explains queries.
class GameDriver {
public:
    static constexpr double kDefaultWait = 30;
    /// A Wednesday noon.
    static constexpr std::int64_t kDefaultStartMillis = 1'781'092'800'000;

    /// Starts the sandbox, but not yet the game. Without a data folder in the options it uses one of its own. With a
    /// server list there is no sandbox, and time is real.
    explicit GameDriver(DesktopOptions options = {}, std::int64_t startMillis = kDefaultStartMillis);
    ~GameDriver();

    /// For a process that launches the game again and again: from now on each picture is decoded once in it, and each
    /// launch after the first takes copies (`engine::keepDecodedPictures`).
    static void decodePicturesOnce();

    /// Read at each launch; the sandbox keeps those that it started with.
    DesktopOptions& options() { return options_; }
    sandbox::Server& sandbox() { return server_.value(); }
    DesktopGame& game();
    DesktopShell& shell();
    ShellViews& views();
    /// Frames run since the driver started, and the game's clock: two games alike show the same at each step.
    std::int64_t frames() const { return frames_; }
    std::int64_t nowMillis() const { return nowMillis_; }
    /// What the game has opened in the browser.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    // The application's life

    /// Starts the game and runs its first frame. A game that is running is shut down first.
    void launch();
    /// Launches, and waits until the player is logged in and the scene after the loading scene has come to rest.
    void launchAndLogIn();
    void shutDown();
    /// While set, `launchAndLogIn` on a game that is playing in its city puts its dialogs away and goes on with it, as
    /// rounds that open one screen again and again do, to watch what it leaves behind in one game.
    void keepPlayingOnLaunch(bool keep) { keepPlaying_ = keep; }
    /// While set, the sandbox serves nothing of its own accord: each frame's requests are answered as the frame ends,
    /// and nothing is in flight between two frames, so that a mishap armed or a cut made there meets the same requests
    /// in every run.
    void answerAtFrameEnds(bool exact);
    /// Cuts every connection between two frames, once all that was sent is answered, and returns when the game's
    /// socket has seen the cut.
    void cutConnections();
    /// Goes to the background, lets the time pass without frames, and comes back.
    void background(double seconds);

    // Time

    void step(int frames = 1);
    /// Lets game time pass. A long sleep takes longer frames, of a second at most.
    void sleep(double seconds);
    /// Lets game time pass in this many frames, as long as they must be: for a wait in which nothing is looked at.
    void sleep(double seconds, int frames);
    /// `what` completes "Waited in vain for ...".
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = kDefaultWait);
    /// Waits until something matches, and returns it.
    engine::Node& wait(std::string_view query, double seconds = kDefaultWait);
    void waitGone(std::string_view query, double seconds = kDefaultWait);

    // Looking

    bool isShown(std::string_view query) const {
        const Screen screen;
        return !screen.findAll(query).empty();
    }
    /// Waits for a node of a game class, or for a match of that type:
    /// `find<CommonWarningDialog>("CommonWarningDialog")`.
    template <class T>
    T& find(std::string_view query) {
        if (auto* node = dynamic_cast<T*>(&wait(query))) return *node;
        fail(std::string(query) + " is of another type");
    }
    /// Waits for a match, and returns what it reads.
    std::string text(std::string_view query);
    /// Draws a frame into a PNG file. Nothing else draws.
    void shot(const std::filesystem::path& file);

    // Fingers and keys. Each ends with a frame.

    /// Waits until a match is in view, at rest and covered by nothing, and taps its middle.
    void tap(std::string_view query);
    /// The same for one node of several that look alike.
    void tap(const engine::Node& node);
    /// Taps whatever is there.
    void tap(engine::Vec2 point);
    /// The finger rests before it lifts, so nothing is flung.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.4);
    /// Two fingers around a point spread by `factor`, or close when it is below 1.
    void pinch(engine::Vec2 centre, float factor);
    /// Types into what has the keyboard. A line break is the return key.
    void type(std::string_view text);
    /// Taps a field, replaces its text and closes the edit box.
    void fill(std::string_view query, std::string_view text);
    void back();

    /// Throws a `DriverError` with what is on screen.
    [[noreturn]] void fail(std::string_view why) const;

private:
    using Finder = std::function<std::vector<const Screen::Item*>(const Screen&)>;

    void runFrame(std::chrono::milliseconds time);
    void passTime(std::chrono::milliseconds time);
    bool runUntil(const std::function<bool()>& condition, double seconds);
    void tapFound(std::string_view what, const Finder& finder);

    DesktopOptions options_;
    std::filesystem::path ownFolder_;
    std::atomic<std::int64_t> nowMillis_;
    std::int64_t frames_ = 0;
    bool keepPlaying_ = false;
    bool answerAtFrameEnds_ = false;
    std::optional<sandbox::Server> server_;
    std::optional<NetworkSettler> network_;
    std::vector<std::string> openedLinks_;
    std::unique_ptr<DesktopGame> game_;
};
