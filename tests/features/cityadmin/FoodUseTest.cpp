/*
 * Drives the food use dialog and the task button setting as a player would: a dialog is opened,
 * time runs past its opening, a JSON answer is fed in, and then taps, texts and positions are
 * checked. The fixture puts one nobility into the writable player store, which decides how many
 * city places are open and whether the task button may be changed. Requests and toasts pile up
 * until forget() empties them, so a test calls it before a step that it wants to measure alone.
 * One plain test checks the choice of city pictures without any dialog.
 */
#include <limits>

#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/FoodUseDialog.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/CityPlaces.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;

namespace {

// The rows for type 0 fit a picture number of half the level, rounded up: levels 1 and 2 give 1,
// level 3 gives 2 and level 10 gives 5. Level 11 would need a sixth picture and gives an empty
// name instead. The largest int is here because adding one to it before halving would overflow.
// The uid 894 gets its own picture even though its type is 0.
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
        // Only the part after the last slash is compared, so the pictures' folder may change
        // without touching the table.
        EXPECT_EQ(icon.empty() ? "" : icon.substr(icon.rfind('/') + 1), c.picture) << c.type << " " << c.level;
    }
}

class FoodUseTest : public HandlerTest {
protected:
    // With two cities owned, a count of three leaves one empty place. Id 1 is too low to change
    // the task button, while id 2 is enough.
    FoodUseTest() { writablePlayer().realNobilityInfo = MemNobilityInfo{.cityCount = 3, .id = 1}; }
};

TEST_F(FoodUseTest, TwoCitiesOfThreeLeaveOneEmptyPlaceAndFiveLockedAndOnlyCitiesOpenTheirDetail) {
    routes::showFoodUse();
    advance(0.6f);
    auto* dialog = view().getDialog<FoodUseDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getCityFoodInfo"));
    // The rate has a fraction to show that it is cut toward zero: -1234.7 becomes -1,234, not
    // -1,235. The first city has one troop of its own and no second troop list at all, which must
    // count as an empty list.
    receive("City/getCityFoodInfo", R"({"foodInfoList": [
        {"cid": 120034, "cityName": "Highgarth", "foodAdd": -1234.7, "cityArmyFoodUse": 900,
         "myTroops": [{"cid": 200204, "targetcid": 203210, "fooduse": 40}]},
        {"cid": 150150, "cityName": "Dunmere", "foodAdd": 800}]})");
    std::vector<int> cids;
    for (const MemFoodInfo& entry : dialog->entries()) cids.push_back(entry.cid);
    // An empty place has the cid -1 and a locked one -2. The places that the nobility allows come
    // first, then locked ones fill the list up to eight.
    EXPECT_THAT(cids, ElementsAre(120034, 150150, -1, -2, -2, -2, -2, -2));

    auto* list = dialog->find<engine::ScrollView>("pnl_city_item");
    const auto& rows = list->innerContainer()->children();
    ASSERT_EQ(rows.size(), 8u);
    auto* first = dynamic_cast<engine::Widget*>(rows[0].get());
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->text(), "-1,234/h");
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->color(), engine::Color3(255, 0, 0));

    // Row 2 is the empty place and row 5 one of the locked ones at 3 to 7. They are tapped before
    // any city, so a null panel proves that these taps opened nothing.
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

// 1.8446744073709552e19 is two to the 64th, twice what a signed 64-bit integer holds, and -1e30
// lies far below its least value. Converting such a double straight to an integer is undefined in
// C++, so the rate must be held at the ends before it becomes text.
TEST_F(FoodUseTest, RatesBeyondWhatTheTextHoldsStopAtItsEnds) {
    routes::showFoodUse();
    advance(0.6f);
    auto* dialog = view().getDialog<FoodUseDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("City/getCityFoodInfo", R"({"foodInfoList": [
        {"cid": 120034, "cityName": "Highgarth", "foodAdd": 1.8446744073709552e19, "cityArmyFoodUse": -1e30}]})");
    auto* first = dynamic_cast<engine::Widget*>(
        dialog->find<engine::ScrollView>("pnl_city_item")->innerContainer()->children().at(0).get());
    ASSERT_NE(first, nullptr);
    // The row and the detail's total both show foodAdd, so one string serves both checks.
    const std::string most = "9,223,372,036,854,775,807" + tr("per_hour_postfix");
    EXPECT_EQ(text(*first, "img_number_back/lbl_use_count"), most);
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->color(), engine::Color3(54, 255, 0));
    tapOn(first);
    ASSERT_NE(dialog->detailPanel(), nullptr);
    EXPECT_EQ(text(*dialog->detailPanel(), "img_back/img_total/lbl_total_use"),
              tr("fooduse_total_output") + " " + most);
    EXPECT_EQ(text(*dialog->detailPanel(), "img_back/lbl_incity_use"),
              tr("fooduse_incity_army_use") + " -9,223,372,036,854,775,808" + tr("per_hour_postfix"));
}

TEST_F(FoodUseTest, ALowNobilityCannotChangeTheTaskButton) {
    auto* setting = openDialog<FoodUseChangeTaskIconDialog>();
    advance(0.6f);
    // Drops what opening the dialog recorded, so that the empty request list below speaks for the
    // refused tap alone.
    forget();
    tapOn(setting, "img_back/btn_change");
    EXPECT_THAT(toasts(), ElementsAre("A higher nobility is needed for this."));
    EXPECT_TRUE(requests.empty());
    // The dialog stays open while the store changes, so this also shows that the nobility is read
    // at the tap and not kept from the opening.
    writablePlayer().realNobilityInfo->id = 2;
    tapOn(setting, "img_back/btn_change");
    EXPECT_THAT(requests, ElementsAre("Event/setTaskIcon"));
    EXPECT_EQ(lastRequest["taskIcon"].asInt(), 1);
}

TEST_F(FoodUseTest, RowsRunDownFromTheTopAndTheDetailSplitsTheUseWithItsTroopsPlaces) {
    routes::showFoodUse();
    EXPECT_THAT(requests, ElementsAre("City/getCityFoodInfo")) << "asked as the dialog is prepared";
    advance(0.6f);
    auto* dialog = view().getDialog<FoodUseDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    // The uses in the city, outside it and by the union are 1500.5, 2000 and 0, all different, so
    // a label that shows the wrong one is caught.
    receive("City/getCityFoodInfo", R"({"foodInfoList": [
        {"cid": 120034, "cityName": "Highgarth", "foodAdd": 12345.9, "cityArmyFoodUse": 1500.5,
         "myTroopFoodUse": 2000, "unionTroopFoodUse": 0,
         "myTroops": [{"cid": 235107, "targetcid": 203210, "fooduse": 4000},
                      {"cid": 120034, "targetcid": 1005, "fooduse": 12}]},
        {"cid": 150150, "cityName": "Dunmere", "foodAdd": 0}]})");
    auto* list = dialog->find<engine::ScrollView>("pnl_city_item");
    const float height = list->innerContainer()->contentSize().height;
    EXPECT_FLOAT_EQ(list->innerContainer()->contentSize().width, 720);
    EXPECT_FLOAT_EQ(height, 1160) << "8 rows of 145 are higher than 1143";
    const auto& rows = list->innerContainer()->children();
    ASSERT_EQ(rows.size(), 8u);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(k - 1)]->position().x, 0) << k;
        // Y grows upward, so row k starts k times 145 below the top: the first at 1160 - 145 =
        // 1015, the eighth at 0.
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(k - 1)]->position().y, height - static_cast<float>(k * 145)) << k;
    }
    auto* first = dynamic_cast<engine::Widget*>(rows[0].get());
    auto* second = dynamic_cast<engine::Widget*>(rows[1].get());
    auto* empty = dynamic_cast<engine::Widget*>(rows[2].get());
    EXPECT_EQ(text(*first, "img_number_back/lbl_use_count"), "12,345" + tr("per_hour_postfix"));
    EXPECT_EQ(first->find<engine::Label>("img_number_back/lbl_use_count")->color(), engine::Color3(54, 255, 0));
    EXPECT_EQ(text(*second, "img_number_back/lbl_use_count"), "0" + tr("per_hour_postfix"));
    EXPECT_EQ(text(*empty, "img_number_back/lbl_use_count"), "0" + tr("per_hour_postfix"));
    EXPECT_FALSE(shown(*empty, "img_number_back/btn_detail"));

    tapOn(first);
    engine::Widget* detail = dialog->detailPanel();
    ASSERT_NE(detail, nullptr);
    auto* holder = dialog->find<engine::Widget>("pnl_detail");
    EXPECT_TRUE(shown(*dialog, "pnl_detail"));
    // This must be read before time advances, since the panel starts one holder's width to the
    // right and has reached 0 after 0.3 seconds.
    EXPECT_FLOAT_EQ(detail->position().x, holder->contentSize().width) << "it comes in from the right";
    advance(0.3f);
    EXPECT_FLOAT_EQ(detail->position().x, 0);
    EXPECT_TRUE(shown(*first, "img_select_back"));
    EXPECT_EQ(text(*detail, "img_back/img_total/lbl_total_use"),
              tr("fooduse_total_output") + " 12,345" + tr("per_hour_postfix"));
    EXPECT_EQ(text(*detail, "img_back/lbl_incity_use"),
              tr("fooduse_incity_army_use") + " 1,500" + tr("per_hour_postfix"));
    EXPECT_EQ(text(*detail, "img_back/lbl_outcity_use"),
              tr("fooduse_outcity_army_use") + " 2,000" + tr("per_hour_postfix"));
    EXPECT_EQ(text(*detail, "img_back/lbl_union_use"), tr("fooduse_union_army_use") + " 0" + tr("per_hour_postfix"));
    // Beside the text of the total, which is narrower than its label's box.
    auto* total = detail->find<engine::Label>("img_back/img_total/lbl_total_use");
    const auto* food = detail->find<engine::Widget>("img_back/img_total/img_food");
    // Half the text, half the icon and a gap of 15: with a text 200 wide and an icon 40 wide, the
    // icon stands 100 + 20 + 15 = 135 left of the label's position.
    EXPECT_FLOAT_EQ(food->position().x,
                    total->position().x - total->textSize().width / 2 - food->contentSize().width / 2 - 15);

    auto* troops = detail->find<engine::ScrollView>("img_back/img_incity_troop_back/pnl_incity_troop");
    EXPECT_FLOAT_EQ(troops->innerContainer()->contentSize().width, 520);
    const float troopsHeight = troops->innerContainer()->contentSize().height;
    EXPECT_FLOAT_EQ(troopsHeight, 300) << "two rows are lower than the least height";
    const auto& troopRows = troops->innerContainer()->children();
    ASSERT_EQ(troopRows.size(), 2u);
    // Two rows of 44 need only 88, yet they hang from the top of the 300, at 256 and 212.
    EXPECT_FLOAT_EQ(troopRows[0]->position().y, troopsHeight - 44);
    EXPECT_FLOAT_EQ(troopRows[1]->position().y, troopsHeight - 88);
    auto* troop = dynamic_cast<engine::Widget*>(troopRows[0].get());
    // A place's id is y times 1000 plus x, and x is shown first: 235107 becomes (107, 235).
    EXPECT_EQ(text(*troop, "lbl_origin"), "<u>(107, 235)</u>");
    EXPECT_EQ(text(*troop, "lbl_coor"), "<u>(210, 203)</u>");
    EXPECT_EQ(text(*troop, "lbl_use"), "4,000" + tr("per_hour_postfix"));
    auto* unionTroops = detail->find<engine::ScrollView>("img_back/img_outcity_troop_back/pnl_outcity_troop");
    // No union troops came, so this list has its own least height, which differs from the 300 of
    // the other.
    EXPECT_FLOAT_EQ(unionTroops->innerContainer()->contentSize().height, 205);

    tapOn(detail, "btn_close");
    advance(0.3f);
    EXPECT_EQ(dialog->detailPanel(), nullptr);
    EXPECT_FALSE(shown(*dialog, "pnl_detail"));
    EXPECT_FALSE(shown(*first, "img_select_back"));

    // A troop's place leads to the map.
    tapOn(first);
    advance(0.3f);
    // The earlier row belonged to the detail that was closed, so the row must be looked up again
    // in the new one.
    troop =
        dynamic_cast<engine::Widget*>(dialog->detailPanel()
                                          ->find<engine::ScrollView>("img_back/img_incity_troop_back/pnl_incity_troop")
                                          ->innerContainer()
                                          ->children()[0]
                                          .get());
    std::vector<int> tiles;
    listener.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    tapOn(troop, "lbl_coor");
    // The event carries the troop's targetcid, the same id that the label shows as coordinates.
    EXPECT_THAT(tiles, ElementsAre(203'210));
}

TEST_F(FoodUseTest, TheTaskButtonSwitchShowsItsStateAndToastsWhatItBecame) {
    writablePlayer().realNobilityInfo->id = 3;
    auto* setting = openDialog<FoodUseChangeTaskIconDialog>();
    advance(0.6f);
    EXPECT_EQ(text(*setting, "img_back/btn_change/lbl_change"), tr("fooduse_change_task_icon_off"));
    // Our switch's label stands beside its knob: it moves from 10 right of its place to 10 left of it.
    const float off = setting->find<engine::Widget>("img_back/btn_change/lbl_change")->position().x;
    // A tap asks for the opposite of the present state, 1 when off and 0 when on. The text, the
    // place and the toast are checked after the answer, whose taskIcon tells what the switch
    // became.
    tapOn(setting, "img_back/btn_change");
    EXPECT_EQ(lastRequest["taskIcon"].asInt(), 1);
    receive("Event/setTaskIcon", R"({"taskIcon": 1})");
    EXPECT_EQ(text(*setting, "img_back/btn_change/lbl_change"), tr("fooduse_change_task_icon_on"));
    EXPECT_FLOAT_EQ(setting->find<engine::Widget>("img_back/btn_change/lbl_change")->position().x, off - 20);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_fooduse_change_icon_success")));
    forget();
    tapOn(setting, "img_back/btn_change");
    EXPECT_EQ(lastRequest["taskIcon"].asInt(), 0);
    receive("Event/setTaskIcon", R"({"taskIcon": 0})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_fooduse_cancel_icon_success")));
}

}  // namespace
