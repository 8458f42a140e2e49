// Research in the college with real touches: the running research seen from another, stopping it, starting one that
// the queue panel shows, the alliance's help, the speed-up, and finishing one at once for the gold shown.

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "features/cityadmin/LevelDetailDialog.h"
#include "features/cityadmin/college/StudyInfoDialog.h"
#include "features/cityadmin/college/StudyPanel.h"
#include "journeys/CityTouches.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace journeys;

namespace {

constexpr auto kDetail = "StudyInfoDialog/pnl_container/";
constexpr auto kStudy = "StudyInfoDialog/pnl_container/img_option_back/pnl_study/";
constexpr auto kStudying = "StudyInfoDialog/pnl_container/img_option_back/pnl_studing/";

class CollegeJourneyTest : public CityJourneyTest {
protected:
    StudyPanel& openCollege() {
        tapPlace(game, placeOf(game, BuildingKind::College));
        game.wait("StudyItem");
        game.sleep(1);
        return game.find<StudyPanel>("StudyPanel");
    }
    /// Taps the row of a technology, and waits for its detail to slide in.
    void openDetail(int tid) {
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("StudyItem")) {
            const auto* row = dynamic_cast<const StudyItem*>(item->node.get());
            if (row && row->getMem().tid == tid) {
                game.tap(*row);
                game.wait("StudyInfoDialog");
                game.sleep(1);
                return;
            }
        }
        game.fail("no row for that technology is in view");
    }
    void confirm() {
        game.tap("CommonWarningDialog/btn_ok");
        game.sleep(1);
    }
    int technicLevel(int tid) {
        const MemSysTechnic* technic = writableCity().getSysTechnisById(tid);
        return technic ? technic->level : 0;
    }
};

TEST_F(CollegeJourneyTest, StartHelpSpeedUpStopAndFinishAtOnce) {
    StudyPanel& panel = openCollege();
    ASSERT_TRUE(panel.currentStudy()) << "the developed city studies already";
    const int running = panel.currentStudy()->tid;

    // Another research asked to start shows the one that runs; stopping it frees the college.
    openDetail(1);
    game.tap(std::string(kStudy) + "btn_study");
    game.wait("CurrentStudyItemDialog");
    game.sleep(1);
    game.tap("CurrentStudyItemDialog/btn_stop");
    confirm();
    game.waitGone("CurrentStudyItemDialog");
    game.waitUntil("the research stopped", [&] { return !writableQueues().getTechnicQueueByTid(running); });

    // Start: resources fall and the queue panel shows the research.
    const float wood = writableCity().cityResource.wood;
    game.tap(std::string(kStudy) + "btn_study");
    game.waitUntil("the research started", [&] { return writableQueues().getTechnicQueueByTid(1) != nullptr; });
    game.sleep(1);
    EXPECT_LT(writableCity().cityResource.wood, wood);
    EXPECT_TRUE(game.isShown("MainTechnicProgressItem"));
    EXPECT_EQ(panel.detail()->mode(), StudyInfoDialog::Mode::Studying);

    // The boost button asks the alliance first, then speeds up.
    EXPECT_EQ(game.text(std::string(kStudying) + "btn_boost/lbl_boost"), tr("progress_btn_help"));
    game.tap(std::string(kStudying) + "btn_boost");
    game.sleep(2);
    EXPECT_EQ(game.sandbox().requests("Union.askUnionHelp").size(), 1u);
    EXPECT_EQ(game.text(std::string(kStudying) + "btn_boost/lbl_boost"), tr("college_txt_speedup"));
    game.tap(std::string(kStudying) + "btn_boost");
    game.wait("ProgressBoostDialog");
    game.sleep(1);
    game.tap("ProgressBoostDialog/btn_close");
    game.waitGone("ProgressBoostDialog");

    // Stop it again, from the detail.
    game.tap(std::string(kStudying) + "btn_stop");
    confirm();
    game.waitUntil("the research stopped", [&] { return !writableQueues().getTechnicQueueByTid(1); });
    EXPECT_EQ(panel.detail()->mode(), StudyInfoDialog::Mode::Study);

    // The table of what each level gives.
    game.tap(std::string(kDetail) + "img_intro_back/img_next_des/btn_info");
    game.wait("LevelDetailDialog");
    game.sleep(1);
    EXPECT_EQ(game.find<LevelDetailDialog>("LevelDetailDialog").levels().size(), 10u);
    game.back();
    game.waitGone("LevelDetailDialog");

    // Finish another at once, for exactly the gold that the button shows.
    game.tap(std::string(kDetail) + "img_intro_back/btn_close");
    game.waitGone("StudyInfoDialog");
    openDetail(2);
    const int level = technicLevel(2);
    const int money = writablePlayer().user.money;
    const int price = panel.detail()->price();
    EXPECT_EQ(game.text(std::string(kStudy) + "btn_study_now/lbl_study_now_money"),
              StringUtil::formatIntWithComma(price));
    game.tap(std::string(kStudy) + "btn_study_now");
    game.waitUntil("the research finished", [&] { return technicLevel(2) == level + 1; });
    EXPECT_EQ(writablePlayer().user.money, money - price);
}

}  // namespace
