#include <filesystem>
#include <fstream>

#include "tour/Tour.h"

using tour::From;

namespace {

/// Launches into one of the scenes that no flow enters.
auto launchInto(SubSceneType scene) {
    return [scene](GameDriver& game) {
        game.options().scene = scene;
        game.launch();
    };
}

void launchWithDamagedArchive(GameDriver& game) {
    // Downloaded files come first, so this one stands in for the shipped archive.
    const auto downloads = game.options().dataDir / "files/download_res";
    std::filesystem::create_directories(downloads);
    std::ofstream(downloads / "data.zip", std::ios::binary) << "PK damaged";
    launchInto(SubSceneType::Unpack)(game);
}

// clang-format off
const tour::Feature feature("updater", {
    {"unpack", launchInto(SubSceneType::Unpack), {}, From::Nothing, 0.3},
    {"unpack-failed", launchWithDamagedArchive, {}, From::Nothing},
    // The files are there in a moment; the bar shows them between the first update and the hand-over.
    {"download", launchInto(SubSceneType::Download), {}, From::Nothing, 0.7},
    {"widget-test", launchInto(SubSceneType::Test), {}, From::Nothing},
    {"widget-test-unmerged", launchInto(SubSceneType::Test), {"text=asdasdasdasd"}, From::Nothing},
});
// clang-format on

}  // namespace
