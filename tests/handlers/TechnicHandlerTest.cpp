/*
 * Feeds replies of the technology requests through receive and checks the research queue, the
 * stored levels and balance, the follow-up requests and the toast. The first test carries one
 * piece of research through start, finish and stop, so its steps depend on each other. The second
 * goes through a table of replies and compares the requests each one sets off, and the last looks
 * at the text of a toast.
 */
#include "app/events/CityAdmin.h"
#include "data/CollegeUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"

using namespace testing;

namespace {

using TechnicHandlerTest = HandlerTest;

// Queue entries are kept by queue id, here 8, while a stop names the technology. Stopping
// technology 4 therefore leaves entry 8 alone, and stopping 3 removes it.
TEST_F(TechnicHandlerTest, ResearchStartsFinishesAndStops) {
    receive("Technic/startUpgradeTechnic", R"({"techList": [{"tid": 3, "level": 1}]})");
    EXPECT_TRUE(writableQueues().technicQueues.empty());
    // An assertion that ends the test, because the pointer for this technology is followed further
    // down.
    ASSERT_NE(writableCity().getSysTechnisById(3), nullptr);

    receive("Technic/startUpgradeTechnic", R"({"queue": {"id": 8, "tid": 3, "level": 2}})");
    receive("Technic/finishTechnic", R"({"technic": {"id": 8, "tid": 3, "level": 2}, "userMoney": 12})");
    EXPECT_EQ(writableCity().getSysTechnisById(3)->level, 2);
    EXPECT_EQ(writablePlayer().user.money, 12);

    receive("Technic/stopUpgradeTechnic", R"({"stopedTid": 4})");
    EXPECT_TRUE(writableQueues().technicQueues.contains(8));
    receive("Technic/stopUpgradeTechnic", R"({"stopedTid": 3})");
    EXPECT_TRUE(writableQueues().technicQueues.empty());
}

// The finish reply has queue id 8 and technology 5; the event must carry the 5, and no other row
// may raise it.
TEST_F(TechnicHandlerTest, EachReplyAsksForWhatItChangedAndAFinishNamesItsTechnology) {
    std::vector<int> finished;
    listener.listen<LogicTriggerEvent::TechnicFinishedAtOnce>([&](int tid) { finished.push_back(tid); });
    const struct {
        const char* pair;
        const char* body;
        std::vector<std::string_view> requests;
    } cases[] = {
        {"Technic/startUpgradeTechnic", R"({"queue": {"id": 8, "tid": 3}})", {kSyncResources, kGetBuildingState}},
        {"Technic/stopUpgradeTechnic", R"({"stopedTid": 3})", {kSyncResources, kGetBuildingState}},
        // The queue's change asks once more by itself.
        {"Technic/finishTechnic",
         R"({"technic": {"id": 8, "tid": 5, "level": 2}, "userMoney": 12})",
         {kGetBuildingState, kGetBuildingState}},
        {"Technic/upgradeImmediately", R"({"money": 12})", {kSyncResources}},
        {"Technic/upgradeTechnicImmediatelyByGoldWhenLacRes", R"({"money": 12})", {kSyncResources}},
        {"Technic/getTechnicDetailInfo", "{}", {}},
    };
    for (const auto& c : cases) {
        forget();
        receive(c.pair, c.body);
        // The expected names are string views and are copied into strings so that they can be
        // compared with the recorded requests.
        EXPECT_EQ(requests, std::vector<std::string>(c.requests.begin(), c.requests.end())) << c.pair;
    }
    EXPECT_THAT(finished, ElementsAre(5));
}

TEST_F(TechnicHandlerTest, TheToastNamesTheTechnologyInFullWhateverItHolds) {
    // A percent sign followed by a letter would be taken as a directive if the name were used as a
    // printf format, and its 406 characters would be cut by a short fixed buffer.
    const std::string name = "100%n " + std::string(400, 'x');
    writableKinds().cfgTechnics.add({.tid = 3, .name = name});
    // The reply holds nothing but the balance, so the technology for the toast comes from this
    // static value, which must match the kind added above.
    CollegeUtil::upgradeNowTid = 3;
    receive("Technic/upgradeImmediately", R"({"money": 12})");
    EXPECT_THAT(toasts(), ElementsAre(EndsWith(name)));
}

}  // namespace
