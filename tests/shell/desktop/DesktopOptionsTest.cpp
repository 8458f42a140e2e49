/*
 * Turns lists of arguments into DesktopOptions and checks both the fields read and the sandbox
 * options and switches derived from them. A parse that succeeds returns an empty optional, and
 * each mistake listed here returns 2.
 */
#include <gtest/gtest.h>

#include "shell/desktop/DesktopOptions.h"

namespace {

std::optional<int> parse(DesktopOptions& options, std::vector<const char*> arguments) {
    // The first argument stands for the program's name, as in any argv, so the options proper
    // start at the second.
    arguments.insert(arguments.begin(), "valtorre");
    return options.parse(static_cast<int>(arguments.size()), arguments.data(), "");
}

TEST(DesktopOptions, ReadsEveryOption) {
    DesktopOptions options;
    ASSERT_FALSE(parse(options, {"--server-list", "example.test:81", "--transport-key", "k", "--data-dir", "d",
                                 "--start", "developed", "--scene", "download", "--bot-raids", "0"}));
    EXPECT_EQ(options.serverList->host, "example.test");
    EXPECT_EQ(options.serverList->port, "81");
    EXPECT_EQ(options.scene, SubSceneType::Download);
    const sandbox::Options sandbox = options.sandboxOptions();
    EXPECT_EQ(sandbox.transportKey, "k");
    // The sandbox keeps its state in a subfolder of the data folder, so "d" gives "d/sandbox".
    EXPECT_EQ(sandbox.stateFolder, "d/sandbox");
    EXPECT_EQ(sandbox.start, sandbox::Start::Developed);
    EXPECT_EQ(options.sandboxSwitches().botRaidSeconds, 0) << "the raids turned off";
}

TEST(DesktopOptions, TheSandboxThatIsPlayedRaidsUnlessToldOtherwise) {
    DesktopOptions options;
    ASSERT_FALSE(parse(options, {}));
    EXPECT_EQ(options.sandboxSwitches().botRaidSeconds, sandbox::kPlayedRaidSeconds);
    EXPECT_GT(sandbox::kPlayedRaidSeconds, 0);
    // The same object is parsed again: 600 replaces the default, while the pace, not named, keeps
    // the value of a fresh Switches.
    ASSERT_FALSE(parse(options, {"--bot-raids", "600"}));
    EXPECT_EQ(options.sandboxSwitches().botRaidSeconds, 600);
    EXPECT_EQ(options.sandboxSwitches().botPaceSeconds, sandbox::Switches{}.botPaceSeconds);
}

TEST(DesktopOptions, RefusesMistakes) {
    // The port must be a number from end to end and fit a port's range, so 70000 and "8x" both
    // fail. A raid time of 0 is accepted above, but a negative one is not.
    const std::vector<const char*> mistakes[] = {
        {"--server-list", "host"},
        {"--server-list", ":80"},
        {"--server-list", "host:70000"},
        {"--server-list", "host:8x"},
        {"--transport-key", ""},
        {"--start", "rich"},
        {"--scene", "city"},
        {"--bot-raids", "-5"},
        {"--bot-raids", "often"},
        {"--colour"},
    };
    for (const auto& arguments : mistakes) {
        DesktopOptions options;
        EXPECT_EQ(parse(options, arguments), 2) << arguments.back();
    }
}

}  // namespace
