/*
 * Sends refusals, which are replies with a nonzero ret, and checks how the client reacts to them.
 * Depending on the reply's name and code, a refusal is shown, kept silent, answered by a dialog or
 * followed by another step, such as repeating a request or remembering a fact. The listener that
 * made the request hears of the refusal too. Several tests set up stores, a scene or the tutorial
 * first, because the reaction depends on that state.
 */
#include "app/GameController.h"
#include "app/ProgressQueueController.h"
#include "app/settings/Settings.h"
#include "data/PacketGoodsManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "protocol/City.h"
#include "support/CapturedLog.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Shop.h"
#include "ui/guide/GuideManager.h"

using namespace testing;

namespace {

using ErrorHandlerTest = HandlerTest;

// The same code can end differently by reply: 900001 is shown with its number for a login by
// email, as plain text for a purchase check, and not as the server's text for an upgrade. A login
// refused with 12 shows "12,No", while the same refusal by Facebook shows only "No". Code 10051 on
// opening a packet is silent, but 10052 is shown.
TEST_F(ErrorHandlerTest, TheFirstRuleThatAppliesDecidesTheToast) {
    const struct {
        const char* pair;
        int ret;
        const char* message;
        std::vector<std::string> shown;
    } cases[] = {
        {"User/doLogin", 900006, "No", {}},
        {"User/doLogin", 12, "No", {"12,No"}},
        {"User/loginByEmail", 900001, "", {"900001,"}},
        {"User/loginByFacebook", 12, "No", {"No"}},
        {"Http/getServerList", 500, "No", {}},
        {"User/userPayMoneyVerifyByApple", 900001, "No", {"No"}},
        {"Building/upgrade", 1, "No", {"No"}},
        {"Battle/enterBattleByObserver", 1, "No", {}},
        {"CrossBattleOp/enterBattleByObserver", 1, "No", {}},
        {"City/dummyChangePosition", 1, "No", {}},
        {"Chat/openPacket", 10051, "No", {}},
        {"Chat/openPacket", 10052, "No", {"No"}},
        {"City/changeTax", 1, "No", {"No"}},
        {"City/changeTax", 1, "", {}},
    };
    for (const auto& refusal : cases) {
        forget();
        receive(refusal.pair, fmt::format(R"({{"ret": {}, "msg": "{}"}})", refusal.ret, refusal.message));
        EXPECT_EQ(toasts(), refusal.shown) << refusal.pair << " " << refusal.ret;
        // This includes City/dummyChangePosition, which asks again only when the city lies off the
        // map; the fixture's city does not.
        EXPECT_THAT(requests, IsEmpty());
    }

    forget();
    // Being short of gold is answered with a dialog, so the server's own text must not appear
    // among the toasts.
    receive("Building/upgrade", R"({"ret": 900001, "msg": "No"})");
    EXPECT_THAT(toasts(), Not(Contains("No")));
}

TEST_F(ErrorHandlerTest, ARefusedUpgradeEndsTheMainTutorialUnlessGoldIsShort) {
    auto& guide = GuideManager::getInstance();
    // The tutorial is set up inside the city scene, and the step lets that scene take effect
    // before init is called.
    view().getRunningScene()->enterSubScene(engine::create<BaseSubScene>(SubSceneType::City));
    step();
    guide.init();
    for (const char* pair : {"Building/upgrade", "Building/upgradeImmediately"}) {
        SCOPED_TRACE(pair);
        forget();
        // The pass before leaves the saved step at maxStep, so it is put back to the start before
        // the tutorial can run again.
        guide.saveStep(0);
        ASSERT_TRUE(guide.startNewerGuide());
        receive(pair, R"({"ret": 900001, "msg": "Short"})");
        EXPECT_TRUE(guide.isGuideState()) << "the gold dialog answers that alone";
        EXPECT_NE(view().getDialog(DialogType::NoEnoughGoldDialog), nullptr);
        EXPECT_EQ(guide.getSavedStep(), 0);
        // Takes the gold dialog away, so that the second refusal starts with none open.
        view().removeAllDialogs();

        receive(pair, R"({"ret": 7, "msg": "Not here"})");
        step();
        EXPECT_FALSE(guide.isGuideState());
        EXPECT_EQ(guide.getSavedStep(), guide.maxStep());
        // The list was last cleared at the top of the pass, so this one toast also proves that
        // "Short" was never shown.
        EXPECT_THAT(toasts(), ElementsAre("Not here"));
    }
}

// The msg is an array where text is expected. The code must still be read and handed to onError,
// and the success callback must not run.
TEST_F(ErrorHandlerTest, AMalformedRefusalStillReachesItsListener) {
    int code = 0;
    listener.request(VTProtocol::City::ChangeTaxRequest{}, [] { FAIL(); },
                     {.onError = [&](const auto& error) { code = error.getRetCode(); }});
    receive("City/changeTax", R"({"ret": 4, "msg": [1]})");
    EXPECT_EQ(code, 4);
}

// The two shops send the proof under different names, signedData and receipt, and both must reach
// consumePurchase even though the check was refused. The log is captured before the replies
// arrive, and the word searched for is common to both proofs.
TEST_F(ErrorHandlerTest, ARefusedPurchaseIsConsumedAndItsProofNeverLogged) {
    const CapturedLog log;
    receive("User/userPayMoneyVerifyByMe", R"({"ret": 1, "signedData": "proof-a"})");
    receive("User/userPayMoneyVerifyByApple", R"({"ret": 1, "receipt": "proof-b"})");
    EXPECT_THAT(shell.calls, ElementsAre("consumePurchase(proof-a)", "consumePurchase(proof-b)"));
    EXPECT_THAT(log.text(), Not(HasSubstr("proof")));
}

TEST_F(ErrorHandlerTest, ACityOffTheMapAsksForAPlaceAgain) {
    // Each of these ids counts as off the map, and the refusal is then followed by the same
    // request with the player's id.
    for (const int cityId : {0, 501'010, 10'000}) {
        forget();
        writableCity().city.cid = cityId;
        receive("City/dummyChangePosition", R"({"ret": 1})");
        EXPECT_THAT(requests, ElementsAre("City/dummyChangePosition")) << cityId;
        EXPECT_EQ(lastRequest["userId"], kUserId);
    }
}

// Both packet codes mark the packet as received, though only one of them shows a toast. The chatId
// must be text: the number 3 is not converted and leaves "3" unmarked.
TEST_F(ErrorHandlerTest, SomeCodesTeachTheClientSomething) {
    receive("User/bindGoogle", R"({"ret": 3025})");
    receive("Chat/openPacket", R"({"ret": 10051, "chatId": "a"})");
    receive("Chat/openPacket", R"({"ret": 10052, "chatId": "b"})");
    receive("Chat/openPacket", R"({"ret": 10052, "chatId": 3})");
    const auto& packets = PacketGoodsManager::getInstance();
    EXPECT_TRUE(Settings::kGoogleBound.get());
    EXPECT_TRUE(packets.isReceived("a"));
    EXPECT_TRUE(packets.isReceived("b"));
    EXPECT_FALSE(packets.isReceived("3"));
}

// The sixty calls of the first poll send a single check. After its refusal the second poll sends
// one more, so a refused check does not stop the polling for good.
TEST_F(ErrorHandlerTest, ARefusedQueueCheckIsRepeated) {
    writableQueues().barrackQueues.add({.qid = 1});
    const auto poll = [] {
        for (int second = 0; second < 60; ++second) GameController::getInstance().queues().checkPerFrame(100, 1000);
    };
    poll();
    ASSERT_THAT(requests, ElementsAre("User/checkAQueue"));
    receive("User/checkAQueue", R"({"ret": 1})");
    poll();
    EXPECT_THAT(requests, ElementsAre("User/checkAQueue", "User/checkAQueue"));
}

}  // namespace
