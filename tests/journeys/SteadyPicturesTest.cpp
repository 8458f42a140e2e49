// A screen opened twice, each time in a freshly installed game of the same process, is drawn the same to the byte:
// what moves on it (the city's walkers, clouds and fountains, the top bar's boxes, a dialog coming in) follows the
// game's clock and seed alone, not the real time, the order of addresses in memory or what an earlier game left
// behind. So the tour's pictures of two builds can be compared byte for byte.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/game/JourneyTest.h"
#include "tour/Tour.h"

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const tour::Stop& stopCalled(const std::string& id) {
    for (const tour::NamedStop& stop : tour::stopsFrom(tour::From::City)) {
        if (stop.id == id) return *stop.stop;
    }
    throw std::runtime_error("The tour has no screen " + id);
}

/// The picture of the screen, as a PNG file's bytes, in a game of its own.
std::string pictureOf(const tour::Stop& stop) {
    GameDriver game;
    game.launchAndLogIn();
    tour::open(game, stop);
    // The game's own folder, which goes with it.
    const std::filesystem::path file = game.options().dataDir / "picture.png";
    game.shot(file);
    return bytesOf(file);
}

class SteadyPicturesTest : public testing::TestWithParam<const char*> {};

TEST_P(SteadyPicturesTest, AScreenOpenedAgainInAFreshGameIsTheSamePicture) {
    const tour::Stop& stop = stopCalled(GetParam());
    const std::string first = pictureOf(stop);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == pictureOf(stop)) << GetParam() << " was drawn differently the second time";
}

// The bare city with its life, and a dialog over it with the top bar's gift box behind.
INSTANTIATE_TEST_SUITE_P(Screens, SteadyPicturesTest, testing::Values("city-scene-inner", "events-online-reward"));

}  // namespace
