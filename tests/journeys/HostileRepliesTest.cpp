// Every class of reply and push that the game knows, sent by a server that means harm: keys missing, values of the
// wrong kind, numbers that are negative, zero, beyond 32 and 64 bits or fractions, and ids that name nothing. The
// game must drop or bear each one, and play on.
//
// The bodies begin as the sandbox's own replies and pushes of a short journey, and as each class's listed fields.
// Then each screen of the tour that opens from the city is opened again with varied answers to the requests that it
// makes as it opens, so that a screen reads what a hostile server says of its own, and hears varied pushes while open.
//
// HOSTILE_VARIANTS sets how many varied bodies each class gets (24 by default; 0 sends every variation),
// HOSTILE_SCREEN_ROUNDS how many times each screen is opened with varied answers (1), HOSTILE_SEED picks another
// sample, and HOSTILE_DROPS how many bodies that end the connection travel over the socket (2). The screens are
// shared among a few tests that run side by side; in a sample (`VALTORRE_SAMPLE`) only some of them are opened.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "app/GameController.h"
#include "app/Subscriber.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/base/Missing.h"
#include "features/city/scene/SceneBaseCity.h"
#include "journeys/PlacesBeyondTheCity.h"
#include "net/NetMessageController.h"
#include "protocol/AppMessageFactory.h"
#include "protocol/City.h"
#include "protocol/ReplyClass.h"
#include "shell/desktop/DesktopShell.h"
#include "support/Sample.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "support/protocol/ReplyExamples.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "util/json/Convert.h"

namespace {

using VTProtocol::ReplyExample;

constexpr int kDefaultVariants = 24;
constexpr int kDefaultScreenRounds = 1;
constexpr int kDefaultDrops = 2;
/// Tests among which the screens are shared.
constexpr int kScreenShards = 8;
/// In a sample, about one screen in this many is opened with hostile answers.
constexpr int kScreensOneIn = 3;
constexpr std::uint64_t kDefaultSeed = 20'261'228;
/// Bodies that the sandbox sent, kept for each class.
constexpr std::size_t kCapturedPerClass = 2;
/// Frames sent between two frames of the game, so that several arrive together as they do from a busy server.
constexpr std::size_t kFramesPerBatch = 48;
/// Push classes sent while each screen is open, and varied bodies of each.
constexpr std::size_t kPushesPerScreen = 8;
constexpr int kVariantsPerPush = 3;
/// The chance that a body that ends the connection goes over the socket, while drops are left.
constexpr double kChanceToSendAnEnding = 0.05;
/// Classes between two lines of progress.
constexpr int kClassesPerProgressLine = 50;
/// Game time for the journey whose replies are the first bodies.
constexpr double kJourneySeconds = 20;

/// The request whose answer shows that the game still plays (`checkTheGameAnswers`).
constexpr std::string_view kProbe = "City.getCityList";

constexpr std::string_view kLogins = "User.login";

/// Arrive over the socket to end the session on purpose, so they are handed to the dispatcher directly.
const std::set<std::string> kSessionEnders = {"User.duplicateLogin"};

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// One value of each kind.
std::vector<Json::Value> otherKinds() {
    return {"x", 7, true, Json::Value(), Json::Value(Json::arrayValue), Json::Value(Json::objectValue)};
}

/// Numbers that no field expects.
std::vector<Json::Value> hostileNumbers() {
    return {
        -1,
        0,
        Json::Int64(std::numeric_limits<std::int32_t>::max()) + 1,
        Json::Int64(std::numeric_limits<std::int32_t>::min()) - 1,
        Json::Int64(std::numeric_limits<std::int64_t>::min()),
        Json::UInt64(std::numeric_limits<std::uint64_t>::max()),
        1e300,
        -1e300,
        0.5,
        -2.5,
        // An id that exists nowhere.
        987'654'321,
    };
}

/// Texts that a number, a list or markup is read from.
std::vector<Json::Value> hostileTexts() {
    return {"", "-1", "987654321", "99999999999999999999", "1,2", "-5,-1,-1,", "{}%s%n<font color='", "a,b,c"};
}

std::string nameOf(const ReplyExample& entry) {
    return entry.notifyType ? fmt::format("Notify.{}", *entry.notifyType)
                            : fmt::format("{}.{}", entry.type, entry.action);
}

std::string nameOf(const Json::Value& message) {
    const std::string type = json::toString(json::member(message, "type"));
    const std::string action = json::toString(json::member(message, "action"));
    if (type == "Notify" && action == "Notify") return fmt::format("Notify.{}", json::toInt(message["notifyType"]));
    return type + "." + action;
}

/// The keys that only route a message.
bool isEnvelopeKey(const std::string& key) {
    return key == "type" || key == "action" || key == "ret" || key == "notifyType";
}

/// A step from a value to one inside it.
using Step = std::variant<std::string, Json::ArrayIndex>;
using Path = std::vector<Step>;

/// One change to a body: the value at `path` removed, or replaced.
struct Variation {
    const Json::Value* body;
    Path path;
    std::optional<Json::Value> replacement;
};

Json::Value* at(Json::Value& value, const Step& step) {
    if (const auto* key = std::get_if<std::string>(&step)) return &value[*key];
    return &value[std::get<Json::ArrayIndex>(step)];
}

Json::Value applied(const Variation& variation) {
    Json::Value body = *variation.body;
    Json::Value* parent = &body;
    for (std::size_t i = 0; i + 1 < variation.path.size(); ++i) parent = at(*parent, variation.path[i]);
    const Step& last = variation.path.back();
    if (variation.replacement) {
        *at(*parent, last) = *variation.replacement;
    } else if (const auto* key = std::get_if<std::string>(&last)) {
        parent->removeMember(*key);
    } else {
        Json::Value removed;
        parent->removeIndex(std::get<Json::ArrayIndex>(last), &removed);
    }
    return body;
}

/// Every variation of the values in `value`: each removed, each replaced by a value of every other kind, each
/// number by the hostile numbers and each text by the hostile texts. Of a list, only the first element is varied.
void collectVariations(const Json::Value* body, const Json::Value& value, Path& path, std::vector<Variation>& out) {
    const auto vary = [&](const Step& step, const Json::Value& child) {
        path.push_back(step);
        out.push_back({body, path, std::nullopt});
        for (const Json::Value& kind : otherKinds()) {
            if (kind.type() != child.type()) out.push_back({body, path, kind});
        }
        if (child.isNumeric() && !child.isBool()) {
            for (const Json::Value& number : hostileNumbers()) out.push_back({body, path, number});
        }
        if (child.isString()) {
            for (const Json::Value& text : hostileTexts()) out.push_back({body, path, text});
        }
        collectVariations(body, child, path, out);
        path.pop_back();
    };
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            if (path.empty() && isEnvelopeKey(key)) continue;
            vary(key, value[key]);
        }
    } else if (value.isArray() && !value.empty()) {
        vary(Json::ArrayIndex{0}, value[0]);
    }
}

bool endsWith(std::string key, std::string_view end) {
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key.ends_with(end);
}

/// An example names the player's own city and the player, so that what it carries is not passed over as another's.
void makeOwn(Json::Value& value) {
    if (value.isArray()) {
        for (Json::Value& element : value) makeOwn(element);
    }
    if (!value.isObject()) return;
    for (const std::string& key : value.getMemberNames()) {
        Json::Value& member = value[key];
        if (member.isIntegral() && (endsWith(key, "cid") || endsWith(key, "cityid"))) {
            member = cityStore().getCurrentCityId();
        } else if (member.isIntegral() && (endsWith(key, "uid") || endsWith(key, "userid"))) {
            member = playerStore().user.uid;
        }
        makeOwn(member);
    }
}

Json::Value withEnvelope(const ReplyExample& entry, Json::Value body) {
    body["type"] = std::string(entry.type);
    body["action"] = std::string(entry.action);
    body["ret"] = 0;
    if (entry.notifyType) body["notifyType"] = *entry.notifyType;
    return body;
}

/// Envelopes that choose nothing, or choose a class by a value of the wrong kind.
std::vector<Json::Value> hostileEnvelopes() {
    std::vector<Json::Value> messages;
    const auto push = [](const Json::Value& code) {
        Json::Value message;
        message["type"] = "Notify";
        message["action"] = "Notify";
        message["notifyType"] = code;
        return message;
    };
    for (const Json::Value& number : hostileNumbers()) messages.push_back(push(number));
    for (const Json::Value& kind : otherKinds()) messages.push_back(push(kind));
    for (const Json::Value& ret : hostileNumbers()) {
        Json::Value refusal;
        refusal["type"] = "City";
        refusal["action"] = "synchCityResource";
        refusal["ret"] = ret;
        refusal["msg"] = "{}%s";
        messages.push_back(refusal);
    }
    Json::Value unknown;
    unknown["type"] = "Nowhere";
    unknown["action"] = "nothing";
    messages.push_back(unknown);
    return messages;
}

struct Figures {
    int classes = 0;
    int frames = 0;
    int dropped = 0;
    int ending = 0;
    int endingSent = 0;
    int direct = 0;
    int screens = 0;
    int screenAnswers = 0;
    /// Varied pushes sent while a screen was open.
    int screenPushes = 0;
    /// Screens whose way there failed with hostile answers, which is their right: a list may stay empty.
    int screensRefused = 0;
    std::vector<std::string> leftTheCity;
};

class HostileRepliesTest : public CityJourneyTest {
protected:
    explicit HostileRepliesTest(sandbox::Start start = sandbox::Start::Developed)
        : CityJourneyTest(start),
          variants_(fromEnvironment("HOSTILE_VARIANTS", kDefaultVariants)),
          screenRounds_(fromEnvironment("HOSTILE_SCREEN_ROUNDS", kDefaultScreenRounds)),
          drops_(fromEnvironment("HOSTILE_DROPS", kDefaultDrops)),
          random_(static_cast<std::uint64_t>(fromEnvironment("HOSTILE_SEED", kDefaultSeed))) {}

    /// What the sandbox said during a short journey in the city, by class.
    void captureBodies() {
        game.sleep(kJourneySeconds);
        for (const Json::Value& message : game.sandbox().replies()) {
            if (json::toInt(json::member(message, "ret")) != 0) continue;
            auto& kept = captured_[nameOf(message)];
            Json::Value body = message;
            for (const char* key : {"type", "action", "ret", "notifyType"}) body.removeMember(key);
            if (kept.size() < kCapturedPerClass && std::ranges::find(kept, body) == kept.end()) kept.push_back(body);
        }
    }

    /// What the sandbox sent of this class. A class that is read by hand, and so has no example, borrows what was
    /// sent of the other classes of its type, as the replies of the several logins are alike.
    std::vector<Json::Value> capturedBodies(const ReplyExample& entry, const Json::Value& example) {
        std::vector<Json::Value> bodies = captured_[nameOf(entry)];
        if (!bodies.empty() || !example.empty()) return bodies;
        const std::string type = std::string(entry.type) + ".";
        for (const auto& [name, kept] : captured_) {
            if (name.starts_with(type) && !kept.empty() && bodies.size() < kCapturedPerClass) {
                bodies.push_back(kept.front());
            }
        }
        return bodies;
    }

    /// The varied bodies of one class, with their envelopes: `count` of them, or all when it is 0.
    std::vector<Json::Value> variedMessages(const ReplyExample& entry, int count) {
        Json::Value example = entry.body();
        std::vector<Json::Value> bodies = capturedBodies(entry, example);
        makeOwn(example);
        bodies.push_back(example);
        bodies.emplace_back(Json::objectValue);

        std::vector<Variation> variations;
        for (const Json::Value& body : bodies) {
            Path path;
            variations.push_back({&body, {}, std::nullopt});
            collectVariations(&body, body, path, variations);
        }
        if (count > 0 && variations.size() > static_cast<std::size_t>(count)) {
            std::ranges::shuffle(variations, random_);
            variations.resize(static_cast<std::size_t>(count));
        }

        std::vector<Json::Value> messages;
        for (const Variation& variation : variations) {
            messages.push_back(withEnvelope(entry, variation.path.empty() ? *variation.body : applied(variation)));
        }
        return messages;
    }

    /// Sends the varied bodies of one class, and looks that the game is still in the city and still answers.
    void attack(const ReplyExample& entry) {
        const std::string name = nameOf(entry);
        deliver(variedMessages(entry, variants_), kSessionEnders.contains(name));
        if (++figures_.classes % kClassesPerProgressLine == 0) {
            std::printf("[hostile] %d classes, %d frames so far\n", figures_.classes, figures_.frames);
            std::fflush(stdout);
        }
        checkTheGameAnswers(name);
    }

    /// Sends what the socket carries as it is; a body that ends the connection is only read here, but a few of them go
    /// over the socket too.
    void deliver(const std::vector<Json::Value>& messages, bool direct) {
        std::vector<Json::Value> batch;
        for (const Json::Value& message : messages) {
            ++figures_.frames;
            AppMessagePtr read;
            try {
                read = AppMessageFactory::createFromJson(message);
            } catch (const std::exception&) {
                // Ends the connection, which the socket's thread sees to.
                ++figures_.ending;
                if (!direct && figures_.endingSent < drops_ &&
                    std::bernoulli_distribution(kChanceToSendAnEnding)(random_)) {
                    sendEnding(message);
                }
                continue;
            }
            if (!read) ++figures_.dropped;
            if (direct) {
                ++figures_.direct;
                if (read) GameController::getInstance().messages().putMessage(read);
                continue;
            }
            batch.push_back(message);
            if (batch.size() == kFramesPerBatch) sendBatch(batch);
        }
        sendBatch(batch);
    }

    void sendBatch(std::vector<Json::Value>& batch) {
        for (const Json::Value& message : batch) game.sandbox().send(message);
        batch.clear();
        game.step();
    }

    /// A body that the factory refuses with an exception, over the socket: the connection ends, and the game comes
    /// back.
    void sendEnding(const Json::Value& message) {
        ++figures_.endingSent;
        game.sandbox().send(message);
        game.waitUntil("the connection lost",
                       [] { return GameController::getInstance().getNetState() != NetState::Connected; });
        comeBack();
    }

    /// The screen may have left the phone without a network, as the lost connection's does.
    void giveTheNetworkBack() { game.shell().device().networkAvailable = true; }

    void comeBack() {
        giveTheNetworkBack();
        game.waitUntil(
            "the city again",
            [this] {
                if (game.isShown("ConnectAbortPanel/btn_retry")) game.tap("ConnectAbortPanel/btn_retry");
                return isInTheCity();
            },
            GameDriver::kDefaultWait * 2);
    }

    static bool isInTheCity() { return SceneBaseCity::running() && GameController::getInstance().isOnline(); }

    /// A real request still gets its answer. A push may well end the session, as a lost city does; then the game is
    /// started again, and the class is named in the figures.
    void checkTheGameAnswers(const std::string& name) {
        giveTheNetworkBack();
        game.step();
        ViewController::getInstance().removeAllDialogs();
        if (!isInTheCity()) {
            figures_.leftTheCity.push_back(name);
            game.launchAndLogIn();
        }
        bool answered = false;
        Subscriber probe;
        probe.request(VTProtocol::City::GetCityListRequest{}, [&answered] { answered = true; }, {.busy = false});
        game.waitUntil("the answer to a real request after " + name, [&] { return answered; });
    }

    /// Opens the screen as the tour does, and learns what it asks the server for; then opens it again with varied
    /// answers to those requests, and looks that the game still answers.
    void attackScreen(const tour::NamedStop& screen) {
        ++figures_.screens;
        // The way to a screen may leave the phone without a network, as the lost connection's does; the screens after
        // it have theirs, or a connection that a hostile body ends could never be tried again.
        giveTheNetworkBack();
        game.sandbox().clearRequests();
        if (!openScreen(screen)) return;
        std::set<const ReplyExample*> asked;
        for (const Json::Value& request : game.sandbox().requests()) {
            const auto entry = byName_.find(nameOf(request));
            // The probe's own answers stay true, so that it tells whether the game still answers.
            // A screen that launches the game again has its logins answered truly, or it never gets to the city.
            const bool logsIn = entry != byName_.end() && entry->first.starts_with(kLogins);
            if (entry != byName_.end() && entry->first != kProbe && !logsIn) asked.insert(entry->second);
        }
        std::string names;
        for (const ReplyExample* entry : asked) names += " " + nameOf(*entry);
        std::printf("[hostile] %s asks for:%s\n", screen.id.c_str(), names.c_str());
        std::fflush(stdout);
        for (int round = 0; round < screenRounds_; ++round) {
            ViewController::getInstance().removeAllDialogs();
            game.sleep(1);
            for (const ReplyExample* entry : asked) answerNextWithHarm(*entry);
            if (openScreen(screen)) pushWhileOpen();
            // A harmful answer that the screen did not ask for this time must not reach a later screen or login.
            game.sandbox().forgetMishaps();
            checkTheGameAnswers(screen.id);
        }
        ViewController::getInstance().removeAllDialogs();
    }

    bool openScreen(const tour::NamedStop& screen) {
        try {
            tour::open(game, *screen.stop);
            return true;
        } catch (const DriverError&) {
            ++figures_.screensRefused;
            return false;
        }
    }

    /// Varied pushes of classes drawn at random, while the screen is open: a screen hears what the server says of
    /// its own matters at any time, not only in answer to its requests.
    void pushWhileOpen() {
        std::vector<const ReplyExample*> pushes;
        for (const auto& [name, entry] : byName_) {
            if (entry->notifyType && !kSessionEnders.contains(name)) pushes.push_back(entry);
        }
        std::ranges::shuffle(pushes, random_);
        if (pushes.size() > kPushesPerScreen) pushes.resize(kPushesPerScreen);
        std::vector<Json::Value> messages;
        for (const ReplyExample* entry : pushes) {
            for (Json::Value& message : variedMessages(*entry, kVariantsPerPush))
                messages.push_back(std::move(message));
        }
        figures_.screenPushes += static_cast<int>(messages.size());
        deliver(messages, false);
        game.sleep(1);
    }

    /// The next request of the class is answered with one of its varied bodies, of those that the game reads.
    void answerNextWithHarm(const ReplyExample& entry) {
        std::vector<Json::Value> messages = variedMessages(entry, 0);
        std::ranges::shuffle(messages, random_);
        for (Json::Value& message : messages) {
            try {
                AppMessageFactory::createFromJson(message);
            } catch (const std::exception&) {
                continue;  // would end the connection, which the sweep of the classes sees to
            }
            for (const char* key : {"type", "action", "ret", "notifyType"}) message.removeMember(key);
            game.sandbox().answerNext(nameOf(entry), message);
            ++figures_.screenAnswers;
            return;
        }
    }

    void expectStillInTheCity() {
        // Content that hostile ids ask for is missing by right.
        engine::clearMissingThings();
        game.sleep(2);
        EXPECT_TRUE(SceneBaseCity::running());
    }

    void report(std::chrono::steady_clock::duration took) const {
        std::string left;
        for (const std::string& name : figures_.leftTheCity) left += " " + name;
        std::printf(
            "[hostile] %d classes, %d frames (%d delivered directly), %d read as nothing, %d would end the "
            "connection (%d of them sent); %d screens, answered %d times with varied bodies (%d of them did not "
            "open with those) and sent %d varied pushes while open, %.1f s; out of the city after:%s\n",
            figures_.classes, figures_.frames, figures_.direct, figures_.dropped, figures_.ending, figures_.endingSent,
            figures_.screens, figures_.screenAnswers, figures_.screensRefused, figures_.screenPushes,
            std::chrono::duration<double>(took).count(), left.c_str());
    }

    const int variants_;
    const int screenRounds_;
    const int drops_;
    std::mt19937_64 random_;
    std::map<std::string, std::vector<Json::Value>> captured_;
    Figures figures_;
    std::map<std::string, const ReplyExample*> byName_ = [] {
        std::map<std::string, const ReplyExample*> named;
        for (const ReplyExample& entry : VTProtocol::allReplyExamples()) named.emplace(nameOf(entry), &entry);
        return named;
    }();
};

TEST_F(HostileRepliesTest, EveryClassWithHostileBodiesLeavesTheGamePlaying) {
    const auto started = std::chrono::steady_clock::now();
    captureBodies();
    ASSERT_FALSE(captured_.empty());
    deliver(hostileEnvelopes(), false);
    for (const ReplyExample& entry : VTProtocol::allReplyExamples()) attack(entry);
    report(std::chrono::steady_clock::now() - started);

    EXPECT_EQ(figures_.classes, static_cast<int>(VTProtocol::allReplyClasses().size()));
    expectStillInTheCity();
}

TEST_F(HostileRepliesTest, EachPlaceBeyondTheCityWithHostileAnswersAndPushesLeavesTheGamePlaying) {
    const auto started = std::chrono::steady_clock::now();
    captureBodies();
    // Opened as screens are, with hostile answers to what they ask and hostile pushes while they stand.
    for (const journeys::PlaceBeyondTheCity* place : journeys::kPlacesBeyondTheCity) {
        const tour::Stop stop{.name = place->name, .open = place->go, .seconds = place->settleSeconds};
        attackScreen({stop.name, &stop});
    }
    report(std::chrono::steady_clock::now() - started);

    EXPECT_EQ(figures_.screens, static_cast<int>(std::size(journeys::kPlacesBeyondTheCity)));
    expectStillInTheCity();
}

/// A new player's city a moment after its founding, with the tutorial put away: launched again, its logins are
/// answered truly and all else that it asks with hostile bodies, and hostile pushes come while it stands.
class NewCityHostileRepliesTest : public HostileRepliesTest {
protected:
    NewCityHostileRepliesTest() : HostileRepliesTest(sandbox::Start::New) {}

    void SetUp() override { journeys::foundTheCityWithoutTheTutorial(game); }
};

TEST_F(NewCityHostileRepliesTest, ANewPlayersCityWithHostileAnswersAndPushesLeavesTheGamePlaying) {
    const auto started = std::chrono::steady_clock::now();
    captureBodies();
    const tour::Stop city{.name = "a new player's city", .open = [](GameDriver& game) { game.launchAndLogIn(); }};
    attackScreen({city.name, &city});
    report(std::chrono::steady_clock::now() - started);

    EXPECT_EQ(figures_.screens, 1);
    EXPECT_GT(figures_.screenAnswers, 0) << "the city asks the server for nothing that can be answered with harm";
    expectStillInTheCity();
    EXPECT_FALSE(GuideManager::getInstance().isGuideState()) << "the tutorial that was put away came back";
}

/// One share of the tour's screens from the city.
class HostileScreensTest : public HostileRepliesTest, public testing::WithParamInterface<int> {
protected:
    // Its screens, or its launches, each start a game anew.
    static void SetUpTestSuite() { GameDriver::decodePicturesOnce(); }

    std::vector<tour::NamedStop> screensOfTheShard() const {
        const Sample sample = Sample::fromEnvironment();
        std::vector<tour::NamedStop> screens;
        int index = 0;
        for (const tour::NamedStop& screen : tour::stopsFrom(tour::From::City)) {
            if (index++ % kScreenShards == GetParam() && sample.takes(screen.id, kScreensOneIn)) {
                screens.push_back(screen);
            }
        }
        return screens;
    }
};

TEST_P(HostileScreensTest, EachScreenOpenedWithHostileAnswersLeavesTheGamePlaying) {
    const auto started = std::chrono::steady_clock::now();
    captureBodies();
    const std::vector<tour::NamedStop> screens = screensOfTheShard();
    for (const tour::NamedStop& screen : screens) attackScreen(screen);
    report(std::chrono::steady_clock::now() - started);

    EXPECT_EQ(figures_.screens, static_cast<int>(screens.size()));
    expectStillInTheCity();
}

INSTANTIATE_TEST_SUITE_P(Shares, HostileScreensTest, testing::Range(0, kScreenShards));

}  // namespace
