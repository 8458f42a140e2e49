// Each screen of the tour that opens from the city, opened again with every request that it made refused, and once
// more with none of them answered: the busy veil lifts, at once or when its wait runs out, and back keys still lead
// from the screen to the city, as they do when it opens with true answers. A screen that back keys do not leave even
// then leads away by design, and is passed over. A wait that runs out ends the connection, as it should: the panel of
// the lost connection is the control given back, and its retry leads on. A refused login shows its own dialog, with its
// retry, which is the refusal shown.
//
// The screens are shared among a few tests that run side by side; in a sample (`VALTORRE_SAMPLE`) only some of them
// are opened.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameController.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/login/dialogs/CommonLoginFailDialog.h"
#include "features/login/dialogs/LoginConnectFailDialog.h"
#include "support/Sample.h"
#include "support/game/JourneyTest.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/scene/GameScene.h"

namespace {

constexpr int kShards = 8;
/// In a sample, about one screen in this many is opened.
constexpr int kScreensOneIn = 3;
/// A refusal of no particular meaning, whose text the game shows.
constexpr int kRefusal = 1001;
/// Game time past the longest wait behind the busy veil.
constexpr double kPastTheWait = 21;
constexpr int kBackKeys = 8;
/// A wait that ran out ends the connection, and what the game asks again as it comes back may be one of the requests
/// left unanswered, still held back by the sweep: that wait runs out in its turn, as long as the first.
constexpr double kSecondsToComeBack = kPastTheWait;

/// The tour's picture of the busy veil raises it with no request of its own behind it: only the end of a request that
/// waits behind the veil takes it down again, and a refusal may come before the veil is up.
constexpr std::string_view kVeilByItself = "common-busy";

enum class Silence { Refused, Unanswered };

const GlobalMaskLayer* mask() {
    const GameScene* scene = ViewController::getInstance().getRunningScene();
    return scene ? scene->globalMask() : nullptr;
}

bool isVeiled() {
    const GlobalMaskLayer* shown = mask();
    return shown && shown->isRequestingShown();
}

bool isBareCity() {
    auto& view = ViewController::getInstance();
    const GlobalMaskLayer* shown = mask();
    return SceneBaseCity::running() && GameController::getInstance().isOnline() && view.getDialogCount() == 0 &&
           !isVeiled() && !(shown && (shown->isNetworkDialogShown() || shown->isConnectingShown()));
}

std::string whatIsShown() {
    auto& view = ViewController::getInstance();
    std::string said = SceneBaseCity::running() ? "the city scene" : "another scene";
    if (const BaseDialog* top = view.getTopDialog()) {
        said += fmt::format(", {} dialog(s) under {}", view.getDialogCount(), typeid(*top).name());
    }
    return said;
}

class UnansweredScreensTest : public CityJourneyTest, public testing::WithParamInterface<int> {
protected:
    // Its screens, or its launches, each start a game anew.
    static void SetUpTestSuite() { GameDriver::decodePicturesOnce(); }

    std::vector<tour::NamedStop> screensOfTheShard() const {
        const Sample sample = Sample::fromEnvironment();
        std::vector<tour::NamedStop> screens;
        int index = 0;
        for (const tour::NamedStop& screen : tour::stopsFrom(tour::From::City)) {
            if (index++ % kShards != GetParam() || screen.id == kVeilByItself) continue;
            if (sample.takes(screen.id, kScreensOneIn)) screens.push_back(screen);
        }
        return screens;
    }

    /// Refused or unanswered, the requests of the login leave the game logged out, which is no screen waiting.
    void learnTheLogin() {
        for (const Json::Value& request : game.sandbox().requests()) loginPairs_.insert(pairOf(request));
    }

    /// The faults, or none when the screen gave its controls back both times.
    std::vector<std::string> attack(const tour::NamedStop& screen) {
        std::printf("[unanswered] %s\n", screen.id.c_str());
        std::fflush(stdout);
        startInTheCity();
        game.sandbox().clearRequests();
        if (!open(screen)) return {};
        std::set<std::string> pairs;
        for (const Json::Value& request : game.sandbox().requests()) {
            const std::string pair = pairOf(request);
            if (!loginPairs_.contains(pair) && request["type"] != "Http") pairs.insert(pair);
        }
        if (pairs.empty() || !backToTheCity()) return {};
        std::vector<std::string> faults;
        for (const Silence silence : {Silence::Refused, Silence::Unanswered}) {
            if (std::string fault = attack(screen, pairs, silence); !fault.empty()) faults.push_back(fault);
        }
        return faults;
    }

private:
    static std::string pairOf(const Json::Value& request) {
        return request["type"].asString() + '.' + request["action"].asString();
    }

    std::string attack(const tour::NamedStop& screen, const std::set<std::string>& pairs, Silence silence) {
        startInTheCity();
        for (const std::string& pair : pairs) {
            if (silence == Silence::Refused) {
                game.sandbox().failNext(pair, kRefusal);
            } else {
                game.sandbox().swallowNext(pair);
            }
        }
        open(screen);
        game.sleep(silence == Silence::Refused ? 1 : kPastTheWait);
        game.sandbox().forgetMishaps();
        for (int second = 0; second < kSecondsToComeBack && isVeiled(); ++second) game.sleep(1);
        const char* how = silence == Silence::Refused ? "refused" : "unanswered";
        if (isVeiled()) return fmt::format("{}, {}: still behind the busy veil", screen.id, how);
        if (isLoginRefused()) return {};
        if (const GlobalMaskLayer* shown = mask(); shown && shown->isNetworkDialogShown()) retry();
        if (!backToTheCity()) {
            return fmt::format("{}, {}: back keys do not lead to the city from {}", screen.id, how, whatIsShown());
        }
        return {};
    }

    bool open(const tour::NamedStop& screen) {
        try {
            tour::open(game, *screen.stop);
        } catch (const DriverError&) {
            return false;
        }
        // The tour lays scripts of the tutorial over the developed city, which take every touch by design.
        GuideManager& guide = GuideManager::getInstance();
        if (!guide.isGuideState()) return true;
        if (guide.getGuideType() == GuideType::Newcomer) {
            guide.forceHideNewerGuide();
        } else {
            guide.triggerStepId(guide.maxStep() + 1);  // past its last step, which ends it
        }
        return true;
    }

    static bool isLoginRefused() {
        const auto& view = ViewController::getInstance();
        return view.getDialog<CommonLoginFailDialog>() || view.getDialog<LoginConnectFailDialog>();
    }

    void retry() {
        try {
            game.tap("ConnectAbortPanel/btn_retry");
            game.waitUntil("the game online again", [] { return GameController::getInstance().isOnline(); });
        } catch (const DriverError&) {
        }
    }

    bool backToTheCity() {
        for (int key = 0; key < kBackKeys; ++key) {
            game.sleep(1);
            if (isBareCity()) return true;
            game.back();
        }
        game.sleep(1);
        return isBareCity();
    }

    void startInTheCity() {
        ViewController::getInstance().removeAllDialogs();
        // A showcase of the tour's own would lie over the next screen, and live on under the maps.
        tour::closePages();
        game.sleep(1);
        if (!isBareCity()) game.launchAndLogIn();
    }

    std::set<std::string> loginPairs_;
};

TEST_P(UnansweredScreensTest, EachScreenGivesItsControlsBackWhenItsRequestsAreRefusedOrUnanswered) {
    learnTheLogin();
    std::vector<std::string> faults;
    for (const tour::NamedStop& screen : screensOfTheShard()) {
        for (std::string& fault : attack(screen)) faults.push_back(std::move(fault));
    }
    std::string named;
    for (const std::string& fault : faults) named += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " screens wait for ever:" << named;
}

INSTANTIATE_TEST_SUITE_P(Shares, UnansweredScreensTest, testing::Range(0, kShards));

}  // namespace
