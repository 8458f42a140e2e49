/*
 * Drives the school's soldiers tab through its window: a request goes out on opening, the test
 * plays the server's reply, and the cells, inputs and follow-up requests are then checked. The
 * tab's target is one number built from two typed coordinates, which a chosen favourite can also
 * fill in. Time passes only through the test's own advance calls, so checks before and after one
 * show what happens at once and what is delayed. Buttons low in the layout are tapped after the
 * panel has been scrolled towards them.
 */
#include "app/events/World.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/SchoolWindowTest.h"
#include "features/troops/march/StartTroopDialog.h"
#include "features/troops/school/ArmyPanel.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/troops/SchoolFliedArmyItem.h"

using namespace engine;

namespace {

// Kinds count from 1 and cells from 0, so this is the last of the twelve cells, at index 11.
constexpr int kCatapult = 12;

class SchoolArmyTest : public SchoolWindowTest {
protected:
    ArmyPanel* open() {
        // The window already opens on this tab, so openSchool does not switch. The cast gives null
        // when another kind of tab stands there.
        FeatureTabsDialog* window = openSchool(kSoldiersTab);
        return window ? dynamic_cast<ArmyPanel*>(window->featureTab()) : nullptr;
    }

    static std::string count(const ArmyPanel& tab, int type) {
        // at() throws when the cells have not been built yet, so call this only after a reply has
        // come.
        const auto* label = tab.cells().at(static_cast<std::size_t>(type - 1))->find<Label>("lbl_army_amount");
        return label ? label->text() : "(none)";
    }

    static std::string typed(ArmyPanel& tab, const char* holder) {
        const auto* place = tab.find<Widget>(std::string("scr_back/img_troop_back/") + holder);
        if (!place) return "(none)";
        // The input is found by its type among the holder's direct children. A missing one gives
        // "(none)", which cannot be mistaken for an empty input.
        for (const auto& node : place->children()) {
            if (const auto* input = dynamic_cast<const EditText*>(node.get())) return input->getStringValue();
        }
        return "(none)";
    }
};

TEST_F(SchoolArmyTest, TheTwelveKindsShowTheCitysSoldiersAndTheKindsItLacksAsNone) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr) << "the school opens on its soldiers";
    EXPECT_EQ(requests.back(), "City/getCitySoldier");
    EXPECT_TRUE(tab->cells().empty()) << "no cells before the reply";

    // The reply names two kinds only; the other ten cells must come from the tab itself. Braces
    // are doubled because fmt reads single ones as placeholders.
    receive("City/getCitySoldier", fmt::format(R"({{"soliderList": [{{"cid": {0}, "sid": 1, "count": 1500}},
                                                                   {{"cid": {0}, "sid": 4, "count": 3}}]}})",
                                               kCityId));
    ASSERT_EQ(tab->cells().size(), 12U);
    EXPECT_EQ(count(*tab, 1), "1.5k");
    EXPECT_EQ(count(*tab, 4), "3");
    EXPECT_EQ(count(*tab, kCatapult), "0");
    // Four columns, three rows, the first row on top.
    EXPECT_EQ(tab->cells()[4]->position().x, tab->cells()[0]->position().x);
    // The y axis points up, so a smaller y is a lower row.
    EXPECT_LT(tab->cells()[4]->position().y, tab->cells()[0]->position().y);
    EXPECT_GT(tab->cells()[3]->position().x, tab->cells()[2]->position().x);

    // Shown again, the tab refills the same cells.
    const SchoolFliedArmyItem* first = tab->cells()[0];
    // The second reply brings the first kind down from 1,500 to 0. The same pointer shows that the
    // cell was kept, and the new text that its old count was not.
    tab->prepareShow(kSchool);
    receive("City/getCitySoldier", fmt::format(R"({{"soliderList": [{{"cid": {}, "sid": 1, "count": 0}}]}})", kCityId));
    EXPECT_EQ(tab->cells()[0], first);
    EXPECT_EQ(count(*tab, 1), "0");
}

TEST_F(SchoolArmyTest, AChosenFavouriteFillsTheInputsAndBecomesTheTarget) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    EXPECT_EQ(tab->targetTile(), 0) << "nothing typed is (0, 0)";

    // A tile is y × 1000 + x, so 45123 splits into x 123 and y 45.
    trigger<LogicTriggerEvent::FavoriteTargetChosen>(45123);
    EXPECT_EQ(typed(*tab, "img_x_back/pnl_target_x_size"), "123");
    EXPECT_EQ(typed(*tab, "img_y_back/pnl_target_y_size"), "45");
    EXPECT_EQ(tab->targetTile(), 45123);
}

TEST_F(SchoolArmyTest, TheCellsStandInFourColumnsFromTheGridsOriginAndAKindNotOwnedIsGrey) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the soldiers are awaited";
    receive("City/getCitySoldier", fmt::format(R"({{"soliderList": [{{"cid": {}, "sid": 1, "count": 9}}]}})", kCityId));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    ASSERT_EQ(tab->cells().size(), 12U);

    const auto* origin = tab->find<Widget>("scr_back/army_pos");
    ASSERT_NE(origin, nullptr);
    const Size cell = tab->cells()[0]->contentSize();
    for (int i = 0; i < 12; ++i) {
        const SchoolFliedArmyItem* item = tab->cells()[static_cast<std::size_t>(i)];
        // Index 5, for example, is column 1 of row 1: one cell width plus 41 to the right of the
        // origin and one cell height plus 17 below it.
        EXPECT_FLOAT_EQ(item->position().x, origin->position().x + static_cast<float>(i % 4) * (cell.width + 41))
            << "cell " << i;
        EXPECT_FLOAT_EQ(item->position().y, origin->position().y - static_cast<float>(i / 4) * (cell.height + 17))
            << "cell " << i;
        // The order falls from 19 at the first cell to 8 at the last, so where cells overlap the
        // earlier one is drawn on top.
        EXPECT_EQ(item->zOrder(), 19 - i) << "cell " << i;
    }
    const auto picture = [&](int type) {
        return tab->cells()[static_cast<std::size_t>(type - 1)]->find<ImageView>("img_avatar");
    };
    ASSERT_NE(picture(kCatapult), nullptr);
    EXPECT_EQ(count(*tab, kCatapult), "0");
    EXPECT_EQ(picture(kCatapult)->shader(), Shader::Gray) << "none owned is grey";
    EXPECT_EQ(picture(1)->shader(), Shader::Plain);
}

TEST_F(SchoolArmyTest, AFavouriteThenPillageMarchesFromTheSchoolsCityToThatTile) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    trigger<LogicTriggerEvent::FavoriteTargetChosen>(45123);
    // The button lies low in the scrolled layout, so it is brought into sight before the tap.
    tab->find<ScrollView>("scr_back")->jumpToBottom();
    advance(0.1f);
    forget();
    tapOn(tab, "scr_back/img_troop_back/btn_pillage");
    auto* march = view().getDialog<StartTroopDialog>();
    ASSERT_NE(march, nullptr) << "the march dialog";
    EXPECT_EQ(march->order(), StartTroopOrder::Plunder);
    // The dialog is there right after the tap, but its request is looked for only after this time
    // has passed.
    advance(0.6f);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), "Ground/getStartTroopInfoByXY");
    EXPECT_EQ(lastRequest["posx"].asInt(), 123);
    EXPECT_EQ(lastRequest["posy"].asInt(), 45);
}

TEST_F(SchoolArmyTest, TypedCoordinatesAreReadAsNumbersInInputsOfThreeDigits) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    const auto input = [&](const char* holder) -> EditText* {
        auto* place = tab->find<Widget>(std::string("scr_back/img_troop_back/") + holder);
        if (!place) return nullptr;
        for (const auto& node : place->children()) {
            if (auto* edit = dynamic_cast<EditText*>(node.get())) return edit;
        }
        return nullptr;
    };
    EditText* x = input("img_x_back/pnl_target_x_size");
    EditText* y = input("img_y_back/pnl_target_y_size");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    for (EditText* edit : {x, y}) {
        // Three digits keep x at 999 or less, so it can never spill into the thousands that hold
        // y.
        EXPECT_EQ(edit->editStyle().maxLength, 3);
        EXPECT_EQ(edit->editStyle().filter, 2);
        EXPECT_EQ(edit->editStyle().option, 6);
        EXPECT_FALSE(edit->editStyle().multiLine);
    }
    EXPECT_EQ(x->editStyle().fontSize, 34);
    EXPECT_EQ(y->editStyle().fontSize, 32);

    x->onTyped("7");
    y->onTyped("480");
    // 480 × 1000 + 7.
    EXPECT_EQ(tab->targetTile(), 480'007);
    x->onTyped("");
    EXPECT_EQ(tab->targetTile(), 480'000) << "no number is 0";
}

TEST_F(SchoolArmyTest, TheYInputOfAPanelScrolledUpOpensItsKeyboardOnlyAfterTheScroll) {
    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    auto* scroll = tab->find<ScrollView>("scr_back");
    ASSERT_NE(scroll, nullptr);
    scroll->jumpToPercentVertical(85);  // the inputs in sight, but not all the way down
    advance(0.1f);
    // The bottom is at y = 0, so a clearly negative y proves that there is still a way to scroll.
    // Without it the delay below would not be put to the test.
    ASSERT_LT(scroll->innerContainer()->position().y, -10) << "the layout scrolls";
    tapOn(tab, "scr_back/img_troop_back/pnl_y_touch");
    EXPECT_FALSE(shell.openEditBox.has_value()) << "not before the scroll";
    advance(0.1f);
    EXPECT_FALSE(shell.openEditBox.has_value());
    // Together with the 0.1 s before, 0.25 s have now passed since the tap, just beyond the 0.2 s
    // wait.
    advance(0.15f);
    EXPECT_TRUE(shell.openEditBox.has_value()) << "after 0.2 s";
    EXPECT_GE(scroll->innerContainer()->position().y, -10) << "at the bottom";
}

TEST_F(SchoolArmyTest, OnlyTheSchoolsOwnFallToLevelZeroClosesItsWindow) {
    FeatureTabsDialog* window = openSchool(kWoundedTab);
    ASSERT_NE(window, nullptr);
    // This event also reports level 0, so a window that looked at the level alone would close
    // here.
    trigger<LogicTriggerEvent::BuildingWorkFinished>(
        BuildingOperation::Upgrade, MemBuilding{.bid = BuildingKind::Farmland, .cid = kCityId, .id = 99, .level = 0});
    advance(0.6f);
    EXPECT_EQ(view().getDialog<FeatureTabsDialog>(), window) << "another building's";
    trigger<LogicTriggerEvent::BuildingWorkFinished>(
        BuildingOperation::Upgrade,
        MemBuilding{.bid = BuildingKind::SchoolField, .cid = kCityId, .id = kSchool, .level = 0});
    advance(0.6f);
    EXPECT_EQ(view().getDialog<FeatureTabsDialog>(), nullptr);
}

TEST_F(SchoolArmyTest, ACellPicturesASoldierOrADefenceAndTheFavouritesOpenToChoose) {
    auto* cell = addWidget<SchoolFliedArmyItem>();
    ASSERT_NE(cell, nullptr);
    struct Case {
        int type;
        const char* picture;
        const char* icon;
    };
    const Case cases[] = {
        {3, "KarthaneUI/barrack_ui/army_3_big.png", "KarthaneUI/battlecontrol_ui/soldier_gold_icon_small_3.png"},
        {14, "KarthaneUI/barrack_ui/defence_2_big.jpg", "KarthaneUI/battlecontrol_ui/defence_gold_icon_small_2.png"},
    };
    for (const Case& one : cases) {
        cell->prepareShow(one.type, 2500);
        EXPECT_EQ(cell->find<ImageView>("img_avatar")->pictureName(), one.picture) << one.type;
        EXPECT_EQ(cell->find<ImageView>("img_icon")->pictureName(), one.icon) << one.type;
        EXPECT_EQ(text(*cell, "lbl_army_amount"), "2.5k");
    }

    ArmyPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    receive("City/getCitySoldier", R"({"soliderList": []})");
    auto* scroll = tab->find<ScrollView>("scr_back");
    // Stopping short of the end leaves something to scroll, so the position of 0 after the tap is
    // the button's doing.
    scroll->jumpToPercentVertical(80);
    advance(0.1f);
    forget();
    tapOn(tab, "scr_back/img_troop_back/btn_favor");
    // No time is advanced between the tap and this check, unlike with the y input, where the
    // keyboard waits for the scroll.
    EXPECT_FLOAT_EQ(scroll->innerContainer()->position().y, 0) << "down at once";
    EXPECT_THAT(requests, testing::Contains("World/getFavouritesList"));
}

}  // namespace
