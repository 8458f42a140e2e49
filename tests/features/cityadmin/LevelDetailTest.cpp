#include "engine/widgets/Label.h"
#include "features/cityadmin/LevelDetailDialog.h"
#include "features/cityadmin/LevelRules.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"

using namespace levelRules;
using testing::ElementsAre;

namespace {

TEST(LevelRulesTest, TheStripesGoOnPastTheCurrentLevelAsIfItWereNotThere) {
    EXPECT_THAT(rowBackgrounds(5, 3), ElementsAre(-1, 1, 0, -1, 1));
    EXPECT_THAT(rowBackgrounds(4, 0), ElementsAre(1, -1, 1, -1)) << "nothing built, nothing marked";
    EXPECT_THAT(rowBackgrounds(3, 1), ElementsAre(0, -1, 1));
    EXPECT_THAT(rowBackgrounds(2, 9), ElementsAre(-1, 1));
    EXPECT_THAT(rowBackgrounds(0, 2), testing::IsEmpty());
    EXPECT_EQ(towerText("Sees the enemy's numbers|and his hero"), "Sees the enemy's numbers");
    EXPECT_EQ(towerText("Sees nothing more"), "Sees nothing more");
    EXPECT_EQ(cityLook(10), "");
    EXPECT_EQ(cityLook(12), "KarthaneUI/world_ui/world_ui_city_icon_littlecity.png");
    EXPECT_EQ(cityLook(20), "KarthaneUI/world_ui/world_ui_city_icon_capital.png");
}

using LevelDetailTest = HandlerTest;

TEST_F(LevelDetailTest, TheTableAsksWhenItHasGrownAndTheTowerShowsItsShortTexts) {
    routes::showTowerLevelDetail({360, 640});
    auto* dialog = view().getDialog<LevelDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(requests.empty()) << "not before it has grown";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingDetailInfo"));
    EXPECT_EQ(lastRequest["bid"].asInt(), 19);
    EXPECT_FALSE(dialog->find<engine::Widget>("img_back/lbl_title")->isEnabled());
    receive(
        "Building/getBuildingDetailInfo",
        R"({"bid": 19, "buildingList": [{"level": 1, "info": "Numbers|and more"}, {"level": 2, "info": "Heroes"}]})");
    EXPECT_TRUE(dialog->find<engine::Widget>("img_back/lbl_title")->isEnabled());
    EXPECT_EQ(dialog->find<engine::Label>("img_back/lbl_title")->text(), "What the Tower Tells");
    EXPECT_EQ(dialog->levels()[0].info, "Numbers");

    routes::showTechnicLevelDetail(4, 2, {360, 640});
    advance(0.6f);
    EXPECT_EQ(requests.back(), "Technic/getTechnicDetailInfo");
    EXPECT_EQ(lastRequest["tid"].asInt(), 4);
    receive("Technic/getTechnicDetailInfo", R"({"technicList": [{"level": 1, "info": "Two|lines"}]})");
    EXPECT_EQ(view().getDialog<LevelDetailDialog>()->levels()[0].info, "Two\nlines");
}

}  // namespace
