/*
 * Plays the stable and the hotel with real touches: a building is tapped in the city, a tab or
 * cell of its window is chosen, and the outcome is read from the sandbox, the client's own store
 * or the widgets. The fixture's helpers find the open window through ViewController and its
 * current tab by type, and look horses up in the sandbox by their aid. The steps within a test
 * build on one another: the horses that one step makes or frees are counted in the next, so their
 * order matters.
 */
#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/StarHero.h"
#include "features/heroes/stable/HorseChoice.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/heroes/stable/HorseList.h"
#include "features/heroes/stable/HorseTraining.h"
#include "features/heroes/stable/StableDialog.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "journeys/CityTouches.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using journeys::placeOf;
using journeys::tapPlace;

namespace {

class StableJourneyTest : public CityJourneyTest {
protected:
    // The pause gives the window time to open, since callers look it up straight afterwards
    // without waiting for it themselves.
    void openWindowOf(BuildingKind kind) {
        tapPlace(game, placeOf(game, kind));
        game.sleep(0.8);
    }

    // The cast fails both when the window is missing and when another tab is in front, and either
    // ends in game.fail. The dereference below relies on that call not returning.
    template <class Panel>
    Panel& panelOf(HeroBuildingWindow* window) {
        auto* panel = window ? dynamic_cast<Panel*>(window->currentPanel()) : nullptr;
        if (!panel) game.fail("The window shows another tab");
        return *panel;
    }

    // Waits for a cell before looking up the panel, so that the list has something in it. Tests
    // call this again after a change instead of keeping an old list.
    StableHorseInfoPanel& horses() {
        game.wait("StableHorseInfoPanel/StableHorseItem");
        game.sleep(0.3);
        return panelOf<StableHorseInfoPanel>(ViewController::getInstance().getDialog<StableDialog>());
    }

    /// The cell of the first horse of that colour whose rider is there or not.
    StableHorseItem& cellOf(int colour, bool ridden) {
        for (StableHorseItem* cell : horses().cells()) {
            const MemUserArmorInfo& horse = cell->getHorseInfo();
            // Cells without a click callback are passed over even if their horse would match. A
            // rider is there when hid is above 0.
            if (cell->hasClickCallback() && horse.type == colour && (horse.hid > 0) == ridden) return *cell;
        }
        game.fail("No such horse in the stable");
    }

    std::vector<sandbox::parts::heroes::Horse> horsesInSandbox() {
        std::vector<sandbox::parts::heroes::Horse> found;
        game.sandbox().withPlayer([&](sandbox::Player& player) { found = player.parts.heroes.horses; });
        return found;
    }

    // Looks in a fresh copy of the sandbox's horses. An aid that is not found gives a default
    // Horse, whose aid of 0 the first test takes as the sign that the horse is gone.
    sandbox::parts::heroes::Horse horseInSandbox(int aid) {
        for (const auto& horse : horsesInSandbox()) {
            if (horse.aid == aid) return horse;
        }
        return {};
    }

    // Shared by the evolving and the training, which both open the same choice of horses; it takes
    // the first one offered. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void chooseFirstHorse() {
        game.wait("StableSelectHorseDialog/StableHorseItem");
        game.sleep(0.6);
        auto* choice = ViewController::getInstance().getDialog<StableSelectHorseDialog>();
        ASSERT_NE(choice, nullptr);
        game.tap(*choice->cells().front());
        game.tap("StableSelectHorseDialog/btn_select");
        game.sleep(0.6);
    }
};

TEST_F(StableJourneyTest, AHorseIsTakenOffItsHeroAnotherBrokenDownIntoTwoMarkedOnesAndAThirdEvolved) {
    openWindowOf(BuildingKind::Stable);
    const int horsesAtFirst = static_cast<int>(horsesInSandbox().size());

    StableHorseItem& ridden = cellOf(4, true);
    // The aid is kept as a number, because the horse is looked up by it in the sandbox after the
    // window has changed it.
    const int riddenAid = ridden.getHorseInfo().aid;
    game.tap(ridden);
    game.wait("StableHorseDetailDialog/btn_takeoff");
    game.sleep(0.6);
    EXPECT_EQ(game.text("StableHorseDetailDialog/lbl_equipped_hero"), "Rowan");
    game.tap("StableHorseDetailDialog/btn_takeoff");
    game.sleep(0.5);
    EXPECT_EQ(horseInSandbox(riddenAid).hid, 0);
    EXPECT_FALSE(game.isShown("StableHorseDetailDialog/btn_takeoff")) << "the horse is free now";
    game.tap("StableHorseDetailDialog/btn_close");
    game.sleep(0.6);
    // Read by position: the freed horse is expected in the fifth cell of the list as it stands
    // after the take-off.
    EXPECT_FALSE(horses().cells()[4]->find<engine::Widget>("img_equip")->isEnabled()) << "the list has followed";

    // Colour 3 without a rider; the prompt below must promise two green horses for it.
    StableHorseItem& blue = cellOf(3, false);
    const int blueAid = blue.getHorseInfo().aid;
    game.tap(blue);
    game.wait("StableHorseDetailDialog/btn_broken_down");
    game.sleep(0.6);
    game.tap("StableHorseDetailDialog/btn_broken_down");
    game.wait("CommonWarningDialog/btn_ok");
    EXPECT_NE(game.text("CommonWarningDialog/txt_context").find("Grey Charger (Green) (A)x2"), std::string::npos);
    game.tap("CommonWarningDialog/btn_ok");
    game.sleep(1);
    // One horse goes and two come, so the stable ends up with one more than at first.
    EXPECT_EQ(static_cast<int>(horsesInSandbox().size()), horsesAtFirst + 1);
    EXPECT_EQ(horseInSandbox(blueAid).aid, 0) << "broken down";
    const auto& cells = horses().cells();
    const auto marked = std::ranges::count_if(
        cells, [](StableHorseItem* cell) { return cell->find<engine::Widget>("img_new")->isEnabled(); });
    EXPECT_EQ(marked, 2) << "the two new horses";

    // Only the first cell of colour 2 with a growth of at least 10 is tapped; the loop stops
    // there, as the tap opens the detail window over the list.
    for (StableHorseItem* cell : cells) {
        if (cell->getHorseInfo().type == 2 && cell->getHorseInfo().growthValue >= 10) {
            game.tap(*cell);
            break;
        }
    }
    game.wait("StableHorseDetailDialog/btn_evolve");
    game.sleep(0.6);
    // Taken from the open window, so that the later check follows the very horse shown there.
    const int evolvingAid = ViewController::getInstance().getDialog<StableHorseDetailDialog>()->horse().aid;
    game.tap("StableHorseDetailDialog/btn_evolve");
    game.wait("StableEvolveHorseDialog/pnl_item_stuff/StableHorseItem");
    game.sleep(0.6);
    EXPECT_EQ(game.text("StableEvolveHorseDialog/img_name_back_2/lbl_name"), "Bay Courser (Blue) (AA)");
    game.tap("StableEvolveHorseDialog/pnl_item_stuff/StableHorseItem");
    chooseFirstHorse();
    auto* evolving = ViewController::getInstance().getDialog<StableEvolveHorseDialog>();
    ASSERT_NE(evolving, nullptr);
    game.tap("StableEvolveHorseDialog/btn_evolve");
    game.wait("CommonWarningDialog/btn_ok");
    game.tap("CommonWarningDialog/btn_ok");
    game.sleep(4);
    EXPECT_EQ(horseInSandbox(evolvingAid).colour, 3);
    // The evolved horse has moved from colour 2 to 3, so it no longer counts here either.
    const auto grownGreens =
        std::ranges::count_if(horsesInSandbox(), [](const auto& horse) { return horse.colour == 2; });
    EXPECT_EQ(grownGreens, 2) << "the fed horse is gone, the two new greens stay";
}

TEST_F(StableJourneyTest, ASlotIsFilledTrainedAtOnceRememberedAndThenQueued) {
    openWindowOf(BuildingKind::Stable);
    auto* stable = ViewController::getInstance().getDialog<StableDialog>();
    ASSERT_NE(stable, nullptr);
    game.tap(*stable->tabGroup()->getButtonAt(StableDialog::Training));
    game.wait("StableDialogTrainSelectItem/btn_select_remove");
    game.sleep(0.5);
    game.tap("StableDialogTrainSelectItem/btn_select_remove");
    chooseFirstHorse();
    auto& training = panelOf<StableDialogTrainPanel>(stable);
    ASSERT_EQ(training.trainable().size(), 1u);
    const int aid = training.trainable().front();
    const int growth = horseInSandbox(aid).growth;
    // The money comes from the client's store and the growth from the sandbox, so both sides are
    // checked: 250 less to spend, and one point more of growth.
    const int money = writablePlayer().user.money;
    EXPECT_EQ(game.text("StableDialogTrainPanel/lbl_count"), "250");
    game.tap("StableDialogTrainPanel/btn_train_immediately");
    game.sleep(1.5);
    EXPECT_EQ(horseInSandbox(aid).growth, growth + 1);
    EXPECT_EQ(writablePlayer().user.money, money - 250);

    game.back();
    game.sleep(0.8);
    openWindowOf(BuildingKind::Stable);
    // Looked up anew, since the earlier pointer belongs to the window that was just closed.
    stable = ViewController::getInstance().getDialog<StableDialog>();
    ASSERT_NE(stable, nullptr);
    game.tap(*stable->tabGroup()->getButtonAt(StableDialog::Training));
    game.wait("StableDialogTrainSelectItem/pnl_detail/lbl_name");
    game.sleep(0.5);
    EXPECT_EQ(panelOf<StableDialogTrainPanel>(stable).slots()[0]->horse().aid, aid) << "the slot is remembered";

    game.tap("StableDialogTrainPanel/btn_train");
    game.sleep(1);
    EXPECT_EQ(horseInSandbox(aid).state, 1);
    EXPECT_NE(game.text("StableDialogTrainPanel/lbl_train_count").find("Training"), std::string::npos);
    // With the horse in training, the button must no longer take touches.
    EXPECT_FALSE(game.find<engine::Widget>("StableDialogTrainPanel/btn_train").isTouchEnabled());
}

TEST_F(StableJourneyTest, TheStarHeroIsHiredAndRenewedWithGoodsAndTheLegendHeroLeadsToHisCity) {
    openWindowOf(BuildingKind::Hotel);
    auto* hotel = ViewController::getInstance().getDialog<HotelDialog>();
    ASSERT_NE(hotel, nullptr);
    game.tap(*hotel->tabGroup()->getButtonAt(HotelDialog::StarHero));
    game.wait("StarHeroPanel/lbl_leave_time");
    game.sleep(0.5);
    const std::string first = panelOf<StarHeroPanel>(hotel).hero().name;
    game.tap("StarHeroPanel/btn_refresh");
    game.wait("HotelRefreshStarHeroDialog/btn_confirm");
    game.sleep(0.6);
    game.tap("HotelRefreshStarHeroDialog/btn_confirm");
    game.waitGone("HotelRefreshStarHeroDialog");
    // Read after the refresh, since this is the hero whom the prompt must name and the sandbox
    // must then list among the player's heroes.
    const std::string second = panelOf<StarHeroPanel>(hotel).hero().name;
    EXPECT_NE(panelOf<StarHeroPanel>(hotel).hero().id, 0);

    game.tap("StarHeroPanel/btn_recruit");
    game.wait("CommonWarningDialog/btn_ok");
    EXPECT_NE(game.text("CommonWarningDialog/txt_context").find(second), std::string::npos);
    game.tap("CommonWarningDialog/btn_ok");
    game.sleep(0.5);
    bool hired = false;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        hired = std::ranges::any_of(player.heroes, [&](const sandbox::Hero& hero) { return hero.name == second; });
    });
    EXPECT_TRUE(hired);
    (void)first;

    game.tap(*hotel->tabGroup()->getButtonAt(HotelDialog::LegendHero));
    game.wait("LegendHeroPanel/btn_jump");
    game.sleep(0.5);
    const int tile = panelOf<LegendHeroPanel>(hotel).hero().cid;
    EXPECT_NE(tile, 0);
    game.tap("LegendHeroPanel/btn_jump");
    game.sleep(2);
    // The jump must do both: bring up the world map and close the hotel's window.
    EXPECT_EQ(routes::currentGround(), CitySceneType::World);
    EXPECT_EQ(ViewController::getInstance().getDialog<HotelDialog>(), nullptr);
}

}  // namespace
