// The rules of the *Util classes that need the texts or the state.

#include <array>

#include <fmt/format.h>

#include "app/CountryUtil.h"
#include "app/TaskUtil.h"
#include "app/TroopUtil.h"
#include "app/assets/ResourceManager.h"
#include "app/settings/Settings.h"
#include "data/CollegeUtil.h"
#include "data/ConfigManager.h"
#include "data/EquipmentUtil.h"
#include "data/EventUtil.h"
#include "data/RecruitUtil.h"
#include "data/StartTroopUtil.h"
#include "data/UnionUtil.h"
#include "data/VipUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Random.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "support/game/UiTest.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/json/Parse.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class RulesTest : public UiTest {
protected:
    // Sets the server clock that time-dependent rules compare with, so a test can place an end
    // time before, at or after the present.
    static void setNow(int seconds) { ServerClock::getInstance().calibrateTimeOffset(seconds, seconds); }
};

/// In the city, where the tutorials show.
class CityRulesTest : public HandlerTest {
protected:
    // The city's resources are loaded before its scene is created, and the step lets the scene
    // settle before a test asks for a tutorial.
    CityRulesTest() {
        ResourceManager::getInstance().loadResource(routes::citySceneResources());
        view().getRunningScene()->enterSubScene(routes::createCityScene(), {});
        step();
    }
    // Replaces the player's whole task list with one group holding this one task, so nothing else
    // can be recommended.
    static void recommend(int tid) {
        writablePlayer().taskInfos = MemTaskInfos{{{.id = 1, .taskDetailList = {{.score = 5, .tid = tid}}}}};
    }
};

TEST_F(RulesTest, AttributeLinesNameEachSoldierKindUnlessAllAreMeant) {
    // In each damage entry the first two numbers are the own and the opposing soldier kind, the
    // third tells damage dealt (0) from damage taken (1), and the last is the percentage. So {4,
    // 7, 0, 10} reads as Spearman against Hussar +10%. Attribute 77 is unknown and leaves no trace
    // in the text.
    MemSuitEffectInfo effect{.trigCount = 3, .damageHateList = {{4, 7, 0, 10}, {4, 6, 1, 15}}};
    effect.attributeMap = {{9, 5}, {3, 12}, {77, 1}};
    effect.soldierKinds = {4, 6};
    EXPECT_EQ(EquipmentUtil::getSuitAttrDes(effect),
              "Bravery +12, Spearman speed +5%, Archer speed +5%, Spearman damage against Hussar +10%, "
              "Spearman damage taken from Archer reduced by 15%.");
    // The same effect given twice adds up, 5 + 5 = 10. Kind 5 is not among the effect's kinds 4
    // and 6, so it gets nothing.
    EXPECT_EQ(EquipmentUtil::getSuitEffectByTypeAndSid(EquipmentAttribute::Speed, {effect, effect}, 6), 10);
    EXPECT_EQ(EquipmentUtil::getSuitEffectByTypeAndSid(EquipmentAttribute::Speed, {effect}, 5), 0);

    // Once all twelve kinds are listed, the line says Soldiers instead of repeating itself for
    // each kind.
    effect.soldierKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    effect.damageHateList.clear();
    EXPECT_EQ(EquipmentUtil::getSuitAttrDes(effect), "Bravery +12, Soldiers speed +5%.");
    // A trigCount of 2 yields no text at all, where 3 gave the full line.
    effect.trigCount = 2;
    EXPECT_EQ(EquipmentUtil::getSuitAttrDes(effect), "");
}

TEST_F(RulesTest, HeroFigures) {
    // At 10 the salary is just the sum of the other three, 50 + 60 + 70. At 40 it is not: they add
    // up to 600 and the result is 2000.
    EXPECT_EQ(RecruitUtil::getSalary(10, 50, 60, 70), 180);
    EXPECT_EQ(RecruitUtil::getSalary(40, 300, 200, 100), 2000);
    const MemHero hero{
        .commandAdd = 5, .commandBase = 90, .commandArmorAdd = 4, .leadGoodsAddPercent = 25, .leadSkillAddPercent = 10};
    // The flat values are added first and the two percentages are summed before they apply: (90 +
    // 5 + 4) * 1.35 = 133.65, cut down to 133.
    EXPECT_EQ(RecruitUtil::getActualLeadership(hero), 133);
    // Skill 101005 shares the picture of 101001, while 101010 has none and gives an empty path.
    EXPECT_THAT(RecruitUtil::getSkillIconById(101005), EndsWith("_101001.jpg"));
    EXPECT_EQ(RecruitUtil::getSkillIconById(101010), "");
}

TEST_F(RulesTest, HeroLevelStopsWhereTheTableEnds) {
    // Level 1 begins at 10 experience and needs 40 more, which is where level 2 begins. The table
    // ends there, although level 2 still names an upgradeExp of 100.
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [
        {"level": 1, "totalExp": 10, "upgradeExp": 40}, {"level": 2, "totalExp": 50, "upgradeExp": 100}]})"));
    // Below the first row the level is 0. An experience of 20 is (20 - 10) / 40 = 0.25 of the way
    // through level 1, and 50 starts level 2 afresh. With 9999 the level stays at the last row and
    // the share is held at 1.
    const std::tuple<int, int, float> cases[] = {{9, 0, 0}, {10, 1, 0}, {20, 1, 0.25f}, {50, 2, 0}, {9999, 2, 1}};
    for (const auto& [exp, level, share] : cases) {
        EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(exp), level) << exp;
        EXPECT_EQ(RecruitUtil::getCorrespondingLevelExpPercent(exp), share) << exp;
    }
}

TEST_F(RulesTest, MarchOrdersSuitTheirTargets) {
    using enum StartTroopOrder;
    using Error = StartTroopErrorType;
    const struct {
        StartTroopOrder order;
        int flag;
        int userState;
        Error expected;
    } cases[] = {
        {Transport, 1, 0, Error::None},
        {Transport, 2, 0, Error::TransportTarget},
        {Dispatch, 4, 0, Error::DispatchTarget},
        {Dispatch, 1, 1, Error::NewcomerToFriend},
        {Dispatch, 0, 1, Error::None},
        {Scout, 4, 1, Error::UnderNewcomerShield},
        {Plunder, 8, 0, Error::WarNotStarted},
        {Plunder, 1, 0, Error::ScoutTarget},
        {Plunder, 3, 0, Error::PlunderTarget},
        {Occupy, 7, 0, Error::OccupyTarget},
        {Occupy, 6, 0, Error::None},
        {Monster, 8, 1, Error::None},
    };
    // The player's state matters as much as the target: with flag 1 a dispatch is refused in state
    // 1, yet with flag 0 the same player may send it.
    for (const auto& c : cases) {
        writablePlayer().user.state = UserState{c.userState};
        const MemWorldCityInfo target{.cid = 2, .flag = static_cast<CityRelation>(c.flag)};
        // The rows have no names, so the message gives the index of the failing one.
        EXPECT_EQ(StartTroopUtil::checkTargetOrder(c.order, 1, &target), c.expected) << &c - cases;
        // Starting from city 2 makes the target its own start. That refusal wins over whatever
        // else the row would give, for allowed and forbidden orders alike.
        EXPECT_EQ(StartTroopUtil::checkTargetOrder(c.order, 2, &target), Error::TargetIsStart);
    }
    // Without a target city a dispatch has nowhere to go, while occupying is still allowed.
    EXPECT_EQ(StartTroopUtil::checkTargetOrder(Dispatch, 1, nullptr), Error::DispatchTarget);
    EXPECT_EQ(StartTroopUtil::checkTargetOrder(Occupy, 1, nullptr), Error::None);
}

TEST_F(RulesTest, PacksAreOfferedWhereTheirCountriesAre) {
    shell.country = "FR";
    const std::vector<CfgMoneyShop> packs = {{.id = 1},
                                             {.id = 2, .country = "DE,FR"},
                                             {.id = 3, .country = "DE"},
                                             {.id = 4, .country = "FR,FR"},
                                             {.id = 5, .country = "fr"}};
    std::vector<int> offered;
    for (const CfgMoneyShop& pack : CountryUtil::getCountryMoneyItems(packs)) offered.push_back(pack.id);
    // Pack 1 names no country and is offered everywhere. Pack 4 lists FR twice and appears twice,
    // as each match counts, and pack 5 is left out because the comparison minds the case.
    EXPECT_THAT(offered, ElementsAre(1, 2, 4, 4));

    CountryUtil::payssionCountry.clear();
    EXPECT_FALSE(CountryUtil::isPayssionCountry()) << "before the shop has told any";
    CountryUtil::payssionCountry = "BR,FR";
    EXPECT_TRUE(CountryUtil::isPayssionCountry());
    // The list is static and outlives this test, so it is emptied again for those that follow.
    CountryUtil::payssionCountry.clear();
}

TEST_F(RulesTest, GatheringEndsOnlyOnThatField) {
    for (const auto& [id, tile] : {std::pair{1, 123'456}, {2, 123'457}}) {
        MemReportTroop troop;
        troop.id = id;
        troop.targetcid = tile;
        writableQueues().troopQueues.add(troop);
        TroopUtil::refreshTroopQueueWithGatherInfo({.starttime = 500, .troopid = id});
    }
    // There is no march 3, so this gathering info is ignored and adds no entry; the size check
    // below relies on that.
    TroopUtil::refreshTroopQueueWithGatherInfo({.troopid = 3});
    // 124536 ends the gathering of march 1, whose target is 123456. Both numbers mean the same
    // field with its digits in a different order, so the two forms must not be compared directly.
    // March 2 on the neighbouring field keeps gathering.
    TroopUtil::endTroopGather(124'536);
    EXPECT_EQ(writableQueues().troopQueues.size(), 2);
    EXPECT_FALSE(writableQueues().getTroopQueue(1)->isGather);
    EXPECT_TRUE(writableQueues().getTroopQueue(2)->isGather);
    EXPECT_EQ(writableQueues().getTroopQueue(2)->gatherStartTime, 500);
}

TEST_F(RulesTest, TheNextTaskSkipsWhatIsDoneOrUnderWay) {
    // These two running queues are matched to tasks by their parameter: research 9 belongs to the
    // third task and training 4 to the fourth.
    writableQueues().technicQueues.add({.id = 1, .tid = 9});
    writableQueues().barrackQueues.add({.qid = 1, .sid = 4});
    const std::vector<MemTaskItemInfo> tasks{{.tid = 1},
                                             {.state = MemTaskItemInfo::kStateFinished, .tid = 2},
                                             {.sepcailParam = 9, .sort = TaskKind::Research, .tid = 3},
                                             {.sepcailParam = 4, .sort = TaskKind::TrainSoldiers, .tid = 4}};
    // Starting from the first task, the finished second and the third, whose research is running,
    // are passed over. The result points into the given list, so the list must outlive it.
    EXPECT_EQ(TaskUtil::getNext(tasks, tasks[0]), &tasks[3]);
    EXPECT_TRUE(TaskUtil::isTaskProcessing(tasks[3]));

    writablePlayer().taskInfos =
        MemTaskInfos{{{.id = 1}, {.id = MemTaskGroupInfo::kApartId}, {.id = 2, .taskDetailList = tasks}}};
    // The finished task sits in the last group and is not reported. Only when the first group
    // holds the same tasks does its number 2 come back.
    EXPECT_EQ(TaskUtil::getFirstTaskCompleteTid(), 0);
    writablePlayer().taskInfos->taskInfos[0].taskDetailList = tasks;
    EXPECT_EQ(TaskUtil::getFirstTaskCompleteTid(), 2);
}

TEST_F(RulesTest, NoBuildingQueueIsFreeWhileMoreRunThanAreAllowed) {
    setNow(1000);
    writableQueues().defaultBuildingQueue = 1;
    // One queue is allowed and none runs, so one is free. The first building fills it, and the
    // second makes the difference 1 - 2 = -1, which must not be taken for a free queue.
    EXPECT_TRUE(TaskUtil::isExtraBuildingQueue());
    for (int id : {1, 2}) {
        MemBuilding building;
        building.id = id;
        writableQueues().buildingQueues.add(building);
        EXPECT_FALSE(TaskUtil::isExtraBuildingQueue());
    }
}

TEST_F(RulesTest, ResearchNeedsTheWholeAmount) {
    writableCity().cityResource.food = 99.5f;
    // The stock is not rounded: 99.5 is short of 100 but covers 99. The last check shows that a
    // single unmet condition blocks research that costs nothing.
    EXPECT_FALSE(CollegeUtil::dealMatchAllCondition({.foodNeed = 100}));
    EXPECT_TRUE(CollegeUtil::dealMatchAllCondition({.foodNeed = 99}));
    EXPECT_FALSE(CollegeUtil::dealMatchAllCondition({.conditions = {{}}}));
}

TEST_F(RulesTest, TheEventButtonShowsTheMostUrgentEvent) {
    using enum MainEventShow::State;
    EXPECT_EQ(EventUtil::getMainEventShow({}, 0), (MainEventShow{None, 0}));
    // The later event stands first on purpose, so the answer cannot come from list order. At 50
    // the nearer start, 100, is shown, at 200 the event still runs because its end counts as part
    // of it, and at 250 the next start is 300.
    const std::vector<MemMainEventStartEndInfo> events = {{300, 400}, {100, 200}};
    const std::pair<int, MainEventShow> cases[] = {
        {50, {Coming, 100}}, {150, {Running, 200}}, {200, {Running, 200}}, {250, {Coming, 300}}, {500, {Over, 0}}};
    for (const auto& [now, expected] : cases) {
        EXPECT_EQ(EventUtil::getMainEventShow(events, now), expected) << now;
    }
}

TEST_F(RulesTest, SomeEventIconsDependOnTheList) {
    // The same event type gets three different pictures, depending only on the list that shows it.
    const EventType type{17};
    EXPECT_THAT(EventUtil::getItemEventIcon(type, EventEntranceType::EventList), EndsWith("_23.png"));
    EXPECT_THAT(EventUtil::getItemEventIcon(type, EventEntranceType::AnniversaryList), EndsWith("_olympic_2.png"));
    EXPECT_THAT(EventUtil::getItemEventIcon(type, EventEntranceType::None), EndsWith("icon_5.png"));
}

TEST_F(RulesTest, AllianceTablesSurviveAnyNumberFromTheServer) {
    EXPECT_TRUE(UnionUtil::isMeetRight(UnionPosition::Leader, UnionRight::ChangeLeader));
    EXPECT_FALSE(UnionUtil::isMeetRight(UnionPosition::ViceLeader, UnionRight::ChangeLeader));
    // The known rights run from 0 to 22, so 23 is the first number past them. Unknown positions
    // and rights grant nothing, and colours and names fall back to a harmless default instead of
    // reading past a table.
    for (int wild : {-1, 23, std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(UnionUtil::isMeetRight(UnionPosition{wild}, UnionRight::Gifts));
        EXPECT_FALSE(UnionUtil::isMeetRight(UnionPosition::Leader, UnionRight{wild}));
        EXPECT_EQ(UnionUtil::getUnionFlagColor(wild), UnionUtil::UNION_FLAG_COLORS[0]);
        EXPECT_EQ(UnionUtil::getUnionPositionName(UnionPosition{wild}), "Member");
        EXPECT_EQ(UnionUtil::getUnionRelationName(wild), "Neutral");
    }
    using enum UnionPosition;
    std::vector positions{Member, Leader, ViceLeader, Elder, Officer};
    // The numbers of the positions run member, leader, vice leader, elder, officer, which is not
    // their rank. Sorting by rank therefore needs this comparison.
    std::ranges::sort(positions,
                      [](UnionPosition a, UnionPosition b) { return UnionUtil::compareUnionPosition(a, b) < 0; });
    EXPECT_THAT(positions, ElementsAre(Member, Officer, Elder, ViceLeader, Leader));

    engine::setRandomSource([] { return 1 << 28; });  // An eighth: 1250.
    // The separators show the parts of the id, packed as decimal digits: 2, 10, 10, 32 and 10 make
    // 210103210.
    EXPECT_EQ(UnionUtil::randomFlagId(), 2'10'10'32'10);
    engine::setRandomSource({});
}

TEST_F(RulesTest, EachAlliancePositionHoldsTheRightsOfItsColumn) {
    // Right by right: member, leader, vice leader, elder, officer; then the title key and the icon's word.
    struct Row {
        int right;
        // The index is the number of the position, so the order of the columns must follow that of
        // UnionPosition.
        std::array<bool, 5> held;
        const char* title;
        const char* icon;
    };
    // Rights do not simply grow with rank: the leader lacks right 10, which the three positions
    // below hold, and alone has 11 and 17. A null title or icon means that the function returns an
    // empty string.
    const Row rows[] = {
        {0, {0, 1, 1, 1, 0}, "union_info_txt_dealapply", "apply"},
        {1, {0, 1, 1, 1, 0}, "union_info_txt_dealinvitation", "invite"},
        {2, {1, 1, 1, 1, 1}, "union_info_txt_check_gift", "gift"},
        {3, {1, 1, 1, 1, 1}, "union_info_txt_check_help", "help"},
        {4, {1, 1, 1, 1, 1}, "union_tab_txt_event", "event"},
        {5, {0, 1, 1, 0, 0}, "union_info_txt_change_relation", "relation"},
        {6, {0, 1, 1, 0, 0}, "union_info_txt_sendmail", "mail"},
        {7, {1, 1, 1, 1, 1}, "union_info_txt_share", "share"},
        {8, {0, 1, 1, 0, 0}, "union_info_txt_change_flag", "change_flag"},
        {9, {0, 1, 1, 0, 0}, "union_info_txt_change_intro", "intro"},
        {10, {0, 0, 1, 1, 1}, "union_info_txt_demission", "change_position"},
        {11, {0, 1, 0, 0, 0}, "union_info_txt_changeleader", "change_leader"},
        {12, {1, 1, 1, 1, 1}, "union_info_txt_leave", "exit"},
        {13, {0, 1, 1, 0, 0}, "union_info_txt_change_announce", "announce"},
        {14, {0, 1, 1, 1, 0}, nullptr, nullptr},
        {15, {0, 1, 1, 0, 0}, nullptr, nullptr},
        {16, {0, 1, 1, 1, 0}, "union_info_txt_set_provicy", nullptr},
        {17, {0, 1, 0, 0, 0}, "union_info_txt_dissolve_union", nullptr},
        {18, {0, 1, 1, 0, 0}, nullptr, nullptr},
        {19, {0, 1, 1, 0, 0}, nullptr, nullptr},
        {20, {0, 1, 1, 1, 0}, "union_info_txt_stock_union_good", nullptr},
        {21, {0, 1, 1, 1, 1}, "union_info_txt_buy_union_good", nullptr},
        {22, {0, 1, 1, 1, 0}, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        const UnionRight right{row.right};
        for (int position = 0; position < 5; ++position) {
            EXPECT_EQ(UnionUtil::isMeetRight(UnionPosition{position}, right), row.held[position])
                << "right " << row.right << ", position " << position;
        }
        EXPECT_EQ(UnionUtil::getUnionRightTitle(right), row.title ? tr(row.title) : "") << row.right;
        EXPECT_EQ(UnionUtil::getUnionRightIcon(right),
                  row.icon ? fmt::format("KarthaneUI/union_ui/union_ui_option_{}.png", row.icon) : "")
            << row.right;
    }
}

TEST_F(RulesTest, VipNeedsALevelAndTimeLeft) {
    setNow(100);
    // VIP ends at its very last second: with the clock at 100 an end of 100 is over. Level 0 is
    // never active, however much time is left.
    const std::tuple<int, int, bool> cases[] = {{0, 200, false}, {1, 200, true}, {1, 100, false}};
    for (const auto& [level, end, active] : cases) {
        writablePlayer().vipLevel = level;
        writablePlayer().vipEndTime = end;
        EXPECT_EQ(VipUtil::isVipActivated(), active) << level << " " << end;
    }
    // The sign and the percent mark depend on the privilege: build time is a reduction in percent,
    // queues are a plain count, and an unknown number is still shown as a percentage.
    EXPECT_EQ(VipUtil::getVipDeatailItem(VipPrivilege::BuildTime, 10), "Construction time: -10%");
    EXPECT_EQ(VipUtil::getVipDeatailItem(VipPrivilege::BuildingQueues, 3), "Building queues: +3");
    EXPECT_EQ(VipUtil::getVipDeatailItem(500, 5), "Unknown: +5%");
}

TEST_F(CityRulesTest, TheBattleTaskBringsItsTutorialOnceWhenItIsRecommended) {
    GuideManager& guide = GuideManager::getInstance();
    recommend(88);
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 88);
    EXPECT_FALSE(guide.isGuideState());

    recommend(89);
    // Asking for the recommended task has a side effect: for task 89 it starts the tutorial and
    // stores that it was shown. Task 88 above did neither.
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 89);
    ASSERT_TRUE(guide.isGuideState());
    EXPECT_EQ(guide.getGuideType(), GuideType::Battle);
    EXPECT_TRUE(Settings::kBattleGuideShown.get());

    // A step past the last one closes the tutorial. Task 89 is still recommended, so only the
    // stored setting can keep the next call from starting it again.
    guide.triggerStepId(guide.maxStep() + 1);
    TaskUtil::getRecommendTaskItem();
    EXPECT_FALSE(guide.isGuideState()) << "once shown, it is not shown again";
}

}  // namespace
