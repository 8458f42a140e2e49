/*
 * Runs a second game as a child process and talks to it over two pipes, one line at a time. The
 * constructor starts the process, with its error output going to a log in the data folder.
 * Commands pass through `read`, which writes one and waits for one line of JSON; `run` builds on
 * it for commands without an answer. When no usable answer comes, `fail` throws with the end of
 * the log.
 */
#include "support/game/SecondClient.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sandbox/Server.h"
#include "sandbox/game/Realm.h"

namespace {

/// The driver's program lies beside the test's.
std::filesystem::path driveProgram() {
    // Resolved from the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "valtorre-drive";
}

void closePipe(int (&ends)[2]) {
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace

SecondClient::SecondClient(sandbox::Server& server, const std::filesystem::path& dataFolder)
    : server_(server), log_(dataFolder / "drive.log") {
    std::filesystem::create_directories(dataFolder);
    // A game that has ended reads no more commands, and the test should hear of it from `read`.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string program = driveProgram().string();
    if (!std::filesystem::exists(program)) throw std::runtime_error(program + " is not built");
    const std::string serverList = fmt::format("127.0.0.1:{}", server.httpPort());
    const std::string data = dataFolder.string();
    int toGame[2];
    int fromGame[2];
    if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) throw std::runtime_error("no pipes for the second client");
    process_ = ::fork();
    if (process_ == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        // The log is what `fail` quotes later; each start empties it.
        if (FILE* log = std::fopen(log_.c_str(), "w")) ::dup2(::fileno(log), STDERR_FILENO);
        // The duplicates on standard input and output stay open. The originals must go, above all
        // the writing end of `toGame`: while the game held it, its input would never end.
        closePipe(toGame);
        closePipe(fromGame);
        ::execl(program.c_str(), program.c_str(), "--server-list", serverList.c_str(), "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    // The parent has closed its copy of the game's writing end, so `answers_` reaches its end once
    // the game is gone instead of blocking.
    commands_ = ::fdopen(toGame[1], "w");
    answers_ = ::fdopen(fromGame[0], "r");
}

SecondClient::~SecondClient() {
    // Ends the game's input before the wait, which blocks until the process has ended.
    std::fclose(commands_);
    std::fclose(answers_);
    int status = 0;
    ::waitpid(process_, &status, 0);
}

int SecondClient::logIn() {
    run("login");
    int uid = 0;
    // Read right after the login is done, so the last uid is this client's as long as nobody else
    // logs in meanwhile.
    server_.withRealm([&](const sandbox::Realm& realm) { uid = realm.lastLoginUid; });
    server_.leaveOutOfTraffic(uid);
    return uid;
}

void SecondClient::run(std::string_view command) {
    // The driver answers "tree" only once it has carried out what came before.
    read(fmt::format("{}\ntree", command));
}

Json::Value SecondClient::read(std::string_view command) {
    fmt::print(commands_, "{}\n", command);
    // Without the flush the command would stay in the buffer while both sides wait.
    std::fflush(commands_);
    Json::Value value;
    std::istringstream line(readLine());
    if (line.str().empty() || !(line >> value)) fail(command);
    return value;
}

std::string SecondClient::readLine() {
    std::string line;
    // The end of the output and a blank line both give an empty string, which `read` treats as a
    // failure.
    for (int c = std::fgetc(answers_); c != EOF && c != '\n'; c = std::fgetc(answers_)) line += static_cast<char>(c);
    return line;
}

void SecondClient::fail(std::string_view command) {
    std::ostringstream said;
    said << std::ifstream(log_).rdbuf();
    const std::string words = said.str();
    constexpr std::size_t kLastWords = 4000;
    // Keeps the tail: of a log of 10000 bytes, those from 6000 on.
    throw std::runtime_error(fmt::format("The second client failed at \"{}\":\n{}", command,
                                         words.size() > kLastWords ? words.substr(words.size() - kLastWords) : words));
}
