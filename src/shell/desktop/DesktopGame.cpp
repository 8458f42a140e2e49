/*
 * Turns the command line's options into a running application, connected either to the sandbox in
 * this process or to a named server list. The caller owns the sandbox and passes it in already
 * listening, because its port goes into the settings.
 */
#include "shell/desktop/DesktopGame.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/StorageNotices.h"
#include "sandbox/Server.h"

namespace {

Application::Options applicationOptions(const DesktopOptions& options, const sandbox::Server* server) {
    NetSettings net{.transportKey = options.transportKey};
    if (server) {
        net.serverListHosts = {{.host = "127.0.0.1", .port = std::to_string(server->httpPort())}};
        net.connectPause = {};
    } else {
        // Without a sandbox the options must name a server list; `value()` throws if they do not.
        net.serverListHosts = {options.serverList.value()};
    }
    const HostData& web = net.serverListHosts.front();
    net.fileServer = "http://" + web.host + ":" + web.port + "/";
    return {.writablePath = options.dataDir / "files", .net = net, .firstScene = options.scene};
}

}  // namespace

// The shell is built before the application, which is given a reference to work with.
DesktopGame::DesktopGame(const DesktopOptions& options, sandbox::Server* server, Browser browser)
    : shell_(options.dataDir, std::move(browser)), application_(shell_, applicationOptions(options, server)) {
    if (director().hasEnded()) throw std::runtime_error("The game's texts cannot be read. ./play builds them again.");
    // Asked once the application exists, and only of a sandbox.
    if (server && server->takeBeganAfresh()) {
        tellStorageNotice(
            {server->savesNothing() ? StorageNotice::Kind::RealmNotSaved : StorageNotice::Kind::RealmReset});
    }
}

void DesktopGame::requireContent() {
    const std::string content = engine::Files::contentPath();
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error(
            fmt::format("The game's content is missing: {} does not exist. ./play builds it.", content));
    }
}
