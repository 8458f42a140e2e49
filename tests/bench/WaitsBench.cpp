// The waits that a player meets on the way into the city, in real time: the desktop shell's own frames and clock, the
// sandbox on its threads as the desktop program starts it, and the built content. Each wait runs in a process of its
// own, as a player's game does, so that nothing that an earlier launch read or decoded is at hand. The counters are
// seconds: `total` from the player's doing (or the program's start) to the first frame of the city, `atPace` until
// the city's frames keep their pace after it, and a share for each stretch on the way, each with its `...Work`, the
// main thread's time inside the frames of that stretch (the rest of the stretch is the frames' pacing and the waits for
// the sandbox and the decoding threads). A table of the stretches, with their frames and their longest frame, is
// printed above the benchmark's line, whose own time also holds the launches that prepare the wait.
// `valtorre-bench --benchmark_filter=waitAfter` runs the three.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/events/App.h"
#include "app/events/LogicMessageController.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "sandbox/Server.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/FrameLoop.h"
#include "support/game/Screen.h"
#include "ui/ViewController.h"
#include "ui/scene/BaseSubScene.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestWait = 60;
/// A frame of the shell's 1/60 s, with room for the sleep's lateness.
constexpr auto kPacedFrame = std::chrono::milliseconds(20);
constexpr int kPacedFrames = 10;
constexpr auto kCitysFirstFrame = "the frame that builds the city (its last tick of the loading scene)";

double secondsOf(Clock::duration time) {
    return std::chrono::duration<double>(time).count();
}

/// One stretch of a wait: from one moment that the player can tell to the next.
struct Stretch {
    std::string name;
    double seconds = 0;
    double workSeconds = 0;
    int frames = 0;
    double longestFrameSeconds = 0;
};

const char* nameOf(std::optional<SubSceneType> scene) {
    if (!scene) return "none";
    switch (*scene) {
        case SubSceneType::City: return "City";
        case SubSceneType::CreateRole: return "CreateRole";
        case SubSceneType::Logon: return "Logon";
        case SubSceneType::Loading: return "Loading";
        case SubSceneType::CityLost: return "CityLost";
        case SubSceneType::Unpack: return "Unpack";
        case SubSceneType::Download: return "Download";
        case SubSceneType::Test: return "Test";
    }
    return "?";
}

std::optional<SubSceneType> sceneShown() {
    const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
    return scene ? std::optional(scene->getType()) : std::nullopt;
}

/// The game as the desktop program plays it, in an off-screen window, timed stretch by stretch.
class TimedGame {
public:
    TimedGame(const std::filesystem::path& folder, sandbox::Start start, Clock::time_point began = Clock::now())
        : options_(optionsFor(folder, start)), began_(began) {
        server_.emplace(options_.sandboxOptions());
        game_.emplace(options_, &*server_, [](const std::string&) {});
        mark("start: the window, the sandbox, the tables and texts");
    }

    /// Ends the stretch begun at the last mark.
    void mark(std::string name) {
        const auto now = Clock::now();
        stretches_.push_back({.name = std::move(name),
                              .seconds = secondsOf(now - began_),
                              .workSeconds = secondsOf(work_),
                              .frames = frames_,
                              .longestFrameSeconds = secondsOf(longest_)});
        began_ = now;
        work_ = {};
        longest_ = {};
        frames_ = 0;
    }

    /// Plays frames at the shell's pace until `done`, which hears after each frame, and marks the stretch. A change of
    /// scene on the way ends a stretch of its own, named after the scene that it leaves. With `lastFrame`, the frame
    /// after which `done` holds is a stretch of its own of that name: the one that builds the scene waited for.
    void playUntil(const std::string& name, const std::function<bool()>& done, const std::string& lastFrame = {}) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(kLongestWait);
        bool reached = false;
        std::optional<SubSceneType> scene = sceneShown();
        Clock::time_point lastBegan;
        Clock::duration lastTook{};
        Clock::duration longestBefore{};
        runFrames(*game_, window_, [&](Clock::time_point frameBegan) {
            const auto frame = Clock::now() - frameBegan;
            longestBefore = longest_;
            work_ += frame;
            longest_ = std::max(longest_, frame);
            ++frames_;
            lastBegan = frameBegan;
            lastTook = frame;
            reached = done();
            if (!reached && sceneShown() != scene)
                mark(fmt::format("in the scene {}", nameOf(std::exchange(scene, sceneShown()))));
            return !reached && Clock::now() < deadline;
        });
        if (!reached) throw std::runtime_error("Waited in vain for " + name);
        if (lastFrame.empty() || frames_ < 2) return mark(name);
        const auto now = Clock::now();
        stretches_.push_back({.name = name,
                              .seconds = secondsOf(lastBegan - began_),
                              .workSeconds = secondsOf(work_ - lastTook),
                              .frames = frames_ - 1,
                              .longestFrameSeconds = secondsOf(longestBefore)});
        stretches_.push_back({.name = lastFrame,
                              .seconds = secondsOf(now - lastBegan),
                              .workSeconds = secondsOf(lastTook),
                              .frames = 1,
                              .longestFrameSeconds = secondsOf(lastTook)});
        began_ = now;
        work_ = {};
        longest_ = {};
        frames_ = 0;
    }

    void playUntilScene(const std::string& name, SubSceneType scene, const std::string& lastFrame = {}) {
        playUntil(
            name, [scene] { return sceneShown() == scene; }, lastFrame);
    }

    /// Until the frames keep their pace: a few in a row that take less than their interval.
    void playUntilAtPace(const std::string& name) {
        int atPace = 0;
        Clock::time_point last = Clock::now();
        playUntil(name, [&] {
            const auto now = Clock::now();
            atPace = now - last < kPacedFrame ? atPace + 1 : 0;
            last = now;
            return atPace >= kPacedFrames;
        });
    }

    /// Lets the game run for a while, untimed.
    void rest(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        runFrames(*game_, window_, [end](Clock::time_point) { return Clock::now() < end; });
        began_ = Clock::now();
    }

    /// Forgets the stretches so far: the wait begins now.
    void beginWait() {
        stretches_.clear();
        began_ = Clock::now();
        work_ = {};
        longest_ = {};
        frames_ = 0;
    }

    const std::vector<Stretch>& stretches() const { return stretches_; }

private:
    static DesktopOptions optionsFor(const std::filesystem::path& folder, sandbox::Start start) {
        DesktopOptions options;
        options.dataDir = folder;
        options.start = start;
        return options;
    }

    DesktopOptions options_;
    Window window_{{.title = "Valtorre", .size = Director::kDefaultDesignSize, .offscreen = true}};
    std::optional<sandbox::Server> server_;
    std::optional<DesktopGame> game_;
    Clock::time_point began_;
    Clock::duration work_{};
    Clock::duration longest_{};
    int frames_ = 0;
    std::vector<Stretch> stretches_;
};

void tapAt(Vec2 point) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Director::get().touches().dispatch(phase, {0, point});
}

const Screen::Item& findOnScreen(const Screen& screen, std::string_view query) {
    const auto found = screen.findAll(query);
    if (found.empty()) throw std::runtime_error(fmt::format("{} is not on screen", query));
    return *found.front();
}

/// Runs `wait` in a child process, which writes its stretches down a pipe, one a line. None when it failed, which
/// it says on the standard error.
std::vector<Stretch> inOwnProcess(const std::function<std::vector<Stretch>()>& wait) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        int status = 0;
        std::string lines;
        try {
            for (const Stretch& stretch : wait()) {
                lines += fmt::format("{:.6f} {:.6f} {} {:.6f} {}\n", stretch.seconds, stretch.workSeconds,
                                     stretch.frames, stretch.longestFrameSeconds, stretch.name);
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
        if (write(ends[1], lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) status = 1;
        close(ends[1]);
        _exit(status);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::vector<Stretch> stretches;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        Stretch stretch;
        int used = 0;
        std::sscanf(text.c_str() + at, "%lf %lf %d %lf %n", &stretch.seconds, &stretch.workSeconds, &stretch.frames,
                    &stretch.longestFrameSeconds, &used);
        stretch.name = text.substr(at + used, end - at - used);
        stretches.push_back(stretch);
        at = end + 1;
    }
    return stretches;
}

void report(benchmark::State& state, const std::vector<Stretch>& stretches) {
    if (stretches.empty()) return state.SkipWithError("The wait could not be played through");
    double total = 0;
    std::string table = "seconds, of them in the frames' work, frames, longest frame (ms), stretch:\n";
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const Stretch& stretch = stretches[index];
        // The last stretch follows the city's first frame.
        if (index + 1 < stretches.size()) total += stretch.seconds;
        table += fmt::format("  {:>7.3f} {:>7.3f} {:>5} {:>7.1f}  {}\n", stretch.seconds, stretch.workSeconds,
                             stretch.frames, stretch.longestFrameSeconds * 1000, stretch.name);
        state.counters[fmt::format("s{}", index + 1)] = stretch.seconds;
        state.counters[fmt::format("s{}Work", index + 1)] = stretch.workSeconds;
    }
    state.counters["total"] = total;
    state.counters["atPace"] = total + (stretches.empty() ? 0 : stretches.back().seconds);
    std::fputs(table.c_str(), stdout);
}

std::filesystem::path freshFolder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("valtorre-waits-{}-{}", name, getpid());
    std::filesystem::remove_all(folder);
    return folder;
}

void logIntoDevelopedCity(const std::filesystem::path& folder) {
    inOwnProcess([&] {
        TimedGame game(folder, sandbox::Start::Developed);
        game.playUntilScene("the city", SubSceneType::City);
        game.rest(1);
        return game.stretches();
    });
}

/// A new player founds the house: from the tap on the form's button to the first frame of the new city.
void waitAfterFoundingTheHouse(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const auto folder = freshFolder("new");
        report(state, inOwnProcess([&] {
                   TimedGame game(folder, sandbox::Start::New);
                   game.playUntilScene("the form", SubSceneType::CreateRole);
                   game.rest(1);
                   const Screen screen;
                   for (const char* field : {"TextFieldPlayerName", "TextFieldFlagName", "TextFieldCityName"}) {
                       auto* edit = dynamic_cast<EditText*>(
                           findOnScreen(screen, fmt::format("SceneCreateRole/{}", field)).node.get());
                       if (!edit) throw std::runtime_error(fmt::format("{} is no field", field));
                       edit->setText(field[9] == 'F' ? "AB" : "Aldric");
                   }
                   game.beginWait();
                   tapAt(findOnScreen(screen, "SceneCreateRole/TextButtonConfirm").visibleArea.center());
                   game.playUntilScene("in the scene Loading, before its last tick", SubSceneType::City,
                                       kCitysFirstFrame);
                   game.playUntilAtPace("the city's first frames, till they keep their pace");
                   return game.stretches();
               }));
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(waitAfterFoundingTheHouse)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

/// A player who played before starts the program again: from its start to the first frame of the city.
void waitAfterRelaunching(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const auto folder = freshFolder("again");
        logIntoDevelopedCity(folder);
        report(state, inOwnProcess([&] {
                   TimedGame game(folder, sandbox::Start::Developed);
                   game.playUntilScene("in the scene Loading, before its last tick", SubSceneType::City,
                                       kCitysFirstFrame);
                   game.playUntilAtPace("the city's first frames, till they keep their pace");
                   return game.stretches();
               }));
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(waitAfterRelaunching)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

/// A player in the city chooses French in the settings: from the choice to the first frame of the city in French.
void waitAfterChoosingALanguage(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const auto folder = freshFolder("language");
        report(state, inOwnProcess([&] {
                   TimedGame game(folder, sandbox::Start::Developed);
                   game.playUntilScene("the city", SubSceneType::City);
                   game.rest(2);
                   const BaseSubScene* city = ViewController::getInstance().getCurrentSubScene();
                   game.beginWait();
                   trigger<LogicTriggerEvent::LanguageChosen>(LanguageZoneType::French);
                   // The new city may take the old one's place in memory: it is the new one once another scene
                   // has shown.
                   bool left = false;
                   game.playUntil(
                       "in the scene Loading, before its last tick",
                       [city, &left] {
                           const BaseSubScene* shown = ViewController::getInstance().getCurrentSubScene();
                           const bool isCity = shown && shown->getType() == SubSceneType::City;
                           left = left || shown != city || !isCity;
                           return left && isCity;
                       },
                       kCitysFirstFrame);
                   game.playUntilAtPace("the city's first frames, till they keep their pace");
                   return game.stretches();
               }));
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(waitAfterChoosingALanguage)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
