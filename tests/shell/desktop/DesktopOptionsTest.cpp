#include <gtest/gtest.h>

#include "shell/desktop/DesktopOptions.h"

namespace {

std::optional<int> parse(DesktopOptions& options, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "valtorre");
    return options.parse(static_cast<int>(arguments.size()), arguments.data(), "");
}

TEST(DesktopOptions, ReadsEveryOption) {
    DesktopOptions options;
    ASSERT_FALSE(parse(options, {"--server-list", "example.test:81", "--transport-key", "k", "--data-dir", "d",
                                 "--start", "developed", "--scene", "download"}));
    EXPECT_EQ(options.serverList->host, "example.test");
    EXPECT_EQ(options.serverList->port, "81");
    EXPECT_EQ(options.scene, SubSceneType::Download);
    const sandbox::Options sandbox = options.sandboxOptions();
    EXPECT_EQ(sandbox.transportKey, "k");
    EXPECT_EQ(sandbox.stateFolder, "d/sandbox");
    EXPECT_EQ(sandbox.start, sandbox::Start::Developed);
}

TEST(DesktopOptions, RefusesMistakes) {
    const std::vector<const char*> mistakes[] = {
        {"--server-list", "host"},
        {"--server-list", ":80"},
        {"--server-list", "host:70000"},
        {"--server-list", "host:8x"},
        {"--transport-key", ""},
        {"--start", "rich"},
        {"--scene", "city"},
        {"--colour"},
    };
    for (const auto& arguments : mistakes) {
        DesktopOptions options;
        EXPECT_EQ(parse(options, arguments), 2) << arguments.back();
    }
}

}  // namespace
