/*
 * Checks the level tables of buildings and technics in two layers. The rules for stripes, tower
 * texts and city pictures are called directly as plain functions. The dialog is opened through its
 * routes, given time to grow, and then fed a reply as JSON, after which its widgets are measured.
 * Each dialog test follows that order, because the request goes out after the opening animation
 * and the rows exist after the reply.
 */
#include <fmt/format.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/LevelDetailDialog.h"
#include "features/cityadmin/LevelRules.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"

using namespace levelRules;
using testing::ElementsAre;

namespace {

// The current level's row is 0 and the other rows alternate between -1 and 1. For five rows at
// level 3 the unmarked rows read -1, 1, -1, 1 with the 0 set between them, so the row after the
// mark continues the pattern.
TEST(LevelRulesTest, TheStripesGoOnPastTheCurrentLevelAsIfItWereNotThere) {
    EXPECT_THAT(rowBackgrounds(5, 3), ElementsAre(-1, 1, 0, -1, 1));
    EXPECT_THAT(rowBackgrounds(4, 0), ElementsAre(1, -1, 1, -1)) << "nothing built, nothing marked";
    EXPECT_THAT(rowBackgrounds(3, 1), ElementsAre(0, -1, 1));
    // A current level beyond the last row marks nothing, yet the stripes still begin with -1,
    // unlike level 0 above, where they begin with 1.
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
    // The caller passes no building id for the tower, so the route itself has to supply 19.
    EXPECT_EQ(lastRequest["bid"].asInt(), 19);
    EXPECT_FALSE(dialog->find<engine::Widget>("img_back/lbl_title")->isEnabled());
    receive(
        "Building/getBuildingDetailInfo",
        R"({"bid": 19, "buildingList": [{"level": 1, "info": "Numbers|and more"}, {"level": 2, "info": "Heroes"}]})");
    EXPECT_TRUE(dialog->find<engine::Widget>("img_back/lbl_title")->isEnabled());
    EXPECT_EQ(dialog->find<engine::Label>("img_back/lbl_title")->text(), "What the Tower Tells");
    // The tower drops everything from the bar onwards, while a technic's text further down turns
    // the same bar into a line break.
    EXPECT_EQ(dialog->levels()[0].info, "Numbers");

    routes::showTechnicLevelDetail(4, 2, {360, 640});
    advance(0.6f);
    EXPECT_EQ(requests.back(), "Technic/getTechnicDetailInfo");
    EXPECT_EQ(lastRequest["tid"].asInt(), 4);
    receive("Technic/getTechnicDetailInfo", R"({"technicList": [{"level": 1, "info": "Two|lines"}]})");
    EXPECT_EQ(view().getDialog<LevelDetailDialog>()->levels()[0].info, "Two\nlines");
}

TEST_F(LevelDetailTest, TheRowsStackFromTheTopAndTheSeparatorsFollowTheTablesHeight) {
    // Both sides of the 727 limit are covered. Each row is at least 20 high, so forty rows come to
    // 800 or more and must scroll, while three short rows are the small case.
    for (const int count : {3, 40}) {
        routes::showLevelDetail(BuildingKind::House, 2, {360, 640});
        advance(0.6f);
        auto* dialog = view().getDialog<LevelDetailDialog>();
        ASSERT_NE(dialog, nullptr);
        std::string list;
        for (int level = 1; level <= count; ++level)
            list += fmt::format(R"({}{{"level": {}, "info": "Room for {} more"}})", level > 1 ? "," : "", level, level);
        receive("Building/getBuildingDetailInfo", fmt::format(R"({{"bid": 5, "buildingList": [{}]}})", list));
        auto* scroll = dialog->find<engine::ScrollView>("img_back/pnl_item");
        std::vector<LevelDetailItem*> rows;
        // The cast keeps the rows and passes over container children of other types, so the count
        // below concerns rows alone.
        for (engine::Widget* child : scroll->innerContainer()->widgetChildren())
            if (auto* row = dynamic_cast<LevelDetailItem*>(child)) rows.push_back(row);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
        float total = 0;
        for (const LevelDetailItem* row : rows) total += row->size().height;
        const float innerHeight = scroll->innerSize().height;
        EXPECT_FLOAT_EQ(innerHeight, total > 727 ? total : scroll->size().height) << count;
        // Positions are measured upwards from the bottom, so the walk starts at the inner height
        // and goes down. With an inner height of 800 and rows of 40, the first row sits at 760 and
        // the second at 720.
        float top = innerHeight;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto* detail = rows[i]->find<engine::Label>("lbl_detail");
            EXPECT_FLOAT_EQ(rows[i]->size().width, 600);
            EXPECT_FLOAT_EQ(rows[i]->size().height, detail->textSize().height + 20);
            EXPECT_FLOAT_EQ(detail->size().width, 475);
            EXPECT_EQ(text(*rows[i], "lbl_level"), tr("building_detail_txt_level", i + 1))
                << "numbered by their place in the list";
            top -= rows[i]->size().height;
            EXPECT_FLOAT_EQ(rows[i]->position().y, top);
        }
        // For rows totalling 120 the bottom separator sits at 605 and the vertical line is 122
        // long. Past 727 they stay at 0 and 727.
        EXPECT_FLOAT_EQ(scroll->find<engine::Widget>("img_sep_bottom")->position().y, total > 727 ? 0 : 725 - total);
        EXPECT_EQ(dialog->find<engine::Widget>("img_back/img_sep_vertical")->size(),
                  (engine::Size{2, total > 727 ? 727.f : total + 2}));
        // The dialog is closed and given time to leave, so that the next pass looks up its own
        // dialog.
        dialog->hideDialog();
        advance(0.6f);
    }
}

}  // namespace
