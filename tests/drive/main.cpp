/// valtorre-drive: plays the game with no display, by commands from standard input (docs/testing.md).

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>

#include <json/writer.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/Clock.h"
#include "protocol/World.h"
#include "support/game/Ask.h"
#include "support/game/GameDriver.h"
#include "util/json/Fields.h"

namespace {

// Kept in step with kCommands by hand: nothing checks that a command listed here exists there.
constexpr const char* kDescription = R"(Plays Valtorre with no display, by one command a line from standard input:
  wait NAME [SECONDS]    tap NAME | tap X Y    drag X1 Y1 X2 Y2    type TEXT    back
  sleep SECONDS          tree                  shot FILE.png
  login                  city CID...
Without --data-dir nothing is kept.)";

/// Exactly `count` numbers, or nothing.
std::optional<std::vector<double>> numbersIn(const std::string& text, size_t count) {
    std::istringstream words(text);
    std::vector<double> numbers(count);
    for (double& number : numbers) words >> number;
    std::string rest;
    // Reaching the end while reading the last number leaves the stream good, so "3 4" passes for a
    // count of 2. "3" fails in the loop above, and "3 4 x" fails because a further word can be
    // read.
    return words && !(words >> rest) ? std::optional(numbers) : std::nullopt;
}

std::vector<double> requireNumbers(const std::string& text, size_t count) {
    if (auto numbers = numbersIn(text, count)) return *numbers;
    throw DriverError(fmt::format("Expected {} number(s)", count));
}

// Hands back the reference it was given, so the result lives no longer than the argument.
const std::string& require(const std::string& argument) {
    if (argument.empty()) throw DriverError("An argument is missing");
    return argument;
}

// The last word counts as the seconds if it is a number, and the rest as the name, which may hold
// spaces: "Start Game 5" waits 5 seconds for "Start Game". A name that itself ends in a number
// needs the seconds too, as in "Level 2 10".
void wait(GameDriver& game, const std::string& arguments) {
    const size_t space = require(arguments).rfind(' ');
    const auto seconds = space == std::string::npos ? std::nullopt : numbersIn(arguments.substr(space), 1);
    seconds ? game.wait(arguments.substr(0, space), seconds->front()) : game.wait(arguments);
}

// Exactly two numbers make a point; anything else is a name, so "10 20" is a place and "10" a
// name.
void tap(GameDriver& game, const std::string& arguments) {
    const auto point = numbersIn(arguments, 2);
    point ? game.tap(engine::Vec2{point->front(), point->back()}) : game.tap(require(arguments));
}

void drag(GameDriver& game, const std::string& arguments) {
    const auto ends = requireNumbers(arguments, 4);
    game.drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void printLine(const Json::Value& value) {
    Json::StreamWriterBuilder oneLine;
    // No indentation keeps the whole value on one line, and the flush by endl lets a program at
    // the other end of a pipe read the answer before it sends its next command.
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    std::cout << Json::writeString(oneLine, value) << std::endl;
}

void tree(GameDriver&, const std::string&) {
    printLine(Screen().toJson());
}

/// What the world map knows of the cities on these tiles, as the server sent it.
void city(GameDriver& game, const std::string& arguments) {
    VTProtocol::World::GetMapGridCityInfoRequest request;
    std::istringstream tiles(require(arguments));
    for (int tile = 0; tiles >> tile;) request.cids.push_back(tile);
    // Begun as an object, so that a reply that encodes no fields prints as {} and not as null.
    Json::Value reply = Json::objectValue;
    json::encode(ask(game, request), reply);
    printLine(reply);
}

// The lambdas must capture nothing, or they would not convert to the plain function pointers held
// here.
const std::map<std::string, void (*)(GameDriver&, const std::string&)> kCommands{
    {"wait", wait},
    {"tap", tap},
    {"drag", drag},
    {"type", [](GameDriver& game, const std::string& text) { game.type(require(text)); }},
    {"back", [](GameDriver& game, const std::string&) { game.back(); }},
    {"sleep", [](GameDriver& game, const std::string& seconds) { game.sleep(requireNumbers(seconds, 1)[0]); }},
    {"tree", tree},
    {"login", [](GameDriver& game, const std::string&) { game.launchAndLogIn(); }},
    {"city", city},
    {"shot", [](GameDriver& game, const std::string& file) { game.shot(require(file)); }},
};

// Runs one line: the first word picks the command and the rest goes to it as one string, inner
// spaces kept. Blank lines and lines that begin with # do nothing.
void obey(GameDriver& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.starts_with('#')) return;
    std::string arguments;
    std::getline(words >> std::ws, arguments);
    // Takes off trailing blanks and the \r of a Windows line end. If nothing else is left, the
    // search gives npos, npos + 1 is 0, and the whole string is erased.
    arguments.erase(arguments.find_last_not_of(" \t\r") + 1);

    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriverError("There is no such command");
    command->second(game, arguments);
}

}  // namespace

int main(int argc, char** argv) {
    // Standard output carries only the trees.
    spdlog::set_default_logger(spdlog::stderr_color_mt("drive"));
    DesktopOptions options;
    if (const auto status = options.parse(argc, argv, kDescription)) return *status;

    // Names the step under way for the error message below: "launch" until the first command is
    // read, then that command's line. The first failure ends the run, and the end of the input
    // ends it with success.
    std::string line = "launch";
    try {
        GameDriver game(options, engine::wallClockMillis());
        game.launch();
        while (std::getline(std::cin, line)) obey(game, line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << line << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
