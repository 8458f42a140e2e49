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

TEST_F(TechnicHandlerTest, ResearchStartsFinishesAndStops) {
    receive("Technic/startUpgradeTechnic", R"({"techList": [{"tid": 3, "level": 1}]})");
    EXPECT_TRUE(writableQueues().technicQueues.empty());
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

TEST_F(TechnicHandlerTest, TheToastNamesTheTechnologyInFullWhateverItHolds) {
    const std::string name = "100%n " + std::string(400, 'x');
    writableKinds().cfgTechnics.add({.tid = 3, .name = name});
    CollegeUtil::upgradeNowTid = 3;
    receive("Technic/upgradeImmediately", R"({"money": 12})");
    EXPECT_THAT(toasts(), ElementsAre(EndsWith(name)));
}

}  // namespace
