#include <limits>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/FoodUseDialog.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/CityPlaces.h"

using testing::ElementsAre;

namespace {

TEST(CityPlacesTest, ACityIsDrawnByItsTypeAndItsGovernment) {
    const struct {
        int type, level, uid;
        const char* picture;
    } cases[] = {
        {0, 1, 7, "world_tile_city_player_lv1.png"},
        {0, 2, 7, "world_tile_city_player_lv1.png"},
        {0, 3, 7, "world_tile_city_player_lv2.png"},
        {0, 10, 7, "world_tile_city_player_lv5.png"},
        {0, 11, 7, ""},
        {0, std::numeric_limits<int>::max(), 7, ""},
        {3, 5, 7, "world_little_city_province.png"},
        {9, 5, 7, "world_tile_city_npc.png"},
        {0, 5, 894, "world_tile_city_babarian.png"},
    };
    for (const auto& c : cases) {
        const std::string icon = cityPlaces::cityIcon(c.type, c.level, c.uid);
        EXPECT_EQ(icon.empty() ? "" : icon.substr(icon.rfind('/') + 1), c.picture) << c.type << " " << c.level;
    }
}

class FoodUseTest : public HandlerTest {
protected:
    FoodUseTest() { writablePlayer().realNobilityInfo = MemNobilityInfo{.cityCount = 3, .id = 1}; }
};

TEST_F(FoodUseTest, TwoCitiesOfThreeLeaveOneEmptyPlaceAndFiveLockedAndOnlyCitiesOpenTheirDetail) {
    routes::showFoodUse();
    advance(0.6f);
    auto* dialog = view().getDialog<FoodUseDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getCityFoodInfo"));
    receive("City/getCityFoodInfo", R"({"foodInfoList": [
        {"cid": 120034, "cityName": "Highgarth", "foodAdd": -1234.7, "cityArmyFoodUse": 900,
         "myTroops": [{"cid": 200204, "targetcid": 203210, "fooduse": 40}]},
        {"cid": 150150, "cityName": "Dunmere", "foodAdd": 800}]})");
    std::vector<int> cids;
    for (const MemFoodInfo& entry : dialog->entries()) cids.push_back(entry.cid);
    EXPECT_THAT(cids, ElementsAre(120034, 150150, -1, -2, -2, -2, -2, -2));

    auto* list = dialog->find<engine::ScrollView>("pnl_city_item");
    const auto& rows = list->innerContainer()->children();
    ASSERT_EQ(rows.size(), 8u);
    auto* first = dynamic_cast<engine::Widget*>(rows[0].get());
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->text(), "-1,234/h");
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->color(), engine::Color3(255, 0, 0));

    tapOn(dynamic_cast<engine::Widget*>(rows[2].get()));
    tapOn(dynamic_cast<engine::Widget*>(rows[5].get()));
    EXPECT_EQ(dialog->detailPanel(), nullptr) << "empty and locked places have no detail";
    tapOn(first);
    ASSERT_NE(dialog->detailPanel(), nullptr);
    EXPECT_EQ(dialog->detailPanel()->find<engine::Label>("img_back/lbl_incity_use")->text(),
              "Eaten in the city: 900/h");
    EXPECT_FALSE(
        dialog->detailPanel()->find<engine::Widget>("img_back/img_incity_troop_back/lbl_no_troops")->isEnabled());
    EXPECT_TRUE(
        dialog->detailPanel()->find<engine::Widget>("img_back/img_outcity_troop_back/lbl_no_troops")->isEnabled());
}

TEST_F(FoodUseTest, ALowNobilityCannotChangeTheTaskButton) {
    auto* setting = openDialog<FoodUseChangeTaskIconDialog>();
    advance(0.6f);
    forget();
    tapOn(setting, "img_back/btn_change");
    EXPECT_THAT(toasts(), ElementsAre("A higher nobility is needed for this."));
    EXPECT_TRUE(requests.empty());
    writablePlayer().realNobilityInfo->id = 2;
    tapOn(setting, "img_back/btn_change");
    EXPECT_THAT(requests, ElementsAre("Event/setTaskIcon"));
    EXPECT_EQ(lastRequest["taskIcon"].asInt(), 1);
}

}  // namespace
