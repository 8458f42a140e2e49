/// valtorre-tour: opens every screen in a fresh game, checks it, and writes its picture and an index page.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "app/GameController.h"
#include "app/settings/Settings.h"
#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "features/city/scene/SceneBaseCity.h"
#include "routes/City.h"
#include "shell/desktop/DesktopShell.h"
#include "shell/desktop/FilePreferences.h"
#include "support/Sample.h"
#include "support/game/Overlaps.h"
#include "tour/OpenClose.h"
#include "tour/Tour.h"
#include "tour/Wording.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/scene/BaseSubScene.h"
#include "util/LocalizationManager.h"

namespace fs = std::filesystem;
using namespace tour;

namespace {

/// In a sample, about one dialog in this many goes through every round; the others go through a few.
constexpr int kWholeRoundsOneIn = 12;
constexpr int kSampledRounds = 8;

constexpr const char* kIndexHead = R"(<!doctype html><meta charset="utf-8"><title>Valtorre: every screen</title>
<style>
body { background: #141b2b; color: #efe3c4; font: 15px sans-serif; margin: 24px }
a { color: #e2b85c; display: inline-block; margin: 0 12px 16px 0; text-decoration: none }
img { display: block; width: 270px; height: 480px; object-fit: contain; margin-bottom: 4px }
</style>
)";

void arrive(GameDriver& game, From from) {
    switch (from) {
        case From::City:
        case From::NewPlayer: return game.launchAndLogIn();
        case From::Logon:
            game.launch();
            game.shell().publisher().answersLogin = false;
            return ViewController::getInstance().removeAllDialogs();
        case From::Nothing: return;
    }
}

/// The language that every game of the run speaks, by its code ("en", "fr").
std::string language = "en";

/// Stored before the launch, as a player's last choice is, so that the game speaks it from its first frame.
void speakTheLanguage(GameDriver& game) {
    FilePreferences(game.options().dataDir).setString(std::string(Settings::kLanguage.key), language);
}

/// Takes the picture and returns what is wrong with the screen.
std::vector<std::string> visit(const Stop& stop, const fs::path& picture) {
    GameDriver game({.start = stop.from == From::NewPlayer ? sandbox::Start::New : sandbox::Start::Developed});
    speakTheLanguage(game);
    std::vector<std::string> faults;
    try {
        arrive(game, stop.from);
        open(game, stop);
        const Screen screen;
        if (LocalizationManager::getInstance().getCurrentLocaleString() != language) {
            faults.push_back("the game speaks " + LocalizationManager::getInstance().getCurrentLocaleString());
        }
        for (std::string& fault : screen.textFaults()) faults.push_back(std::move(fault));
        for (std::string& fault : screen.coverFaults()) faults.push_back(std::move(fault));
        for (std::string& fault : wordingFaults(screen, Glossary::game(language))) faults.push_back(std::move(fault));
        for (std::string& fault : overlapFaults(screen)) faults.push_back(std::move(fault));
    } catch (const DriverError& error) {
        faults.emplace_back(error.what());
    }
    if (engine::Director::exists()) game.shot(picture);
    for (const std::string& thing : engine::missingThings()) faults.push_back("missing " + thing);
    return faults;
}

void printCensus(const char* when, const Census& census) {
    fmt::print("  {}: {} nodes, {} textures, {} touch receivers, {} event listeners, {} reply listeners, {} timers\n",
               when, census.nodes, census.textures, census.touchReceivers, census.eventListeners, census.replyListeners,
               census.timers);
}

/// The developed city, launched once and kept from one dialog's rounds to the next, since a launch costs more than
/// the rounds of most dialogs. It is launched again when a dialog leaves it other than it found it: in another scene
/// or ground, with a page laid over the scene, offline or in the tutorial.
class SharedCity {
public:
    /// The game in the bare city, launched again if need be.
    GameDriver& take() {
        if (game_ && !isAsLaunched()) game_.reset();
        if (!game_) {
            fmt::print("  in a freshly launched city\n");
            game_ = std::make_unique<GameDriver>(DesktopOptions{.start = sandbox::Start::Developed});
            speakTheLanguage(*game_);
            game_->launchAndLogIn();
            pages_ = pages();
        }
        return *game_;
    }

    /// After a dialog that failed, or opened none, the next one gets a fresh game.
    void drop() { game_.reset(); }

private:
    /// What lies as high as `tour::openPage` lays its pages over the scene, which no back key takes away.
    static std::size_t pages() {
        constexpr int kPages = 1000;
        const BaseSubScene* scene = ViewController::getInstance().getCurrentSubScene();
        if (!scene || !scene->getUILayer()) return 0;
        return static_cast<std::size_t>(std::ranges::count_if(
            scene->getUILayer()->children(), [](const auto& child) { return child->zOrder() >= kPages; }));
    }

    bool isAsLaunched() const {
        ViewController::getInstance().removeAllDialogs();
        game_->sleep(kSecondsToLetGo, kFramesToLetGo);
        return SceneBaseCity::running() && routes::currentGround() == CitySceneType::InCity &&
               GameController::getInstance().isOnline() && !GuideManager::getInstance().isGuideState() &&
               pages() <= pages_;
    }

    static constexpr double kSecondsToLetGo = 1;
    static constexpr int kFramesToLetGo = 4;
    std::unique_ptr<GameDriver> game_;
    std::size_t pages_ = 0;
};

/// Returns what is wrong with the stop: what it leaves behind. A stop from the city takes the shared game, unless
/// `fresh`: then it has a game of its own, launched again in each round where its way there says so.
std::vector<std::string> openAndCloseAgain(const Stop& stop, int rounds, SharedCity& city, bool fresh) {
    if (stop.from == From::Nothing) {
        fmt::print("  skipped: it launches the game itself\n");
        return {};
    }
    const bool shared = stop.from == From::City && !fresh;
    std::optional<GameDriver> own;
    if (!shared) {
        city.drop();
        own.emplace(
            DesktopOptions{.start = stop.from == From::NewPlayer ? sandbox::Start::New : sandbox::Start::Developed});
        speakTheLanguage(*own);
    }
    try {
        GameDriver& game = shared ? city.take() : *own;
        if (!shared) arrive(game, stop.from);
        const auto start = std::chrono::steady_clock::now();
        const OpenCloseResult result = openAndClose(game, stop, rounds, fresh);
        if (!result.isDialog) {
            city.drop();
            fmt::print("  skipped: it opens no dialog\n");
            return {};
        }
        printCensus("before", result.before);
        printCensus("after", result.after);
        fmt::print("  {} rounds in {:.1f} s\n", rounds,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!result.leaks.empty()) city.drop();
        return result.leaks;
    } catch (const DriverError& error) {
        city.drop();
        return {error.what()};
    }
}

/// A driver that waits in vain on a loaded machine is not a leak: a screen whose rounds fail is given them once more,
/// in a fresh game launched for each round as its way there says, and only what fails twice counts.
std::vector<std::string> openAndCloseTwiceIfNeeded(const Stop& stop, int rounds, SharedCity& city) {
    auto faults = openAndCloseAgain(stop, rounds, city, false);
    if (faults.empty()) return faults;
    for (const std::string& fault : faults) fmt::print("  first attempt: {}\n", fault);
    return openAndCloseAgain(stop, rounds, city, true);
}

/// Every shard writes the same page, so each moves a finished one into place.
void writeIndex(const fs::path& folder) {
    const fs::path draft = folder / fmt::format("index.{}", getpid());
    std::ofstream page(draft);
    page << kIndexHead;
    for (const Feature* feature : Feature::all()) {
        page << fmt::format("<h2>{}</h2>\n", feature->name);
        for (const Stop& stop : feature->stops) {
            page << fmt::format(R"(<a href="{0}.png"><img loading="lazy" src="{0}.png" alt="">{1}</a>)",
                                idOf(*feature, stop), stop.name)
                 << '\n';
        }
    }
    page.close();
    fs::rename(draft, folder / "index.html");
}

struct Selection {
    std::vector<std::string> words;
    int shard = 0;
    int shards = 1;
    /// When above 0, each dialog is opened and closed this many times in place of its picture.
    int openClose = 0;
    /// In a sample, only about one dialog in this many is opened and closed at all.
    int dialogsOneIn = 1;
    Sample sample = Sample::fromEnvironment();

    /// In a sample, only about one screen in this many is visited at all.
    int screensOneIn = 1;

    bool skips(const std::string& id) const {
        return openClose > 0 ? !sample.takes(id, dialogsOneIn) : !sample.takes(id, screensOneIn);
    }

    int roundsFor(const std::string& id) const {
        return sample.takes(id, kWholeRoundsOneIn) ? openClose : std::min(openClose, kSampledRounds);
    }

    bool names(const std::string& id) const {
        return words.empty() ||
               std::any_of(words.begin(), words.end(), [&](auto& word) { return id.find(word) != id.npos; });
    }
};

int runTour(const fs::path& folder, const Selection& selection) {
    fs::create_directories(folder);
    writeIndex(folder);
    std::set<std::string> seen;
    std::vector<std::string> summary;
    SharedCity city;
    for (const Feature* feature : Feature::all()) {
        for (const Stop& stop : feature->stops) {
            const std::string id = idOf(*feature, stop);
            if (!selection.names(id)) continue;
            if (!seen.insert(id).second) throw std::runtime_error("Two screens are called " + id);
            if (std::ssize(seen) % selection.shards != selection.shard || selection.skips(id)) continue;

            // The name comes first, so that a crash shows where it happened.
            const fs::path picture = folder / (id + ".png");
            fmt::print("{}\n", picture.string());
            std::fflush(stdout);
            const auto faults = selection.openClose > 0 ? openAndCloseTwiceIfNeeded(stop, selection.roundsFor(id), city)
                                                        : visit(stop, picture);
            for (const std::string& fault : faults) {
                fmt::print("  FAULT in {}: {}\n", id, fault);
                summary.push_back(fmt::format("{}: {}", id, fault));
            }
        }
    }
    if (seen.empty()) throw std::runtime_error("No screen has such a name");
    // Again at the end, where a long run's log is read first.
    for (const std::string& line : summary) fmt::print("FAULT in {}\n", line);
    fmt::print("{} fault(s)\n", summary.size());
    return summary.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    Selection selection;
    bool verbose = false;
    CLI::App program("Opens every screen of Valtorre, checks it, and writes its picture.");
    program.add_option("DIR", folder, "Where the pictures and index.html go")->required();
    program.add_option("--only", selection.words, "Only the screens whose <feature>-<name> holds one of these words");
    program.add_option("--shards", selection.shards, "Split the screens among this many runs")
        ->check(CLI::PositiveNumber);
    program.add_option("--shard", selection.shard, "Which of those runs this is, from 0")
        ->check(CLI::NonNegativeNumber);
    program
        .add_option("--open-close", selection.openClose,
                    "Open and close each dialog this many times, and report what it leaves behind")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--dialogs-one-in", selection.dialogsOneIn,
                    "With a sample, open and close only about one dialog in this many")
        ->check(CLI::PositiveNumber);
    program.add_option("--language", language, "The language that the game speaks, by its code")
        ->check(CLI::IsMember({"en", "fr"}));
    program
        .add_option("--screens-one-in", selection.screensOneIn,
                    "With a sample, visit only about one screen in this many")
        ->check(CLI::PositiveNumber);
    program.add_flag("--verbose", verbose, "Show the game's whole log");
    CLI11_PARSE(program, argc, argv);
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    // Each screen opens in a game launched anew, which would otherwise decode the same sheets again each time.
    GameDriver::decodePicturesOnce();

    try {
        if (selection.shard >= selection.shards) throw std::runtime_error("--shard must be below --shards");
        return runTour(folder, selection);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
