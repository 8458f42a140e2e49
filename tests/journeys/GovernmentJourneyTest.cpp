// Governing with real touches against the sandbox: the tax, levies and pacifying, the fields and renaming, and the
// player's several cities.

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include <unistd.h>

#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/cities/AssignPanel.h"
#include "features/cityadmin/cities/SwitchCityDialog.h"
#include "features/cityadmin/government/CityInfoPanel.h"
#include "features/cityadmin/government/WildInfoPanel.h"
#include "features/troops/march/MarchPanels.h"
#include "features/troops/march/StartTroopDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/ViewController.h"
#include "util/StringUtil.h"

namespace {

constexpr int kRenameGoods = 73;
constexpr const char* kPanel = "CityInfoPanel/";
// The two lists order the resources differently, and both places count from zero: wood is the
// third amount field when a march is loaded, but the second count in a city's detail.
constexpr int kWoodRow = 2;
constexpr int kWoodCell = 1;
constexpr int kCarried = 700;

// The sandbox's side of what the government panel changes, copied by value so that a state from
// before a touch can be compared with one from after it.
struct Held {
    int tax = 0;
    int morale = 0;
    double wood = 0;
    std::string name;
    int charters = 0;
};

// Reads the sandbox and not the client's stores, so a change seen here has really reached the
// other side. Each call is a new reading.
Held held(GameDriver& game) {
    Held state;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        state = {.tax = player.city.tax,
                 .morale = player.parts.cityAdmin.cities[player.city.cid].morale,
                 .wood = player.city.stock.wood,
                 .name = player.city.name,
                 .charters = player.goods[kRenameGoods]};
    });
    return state;
}

// Needs the city on screen, since it touches the building's place there. It waits for a levy
// button inside the panel, so the content is there and not just the frame.
void openGovernment(GameDriver& game) {
    journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Government));
    game.wait(std::string(kPanel) + "img_pacify_back/btn_detail_take_wood");
    game.sleep(1);
}

using GovernmentJourneyTest = CityJourneyTest;

TEST_F(GovernmentJourneyTest, TheTaxLeviesPacifyingFieldsAndRenamesGoToTheSandbox) {
    openGovernment(game);
    game.tap(std::string(kPanel) + "img_tax_back/img_tax_back/btn_tax_add");
    game.sleep(1);
    // One press is enough to stand at 100, so the 35 typed next is a clear change by the other way
    // of setting the tax.
    EXPECT_EQ(held(game).tax, 100);
    game.fill(std::string(kPanel) + "img_tax_back/img_tax_input/pnl_tax_pos/EditText", "35");
    game.sleep(1);
    EXPECT_EQ(held(game).tax, 35);

    // Taken after the tax edits and before the levy, so it is the base for both the wood gained
    // and the morale lost.
    const Held before = held(game);
    game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_take_wood");
    game.wait("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    game.tap("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    EXPECT_GT(held(game).wood, before.wood);
    EXPECT_LT(held(game).morale, before.morale);
    // This reference is used again after the prayer, so the panel has to live on beneath the
    // dialogs opened in between.
    const auto& panel = game.find<CityInfoPanel>("CityInfoPanel");
    EXPECT_GT(panel.levySecondsLeft(), 0) << "the cool-down runs";
    // Wood was levied, yet the food button is shut too: one cool-down holds for the other
    // resources as well.
    EXPECT_FALSE(
        game.find<engine::Widget>(std::string(kPanel) + "img_pacify_back/btn_detail_take_food").isTouchEnabled());

    game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_appease_pray/btn_play");
    game.wait("PacifyDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    game.tap("PacifyDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    // The bound starts from the morale before the levy, not after it. Had that been 90, the levy
    // and the prayer together must leave more than 87.
    EXPECT_GT(held(game).morale, before.morale - 3) << "prayer raises morale";
    EXPECT_GT(panel.pacifySecondsLeft(), 0);

    // The first rename is free; the second takes a charter.
    game.tap(std::string(kPanel) + "img_name_back/btn_modify_cityname");
    // The free rename and the paid one open different dialogs, so waiting for this name also
    // checks that the free case was chosen.
    game.wait("ChangeCityNameDialog/panel_content/panel_confirm/btn_confirm");
    game.fill("ChangeCityNameDialog/panel_content/panel_input/panel_input/panel_content/EditText", "Lowmoor");
    game.sleep(1);
    game.tap("ChangeCityNameDialog/panel_content/panel_confirm/btn_confirm");
    game.waitGone("ChangeCityNameDialog");
    EXPECT_EQ(held(game).name, "Lowmoor");
    EXPECT_EQ(game.text(std::string(kPanel) + "img_name_back/lbl_city_name"), "Lowmoor");

    // Counted after the free rename, so the difference of one belongs to the second rename alone.
    const int charters = held(game).charters;
    game.tap(std::string(kPanel) + "img_name_back/btn_modify_cityname");
    game.wait("ChangeCityNameUseGoodDialog/btn_confirm");
    game.fill("ChangeCityNameUseGoodDialog/panel_input/panel_content/txt_name", "Greyhold");
    game.sleep(1);
    game.tap("ChangeCityNameUseGoodDialog/btn_confirm");
    game.waitGone("ChangeCityNameUseGoodDialog");
    EXPECT_EQ(held(game).name, "Greyhold");
    EXPECT_EQ(held(game).charters, charters - 1);

    // The fields, and the jump to one on the world map.
    game.tap("FeatureTabsDialog/btn_tab_3");
    game.wait("WildInfoItem/lbl_position");
    EXPECT_EQ(game.find<WildInfoPanel>("WildInfoPanel").fields().size(), 4u);
    // The path matches every field's row and one of them is touched; the tabs closing is the sign
    // that the jump was taken.
    game.tap("WildInfoItem/lbl_position");
    game.waitGone("FeatureTabsDialog");
}

TEST_F(GovernmentJourneyTest, ALevyAndAPacifyingStillCoolDownAfterARelaunchAndASecondLevyIsRefused) {
    openGovernment(game);
    game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_take_wood");
    game.wait("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    game.tap("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_appease_pray/btn_play");
    game.wait("PacifyDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    game.tap("PacifyDialog/img_back/btn_pacify_dlg_sure");
    game.sleep(1);
    // A copy, not a reference: the next login fills the store again, and a reference would compare
    // the new values with themselves.
    const MemCityResource city = writableCity().cityResource;
    const float levyLeft = game.find<CityInfoPanel>("CityInfoPanel").levySecondsLeft();
    ASSERT_GT(levyLeft, 0);
    // Taken after both the levy and the prayer, as the base that the refused levy at the end must
    // leave untouched.
    const Held levied = held(game);

    game.launchAndLogIn();
    EXPECT_EQ(writableCity().cityResource.morale, city.morale);
    EXPECT_EQ(writableCity().cityResource.complaint, city.complaint);
    openGovernment(game);
    // Looked up anew, because the panel from before the relaunch does not carry over.
    const auto& panel = game.find<CityInfoPanel>("CityInfoPanel");
    EXPECT_GT(panel.levySecondsLeft(), 0) << "still cooling down";
    // Time can only shorten the wait. A cool-down begun afresh by the relaunch could show more
    // than was left before; equal is allowed, as little time may have passed.
    EXPECT_LE(panel.levySecondsLeft(), levyLeft);
    EXPECT_GT(panel.pacifySecondsLeft(), 0);
    for (const char* levy : {"btn_detail_take_wood", "btn_detail_take_food"}) {
        EXPECT_FALSE(game.find<engine::Widget>(std::string(kPanel) + "img_pacify_back/" + levy).isTouchEnabled())
            << levy;
    }

    // Sent all the same, a second levy is refused and brings nothing.
    Subscriber asking;
    // Either flag ends the wait below, so a levy that is wrongly accepted fails the check at once
    // and not by running out of time.
    bool refused = false;
    bool answered = false;
    // Sent directly because the panel's buttons are shut, which leaves the refusal to the sandbox.
    // The callbacks write to locals of this test, so the wait has to come before its end.
    asking.request(VTProtocol::City::LevyResourceRequest{.cityId = city.cid, .resourceId = 1},
                   [&](const VTProtocol::City::LevyResourceResponse&) { answered = true; },
                   {.busy = false, .onFailure = [&] { refused = true; }});
    game.waitUntil("the refusal", [&] { return refused || answered; });
    EXPECT_TRUE(refused);
    // A levy costs morale, so an unchanged value shows that the refused one was not carried out.
    EXPECT_EQ(held(game).morale, levied.morale);
}

/// As the desktop game is quit and started again: a new process, whose sandbox reads the state file that the last one
/// left in the game's data folder.
TEST(GovernmentRelaunchJourneyTest, TheMoraleAndTheCooldownsAreAsTheyWereWhenTheSandboxStartsAgainFromItsFile) {
    // The process id keeps runs at the same time apart. Ids come round again, so whatever an
    // earlier run left under this name is cleared first; a missing folder is no error.
    const std::filesystem::path folder = testing::TempDir() + "valtorre-government-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    // Both drivers take the same options, and the shared data folder is what carries the state
    // from the first to the second.
    const DesktopOptions options{.dataDir = folder, .start = sandbox::Start::Developed};
    MemCityResource city;
    std::int64_t quitAt = 0;
    {
        // The inner scope destroys the first driver before the second is made on the same folder.
        // Only the copied city and the time of quitting outlive it.
        GameDriver game(options);
        game.launchAndLogIn();
        openGovernment(game);
        game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_appease_pray/btn_play");
        game.wait("PacifyDialog/img_back/btn_pacify_dlg_sure");
        game.sleep(1);
        game.tap("PacifyDialog/img_back/btn_pacify_dlg_sure");
        game.sleep(1);
        game.tap(std::string(kPanel) + "img_pacify_back/btn_detail_take_iron");
        game.wait("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
        game.sleep(1);
        game.tap("LevyResourceDialog/img_back/btn_pacify_dlg_sure");
        game.sleep(1);
        city = writableCity().cityResource;
        // In milliseconds, so the 60'000 added for the second driver is one minute. Both
        // cool-downs must last longer than that for the checks after the restart to hold.
        quitAt = game.sandbox().nowMillis();
        game.shutDown();
    }
    // A minute later.
    GameDriver game(options, quitAt + 60'000);
    game.launchAndLogIn();
    EXPECT_EQ(writableCity().cityResource.morale, city.morale);
    EXPECT_EQ(writableCity().cityResource.complaint, city.complaint);
    openGovernment(game);
    const auto& panel = game.find<CityInfoPanel>("CityInfoPanel");
    EXPECT_GT(panel.levySecondsLeft(), 0);
    EXPECT_GT(panel.pacifySecondsLeft(), 0);
    // The levy before quitting was of iron, so the shut food button shows that the cool-down
    // shared by the resources came back from the file.
    EXPECT_FALSE(
        game.find<engine::Widget>(std::string(kPanel) + "img_pacify_back/btn_detail_take_food").isTouchEnabled());
    game.shutDown();
    // Only after the shutdown, when the game no longer needs its folder.
    std::filesystem::remove_all(folder);
}

TEST_F(GovernmentJourneyTest, TheSecondCityIsEnteredAndAnotherIsGivenUpByTypingDelete) {
    // Marks the guide as seen, so that it does not come between the touches and the dialogs.
    Settings::kSecondCityGuideShown.set(true);
    int second = 0;
    int third = 0;
    // Founding needs the realm as well as the player, who is found by the last login, so the login
    // must have happened. Only the ids are kept, so it does not matter if the second founding
    // moves the first city in memory.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        second = sandbox::foundOutpost(realm, player).cid;
        third = sandbox::foundOutpost(realm, player).cid;
    });
    const int home = writableCity().getCurrentCityId();

    game.tap("CityTopBar/imageview_top/btn_switchcity");
    game.wait("SwitchCityItem/btn_enter");
    game.sleep(2);
    const auto& list = game.find<SwitchPanel>("SwitchPanel");
    ASSERT_EQ(list.entries().size(), 6u) << "three cities, two empty slots to the rank's five, and the locked one";
    EXPECT_EQ(game.text("SwitchPanel/imageview_sep/text_city_count_percent"), "3/5");

    // The third city goes.
    const Screen listed;
    const auto discards = listed.findAll("SwitchCityItem/btn_discard_city");
    // Three cities but two discard buttons. The last is taken to be the third city's, as it was
    // founded last; the sandbox is asked by id further down.
    ASSERT_EQ(discards.size(), 2u);
    game.tap(*discards.back()->node);
    game.wait("DiscardCityWarningDialog/img_back/btn_ok");
    game.fill("DiscardCityWarningDialog/img_back/img_edit_back/pnl_edit/EditText", "Delete");
    game.tap("DiscardCityWarningDialog/img_back/btn_ok");
    game.waitGone("DiscardCityWarningDialog");
    game.sleep(1);
    EXPECT_EQ(game.text("SwitchPanel/imageview_sep/text_city_count_percent"), "2/5");
    bool gone = false;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        // The current city is held apart in player.city. The third was never entered, so this list
        // is where it would still be.
        gone = std::none_of(player.otherCities.begin(), player.otherCities.end(),
                            [&](const sandbox::City& city) { return city.cid == third; });
    });
    EXPECT_TRUE(gone);

    // Entering the second city makes it the one the game shows.
    const Screen after;
    const auto enters = after.findAll("SwitchCityItem/btn_enter");
    // Two cities remain and one of them is current, which leaves a single one to enter.
    ASSERT_EQ(enters.size(), 1u);
    game.tap(*enters.front()->node);
    game.waitUntil("the second city", [&] { return writableCity().getCurrentCityId() == second; });
    game.wait("CityTopBar/imageview_top/btn_switchcity");
    int current = 0;
    // player.city follows the city entered, so the sandbox must agree with the client's store on
    // the id.
    game.sandbox().withPlayer([&](sandbox::Player& player) { current = player.city.cid; });
    EXPECT_EQ(current, second);
    EXPECT_NE(current, home);
}

/// Chooses the city of the slot's choose dialog that has `cid`.
void chooseCity(GameDriver& game, const char* slot, int cid) {
    game.tap(std::string("AssignPanel/panel_target_select/") + slot);
    game.wait("AssignChooseCityItem/btn_view");
    game.sleep(0.6);
    const auto& offered = game.find<AssignChooseCityDialog>("AssignChooseCityDialog").cities();
    const auto at = std::ranges::find(offered, cid, &MemCityShortInfo::cid);
    // A failed ASSERT leaves only this helper and not the test, which is why the caller checks
    // source() and target() afterwards.
    ASSERT_NE(at, offered.end());
    const Screen screen;
    const auto views = screen.findAll("AssignChooseCityItem/btn_view");
    // With equal sizes the place in the list is also the place of the button: a city at index 1 is
    // chosen with views[1].
    ASSERT_EQ(views.size(), offered.size());
    game.tap(*views[static_cast<std::size_t>(at - offered.begin())]->node);
    game.waitGone("AssignChooseCityDialog");
}

/// Starts the march that the move tab's `button` opens, with the most of the first kind of soldier and `wood`.
StartTroopDialog& startMarch(GameDriver& game, const char* button, StartTroopOrder order, int wood) {
    game.tap(std::string("AssignPanel/panel_target_select/") + button);
    game.wait("StartTroopDialog/ChooseSoldierItem");
    game.sleep(0.5);
    // The reference is good only while the dialog is open, so the caller has to read what it needs
    // before it starts the march.
    StartTroopDialog& dialog = *ViewController::getInstance().getDialog<StartTroopDialog>();
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    // The size check before fields[kWoodRow] is there for the same reason: a failed EXPECT runs
    // on.
    EXPECT_EQ(dialog.order(), order);
    game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
    if (wood > 0) {
        game.tap("StartTroopChooseResourcePanel/img_top/btn_show");
        game.sleep(0.5);
        // Taken after the panel is unfolded, so that its amount fields are among the widgets
        // found.
        const Screen screen;
        const auto fields =
            screen.findAll("ChooseResourceItem/img_seek_bar_back/img_current_back/pnl_input_size/EditText");
        EXPECT_EQ(fields.size(), 5u);
        if (fields.size() > kWoodRow) {
            // All five fields share one path, so the one for wood is picked by its index and
            // touched before typing. The newline ends the entry.
            game.tap(*fields[kWoodRow]->node);
            game.type(std::to_string(wood) + "\n");
        }
        // The same button that unfolded the panel folds it away again.
        game.tap("StartTroopChooseResourcePanel/img_top/btn_show");
        game.sleep(0.6);
    }
    return dialog;
}

TEST_F(GovernmentJourneyTest, TheMoveTabSendsWoodAndStationsSoldiersInTheSecondCity) {
    Settings::kSecondCityGuideShown.set(true);
    const int home = writableCity().getCurrentCityId();
    int second = 0;
    game.sandbox().withRealm(
        [&](sandbox::Realm& realm) { second = sandbox::foundOutpost(realm, *realm.find(realm.lastLoginUid)).cid; });
    // Copies the second city as it is at the moment of the call, so `before` and `after` stay
    // apart. The player must still own the city, as the result is dereferenced.
    const auto outpost = [&] {
        sandbox::City held;
        game.sandbox().withPlayer([&](sandbox::Player& player) { held = *sandbox::ownCity(player, second); });
        return held;
    };
    const sandbox::City before = outpost();

    game.tap("CityTopBar/imageview_top/btn_switchcity");
    game.wait("SwitchCityItem/btn_enter");
    game.tap("SwitchCityDialog/btn_tab_2");
    game.wait("AssignPanel/panel_city_detail/panel_soldier_detail/CityCarryItem");
    game.sleep(0.6);
    const auto& panel = game.find<AssignPanel>("AssignPanel");
    // No cities have been chosen yet, so there is nothing to confirm.
    EXPECT_FALSE(game.find<engine::Widget>("AssignPanel/panel_target_select/btn_confirm").isTouchEnabled());
    chooseCity(game, "panel_source_city", home);
    chooseCity(game, "panel_target_city", second);
    ASSERT_TRUE(panel.source() && panel.target());
    ASSERT_EQ(panel.target()->cid, second);

    // The wood goes by transport, the first kind of soldier to stay.
    StartTroopDialog& transport = startMarch(game, "btn_confirm", StartTroopOrder::Transport, kCarried);
    ASSERT_EQ(transport.resourcePanel()->getTakeResource(), kCarried);
    game.tap("StartTroopDialog/btn_start_troop");
    game.waitGone("StartTroopDialog");
    StartTroopDialog& dispatch = startMarch(game, "btn_dispatch", StartTroopOrder::Dispatch, 0);
    const auto& choice = dispatch.soldierPanel()->choice();
    const auto chosen = std::ranges::find_if(choice, [](const auto& entry) { return entry.second > 0; });
    ASSERT_NE(chosen, choice.end());
    // Copies the kind and the number, since the choice belongs to the dialog and goes with it once
    // the march starts.
    const auto [sid, sent] = *chosen;
    game.tap("StartTroopDialog/btn_start_troop");
    game.waitGone("StartTroopDialog");

    std::vector<sandbox::March> marches;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        std::ranges::copy_if(player.marches, std::back_inserter(marches),
                             [&](const sandbox::March& march) { return march.targetcid == second; });
    });
    // One is the transport and the other the dispatch; both must have left from the home city.
    ASSERT_EQ(marches.size(), 2u);
    for (const sandbox::March& march : marches) EXPECT_EQ(march.cid, home);
    // The sleep covers the longer path and two seconds more: with paths of 30 and 45 it lasts 47
    // seconds, by which time both have arrived.
    const int slowest = std::ranges::max(marches, {}, &sandbox::March::pathtime).pathtime;
    game.sleep(slowest + 2);

    const sandbox::City after = outpost();
    // At least, not exactly, because the city's stock may grow while the marches are under way.
    EXPECT_GE(after.stock.wood, before.stock.wood + kCarried);
    // Exact, so only the dispatched soldiers stay and the transport's escort is not added. countOf
    // also covers a kind that the city had none of before.
    EXPECT_EQ(after.soldiers.at(sid), sandbox::countOf(before.soldiers, sid) + sent);

    // The second city's row shows what it holds now.
    const Screen rows;
    const auto names = rows.findAll("CityAssignSelectItem/lbl_name");
    ASSERT_EQ(names.size(), 2u);
    // The second city's row is the last of the two, and touching it switches the detail to that
    // city.
    game.tap(*names.back()->node);
    game.sleep(1);
    const Screen detail;
    const auto soldiers = detail.findAll("AssignPanel/panel_city_detail/panel_soldier_detail/CityCarryItem/text_count");
    const auto resources =
        detail.findAll("AssignPanel/panel_city_detail/panel_resource_detail/CityCarryItem/text_count");
    ASSERT_EQ(soldiers.size(), 12u);
    ASSERT_EQ(resources.size(), 5u);
    // Casting to a reference throws if the node is not a label, so a changed layout fails here and
    // is not misread.
    const auto shown = [](const Screen::Item* item) { return dynamic_cast<const engine::Label&>(*item->node).text(); };
    // Soldier kinds count from 1 and cells from 0, so kind 1 is in cell 0 of the twelve.
    EXPECT_EQ(shown(soldiers[static_cast<std::size_t>(sid - 1)]),
              StringUtil::intToFormatString(after.soldiers.at(sid), 1));
    // The stock is read again, as it may have grown since `after`. The cast drops the fraction
    // before the number is formatted as the cell shows it.
    EXPECT_EQ(shown(resources[kWoodCell]),
              StringUtil::intToFormatString(static_cast<std::int64_t>(outpost().stock.wood), 1));
}

}  // namespace
