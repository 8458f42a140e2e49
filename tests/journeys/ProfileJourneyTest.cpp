// The profile from the top bar's portrait, with real touches against the sandbox: the state it shows as the state
// changes, and renaming, first for free and then with a seal bought for it, the name checked as it is typed.

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Widget.h"
#include "features/player/profile/MainInfoDialog.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Shield.h"
#include "sandbox/tables/Goods.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

constexpr int kStatePush = 2040;
constexpr int kSealGid = 63;
constexpr int kShieldGid = 12;
/// A lord of the sandbox's realm, whose name is taken.
constexpr const char* kTakenName = "Morwen";

class ProfileJourneyTest : public JourneyTest {
protected:
    sandbox::Player player() {
        sandbox::Player found;
        game.sandbox().withPlayer([&found](sandbox::Player& each) { found = each; });
        return found;
    }

    void openProfile() {
        game.tap("CityTopBar/pnl_avator");
        game.wait("MainInfoUserInfoPanel/text_state");
        game.sleep(0.6);
    }

    MainInfoUserInfoPanel& panel() { return game.find<MainInfoUserInfoPanel>("MainInfoUserInfoPanel"); }

    bool shieldOffered() { return game.find<engine::Widget>("MainInfoUserInfoPanel/btn_nowar").isBright(); }

    /// The state's help, as its warning button opens it.
    std::string helpTitle() {
        game.tap("MainInfoUserInfoPanel/btn_protect_warning");
        const std::string title = game.text("SwitchCityWarningDialog/warning_city_title");
        game.tap("SwitchCityWarningDialog/btn_close");
        game.waitGone("SwitchCityWarningDialog");
        return title;
    }

    void pushState(int state) {
        game.sandbox().withPlayer([state](sandbox::Player& each) { each.user.state = state; });
        Json::Value body(Json::objectValue);
        body["state"] = state;
        game.sandbox().push(kStatePush, body);
        game.waitUntil("the new state", [state] { return writablePlayer().user.state == UserState{state}; });
        game.sleep(1.2);
    }

    /// Types a name into the open rename dialog and gives the check time to answer.
    void typeName(const std::string& dialog, const std::string& name) {
        game.fill(dialog + "/EditText", name);
        game.sleep(1.5);
    }
};

TEST_F(ProfileJourneyTest, TheStateFollowsNormalNewcomerShieldAndNationalWarEachWithItsHelp) {
    game.launchAndLogIn();
    openProfile();
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_normal"));
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state_left_time"), "--");
    EXPECT_TRUE(shieldOffered());
    EXPECT_EQ(helpTitle(), tr("city_warning_normal_title"));

    // A newcomer's protection counts down from his registration, and leaves no room for a shield.
    pushState(1);
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_protect"));
    const std::string newcomerLeft = game.text("MainInfoUserInfoPanel/text_state_left_time");
    EXPECT_NE(newcomerLeft, "--");
    game.sleep(1.2);
    EXPECT_NE(game.text("MainInfoUserInfoPanel/text_state_left_time"), newcomerLeft);
    EXPECT_FALSE(shieldOffered());
    EXPECT_EQ(helpTitle(), tr("city_warning_protect_title"));

    // A shield raised elsewhere: its end is asked of the server.
    game.sandbox().withPlayer([](sandbox::Player& each) {
        each.user.state = 0;
        sandbox::raiseShield(each, sandbox::goodsKind(kShieldGid), 3600);
    });
    game.waitUntil("the shielded state",
                   [] { return writablePlayer().user.state == UserState{sandbox::kShieldedState}; });
    game.sleep(1.2);
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_protect"));
    const std::string shieldLeft = game.text("MainInfoUserInfoPanel/text_state_left_time");
    EXPECT_NE(shieldLeft, newcomerLeft) << "the shield's own end, not the newcomer's";
    EXPECT_TRUE(shieldOffered()) << "a shield may be lengthened";
    EXPECT_EQ(helpTitle(), tr("city_warning_nowar_title"));

    pushState(8);
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_protect"));
    EXPECT_FALSE(shieldOffered());
    EXPECT_EQ(helpTitle(), tr("city_warning_nationalwar_title"));

    // Back to normal: no time left.
    pushState(0);
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_normal"));
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state_left_time"), "--");
    EXPECT_EQ(panel().helpKind(), profile::StateHelp::Normal);
}

TEST_F(ProfileJourneyTest, TheFirstRenameIsFreeAndTheNextBuysASealTheNameCheckedAsTyped) {
    game.launchAndLogIn();
    game.sandbox().withPlayer([](sandbox::Player& each) {
        each.parts.player.renamed = false;
        each.goods[kSealGid] = 0;
    });
    game.launchAndLogIn();
    const int gems = player().user.money;
    // A lord who has not chosen his name is offered the free naming as he comes in; he puts it off to the profile.
    game.tap(game.wait("ChangeUserNameDialog/panel_header/btn_close"));
    game.waitGone("ChangeUserNameDialog");
    openProfile();

    // The first naming: too short or taken cannot go, a free name can, and it costs nothing.
    game.tap("MainInfoDialog/btn_change_name");
    game.wait("ChangeUserNameDialog/EditText");
    game.sleep(0.6);
    const std::string confirm = "ChangeUserNameDialog/btn_confirm";
    const std::string notice = "ChangeUserNameDialog/text_notification";
    typeName("ChangeUserNameDialog", "Ed");
    EXPECT_FALSE(game.find<engine::Widget>(confirm).isBright());
    EXPECT_FALSE(game.isShown(notice));
    typeName("ChangeUserNameDialog", kTakenName);
    EXPECT_EQ(game.text(notice), tr("main_info_change_name_name_notqualify"));
    typeName("ChangeUserNameDialog", "  Aldric  ");
    EXPECT_EQ(game.text(notice), tr("main_info_change_name_name_qualify"));
    game.tap(confirm);
    game.waitGone("ChangeUserNameDialog");
    game.waitUntil("the new name", [&] { return game.text("MainInfoDialog/text_user_name") == "Aldric"; });
    EXPECT_EQ(player().user.name, "Aldric") << "trimmed as it was typed";
    EXPECT_TRUE(player().parts.player.renamed);
    EXPECT_EQ(player().goods[kSealGid], 0);
    EXPECT_EQ(player().user.money, gems);

    // The next one takes a seal: none owned, so it offers one to buy, and confirms once it is bought.
    game.tap("MainInfoDialog/btn_change_name");
    game.wait("ChangeAfterUserNameDialog/btn_buy");
    game.sleep(0.6);
    EXPECT_FALSE(game.isShown("ChangeAfterUserNameDialog/btn_confirm"));
    game.tap("ChangeAfterUserNameDialog/btn_buy");
    game.wait("ChangeAfterUserNameDialog/btn_confirm");
    EXPECT_FALSE(game.isShown("ChangeAfterUserNameDialog/btn_buy"));
    EXPECT_LT(player().user.money, gems);
    EXPECT_EQ(player().goods[kSealGid], 1);
    typeName("ChangeAfterUserNameDialog", "Aldric");
    EXPECT_FALSE(game.find<engine::Widget>("ChangeAfterUserNameDialog/btn_confirm").isBright()) << "the name worn";
    typeName("ChangeAfterUserNameDialog", kTakenName);
    EXPECT_EQ(game.text("ChangeAfterUserNameDialog/text_notification"), tr("main_info_change_name_name_notqualify"));
    typeName("ChangeAfterUserNameDialog", "Aldwin");
    EXPECT_EQ(game.text("ChangeAfterUserNameDialog/text_notification"), tr("main_info_change_name_name_qualify"));
    game.tap("ChangeAfterUserNameDialog/btn_confirm");
    game.waitGone("ChangeAfterUserNameDialog");
    game.waitUntil("the second name", [&] { return player().user.name == "Aldwin"; });
    EXPECT_EQ(player().goods[kSealGid], 0);
    EXPECT_EQ(game.text("CityTopBar/text_username"), "Aldwin");
}

}  // namespace
