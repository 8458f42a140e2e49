/*
 * Plays one long journey through the capital's dialogs, from the naming of a king to the hall of
 * fame. Taps and typed text go to the game by slash-separated paths of screen parts, and results
 * are checked both on screen and in the sandbox's realm, which plays the server. The steps build
 * on one another: the king named first is the one who grants the favour and appoints the officer,
 * and the log's count relies on the claim and the favour made just before.
 */
#include "data/NationalWarDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "features/nationalwar/capital/OfficerPanel.h"
#include "features/nationalwar/capital/PrivilegeLogDialog.h"
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

constexpr const char* kSwitchButton = "MainBottomBar/imageview_switch_bg/btn_switch_scene";
// Typed into the world map's search as text, so that the map comes to stand on the capital.
constexpr int kCapitalX = 230;
constexpr int kCapitalY = 225;

/// The developed player's alliance holds the capital, which the world map opens while the war is on the server.
class CapitalJourneyTest : public CityJourneyTest {
protected:
    // Leaves the game with the capital's dialog open on its king panel, where the test starts. The
    // war's state is written straight into the client's store, not into the sandbox, and has to be
    // set before the capital is tapped.
    void toTheCapital() {
        writableWorld().nationalWar().openState = 1;
        // The switch button is tapped twice before the world map is expected; the wait after the
        // loop checks where the two taps led.
        for (int leg = 0; leg < 2; ++leg) game.tap(kSwitchButton);
        game.waitUntil("the world map", [] { return routes::currentGround() == CitySceneType::World; });
        game.tap("WorldTopBar/imageview_background/btn_search");
        game.fill("WorldSearchDialog/edit_x", std::to_string(kCapitalX));
        game.fill("WorldSearchDialog/edit_y", std::to_string(kCapitalY));
        game.tap("WorldSearchDialog/btn_search");
        game.waitGone("WorldSearchDialog");
        // The next tap goes to a bare point and not to a named part, so there is nothing to wait
        // for by name; the pause gives the map time to settle with the capital under that point.
        game.sleep(2);
        game.tap(engine::Vec2{360, 640});
        game.wait("NationalWarRomaInfoDialog/NationalWarRomaKingPanel");
    }
    int ownUid() { return writablePlayer().user.uid; }
};

TEST_F(CapitalJourneyTest, TheHoldersNameTheirKingWhoClaimsGivesAndAppointsAndTheHallRemembersHim) {
    toTheCapital();
    const std::string me = writablePlayer().user.name;

    // The appointment of the king: the player names himself.
    game.tap("NationalWarRomaKingPanel/btn_appoint");
    game.tap("NationalWarRomaChooseKingDialog/img_choose_back/btn_show");
    game.tap("NationalWarRomaChooseKingDialog/text=" + me);
    game.tap("NationalWarRomaChooseKingDialog/btn_sure");
    game.wait("NationalWarRomaChooseKingAppointWarningDialog/img_back/btn_ok");
    EXPECT_FALSE(game.isShown("NationalWarRomaChooseKingAppointWarningDialog/img_back/btn_cancel"))
        << "the appointment is asked with OK alone";
    game.tap("NationalWarRomaChooseKingAppointWarningDialog/img_back/btn_ok");
    game.waitGone("NationalWarRomaChooseKingDialog");
    game.wait("NationalWarRomaKingPanel/lbl_king/text=" + me);
    // With a king in place the offer to appoint one must be gone.
    EXPECT_FALSE(game.isShown("NationalWarRomaKingPanel/btn_appoint"));

    // The claims of the holders, and the favour that costs the king gold.
    game.tap("NationalWarRomaInfoDialog/pnl_btn/btn_right");
    game.wait("NationalWarRomaRightPanel/NationalWarPrivilegeGoodsItem");
    game.tap("NationalWarRomaRightPanel/img_package_back/btn_get_reward");
    game.wait("text=" + tr("toast_national_war_roma_get_gift"));
    // Sets a round sum in the sandbox, so that the favour's price can be read off exactly: 30,000
    // less the 10,000 chosen below leaves 20,000.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.user.money = 30'000; });
    game.tap("NationalWarRomaRightPanel/img_package_back/img_favor_back/btn_check");
    game.tap("NationalWarRomaKingFavorDialog/img_gold_back/btn_show");
    game.tap("NationalWarRomaKingFavorDialog/pnl_gold_choose/text=10,000");
    game.tap("NationalWarRomaKingFavorDialog/img_high_nobility_back/btn_show");
    // The two nobility lists are filled from the same table of rank names, the high end with entry
    // 5 and the low end with entry 1.
    game.tap("NationalWarRomaKingFavorDialog/img_high_nobility_back/img_scroll_back/text=" + trAt("rank_name", 5));
    game.tap("NationalWarRomaKingFavorDialog/img_low_nobility_back/btn_show");
    game.tap("NationalWarRomaKingFavorDialog/img_low_nobility_back/img_scroll_back/text=" + trAt("rank_name", 1));
    game.wait("NationalWarRomaKingFavorDialog/img_back/lbl_people");
    game.sleep(1);
    game.tap("NationalWarRomaKingFavorDialog/img_back/btn_ok");
    game.waitGone("NationalWarRomaKingFavorDialog");
    // The sandbox's balance is checked first, as the one that counts; the client's store is then
    // waited for, since it may learn the new sum a little later.
    int money = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { money = player.user.money; });
    EXPECT_EQ(money, 20'000);
    game.waitUntil("the gold shown", [] { return writablePlayer().user.money == 20'000; });

    // The log of both.
    game.tap("NationalWarRomaRightPanel/btn_log");
    game.wait("NationalWarPrivilegeLogDialog/NationalWarPrivilegeLogItem");
    EXPECT_EQ(game.find<NationalWarPrivilegeLogDialog>("NationalWarPrivilegeLogDialog").entries().size(), 3U)
        << "the last king's bounty, the claim and the favour";
    game.tap("NationalWarPrivilegeLogDialog/img_back/panel_header/btn_close");
    game.waitGone("NationalWarPrivilegeLogDialog");

    // An officer appointed by his public id, and removed again.
    int other = 0;
    std::string otherName;
    // Takes the first lord who belongs to an alliance. If there is none, `other` stays 0 and the
    // assertion below ends the test before the dialogs are opened.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (const auto& lord : realm.parts.alliance.lords) {
            if (lord.unionId != 0) {
                other = lord.uid;
                otherName = lord.name;
                break;
            }
        }
    });
    ASSERT_NE(other, 0);
    game.tap("NationalWarRomaInfoDialog/pnl_btn/btn_officer");
    game.wait("NationalWarRomaOfficerPanel/NationalWarRomaOfficerItem");
    // A snapshot of the screen, taken once the offices are shown. Its first item is tapped, and
    // this is the office that `offices[0]` stands for in the checks of the realm.
    const Screen offices;
    game.tap(*offices.findAll("NationalWarRomaOfficerItem").front()->node);
    game.fill("NationalWarAppointOfficerDialog/img_uuid_input_back/pnl_input_0/EditText",
              std::to_string(100'000 + other * 37));
    game.tap("NationalWarAppointOfficerDialog/btn_uuid_search");
    game.wait("NationalWarAppointOfficerDialog/img_name_input_back/lbl_name/text=" + otherName);
    game.tap("NationalWarAppointOfficerDialog/btn_sure");
    game.waitGone("NationalWarAppointOfficerDialog");
    game.wait("NationalWarRomaOfficerItem/lbl_name/text=" + otherName);
    // Starts at -1, which is neither a vacant office (0) nor the lord's uid, so a value that was
    // never read cannot pass.
    int held = -1;
    game.sandbox().withRealm([&](sandbox::Realm& realm) { held = realm.parts.capital.offices[0].uid; });
    EXPECT_EQ(held, other);
    game.tap("NationalWarRomaOfficerItem/lbl_name/text=" + otherName);
    game.tap("NationalWarFireOfficerDialog/btn_sure");
    game.waitGone("NationalWarFireOfficerDialog");
    // Read again from the realm, as `held` is a copy from before the removal; 0 now means that
    // nobody holds the office.
    game.sandbox().withRealm([&](sandbox::Realm& realm) { held = realm.parts.capital.offices[0].uid; });
    EXPECT_EQ(held, 0);

    // The hall of fame remembers the new king first.
    game.tap("NationalWarRomaInfoDialog/pnl_btn/btn_famehall");
    game.wait("NationalWarRomaFameHallPanel/FameHallPersonPanel/lbl_name/text=" + me);
    game.tap("NationalWarRomaInfoDialog/btn_close");
    game.waitGone("NationalWarRomaInfoDialog");
}

}  // namespace
