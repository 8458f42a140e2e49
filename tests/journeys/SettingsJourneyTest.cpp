// The settings and VIP with real touches against the sandbox: the display tags, the sound, the notification groups,
// the language with its new login, a move to the second server and back, the web pages, feedback and logout; and the
// VIP tab with its pages, its points goods and its activation goods.

#include <set>

#include "app/audio/AudioManager.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/player/profile/VipPanels.h"
#include "features/player/settings/ServerDialogs.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kSettings = "MainSettingDialog/";

class SettingsJourneyTest : public JourneyTest {
protected:
    void openSettings() {
        game.tap("MainBottomBar/btn_open_dialog");
        game.tap("MainBottomBarDialog/main_bottom_txt_setting/btn_item");
        game.wait("MainSettingDialog/text_current_server_name");
        game.sleep(0.6);
    }
    void leave(const char* dialog) {
        game.back();
        game.waitGone(dialog);
    }
    sandbox::Player player() {
        sandbox::Player found;
        game.sandbox().withPlayer([&found](sandbox::Player& player) { found = player; });
        return found;
    }
    /// Taps the `index`th of the widgets that a query finds.
    void tapNth(std::string_view query, std::size_t index) {
        const Screen screen;
        const auto found = screen.findAll(query);
        ASSERT_GT(found.size(), index) << query;
        game.tap(*found[index]->node);
    }
    void moveTo(const char* serverName, const char* serverId) {
        openSettings();
        game.drag({360, 300}, {360, 1000}, 0.3);
        game.sleep(1);
        game.tap(std::string(kSettings) + "btn_change_server");
        game.tap(std::string("SelectServerDialog/text=") + serverName);
        game.waitUntil("the login on the other server", [&] { return player().parts.player.serverId == serverId; });
        game.wait("MainBottomBar/btn_open_dialog");
        game.sleep(1);
    }
};

TEST_F(SettingsJourneyTest, TagsSoundNotificationsLanguageServersPagesFeedbackAndLogout) {
    Settings::kHideFlags.set(false);
    game.launchAndLogIn();
    openSettings();
    game.waitUntil("the server's name",
                   [&] { return game.text(std::string(kSettings) + "text_current_server_name") == "Valtorre"; });

    game.tap(std::string(kSettings) + "btn_tag");
    game.wait("SetTagDialog/set_tag_checkbox");
    game.sleep(0.6);
    tapNth("SetTagDialog/set_tag_checkbox", 3);
    EXPECT_TRUE(Settings::kHideFlags.get());
    leave("SetTagDialog");

    const bool musicMuted = AudioManager::getInstance().isMusicMute();
    game.tap(std::string(kSettings) + "checkbox_toggle_music");
    EXPECT_NE(AudioManager::getInstance().isMusicMute(), musicMuted);

    game.tap(std::string(kSettings) + "btn_personalize");
    game.wait("PersonalizeDialog/setbar_checkbox_right");
    game.sleep(0.6);
    tapNth("PersonalizeDialog/setbar_checkbox_right", 0);
    tapNth("PersonalizeDialog/setbar_checkbox_center", 2);
    leave("PersonalizeDialog");
    game.waitUntil("the saved switches", [&] { return player().parts.player.notifications == "2,0,1,0,0,0"; });

    game.tap(std::string(kSettings) + "btn_feedback");
    game.wait(std::string("text=") + tr("loading_ui_txt_contact_us"));
    game.tap("CommonWarningDialog/btn_ok");
    game.waitGone("CommonWarningDialog");

    // The language: only one whose words are all there is offered, French among them; choosing it logs in anew in
    // French, the settings name it, and a relaunch keeps it.
    const std::size_t logins = game.sandbox().requests("User.doLogin").size();
    game.tap(std::string(kSettings) + "btn_change_language");
    game.wait("SettingLanguageDialog/btn_confirm");
    game.sleep(0.6);
    EXPECT_FALSE(game.isShown(std::string("SettingLanguageDialog/text=") + tr("setting_language_de")));
    game.tap(std::string("SettingLanguageDialog/text=") + tr("setting_language_fr"));
    game.tap("SettingLanguageDialog/btn_confirm");
    game.waitUntil("a new login", [&] { return game.sandbox().requests("User.doLogin").size() > logins; });
    EXPECT_EQ(game.sandbox().requests("User.doLogin").back()["locale"], "fr");
    EXPECT_EQ(Settings::kLanguage.get(), "fr");
    game.waitUntil("the city again", [&] { return game.isShown("MainBottomBar/btn_open_dialog"); });
    // The city on screen again, the server greets the lord on the news line, in the language of the new login.
    game.waitUntil("the greeting in French", [&] {
        return game.isShown("lbl_news") &&
               game.text("lbl_news") == "Bienvenue à Valtorre ! La moisson est riche et les routes sont ouvertes.";
    });
    game.sleep(1);
    // The new login tells of the developed start's marches on the city, so their alarm is still up.
    EXPECT_GT(writablePlayer().attackTroopCount(), 0);
    EXPECT_TRUE(game.isShown("CityTopBar/pnl_enemy"));
    while (game.isShown("SettingLanguageDialog")) game.back();
    while (game.isShown("MainSettingDialog")) game.back();
    EXPECT_EQ(tr("bottom_btn_mail"), "Courrier");
    openSettings();
    EXPECT_EQ(game.text(std::string(kSettings) + "text_current_language"), "Français");
    game.back();
    game.waitGone("MainSettingDialog");

    game.launchAndLogIn();
    EXPECT_EQ(game.sandbox().requests("User.doLogin").back()["locale"], "fr");
    openSettings();
    EXPECT_EQ(game.text(std::string(kSettings) + "text_current_language"), "Français") << "a relaunch keeps French";
    // And back to English, which the rest of the journey reads.
    game.tap(std::string(kSettings) + "btn_change_language");
    game.wait("SettingLanguageDialog/btn_confirm");
    game.sleep(0.6);
    game.tap(std::string("SettingLanguageDialog/text=") + tr("setting_language_en"));
    game.tap("SettingLanguageDialog/btn_confirm");
    game.waitUntil("English again", [&] { return Settings::kLanguage.get() == "en"; });
    game.waitUntil("the city again", [&] { return game.isShown("MainBottomBar/btn_open_dialog"); });
    game.sleep(1);
    // The new login tells of the developed start's marches on the city, so their alarm is still up.
    EXPECT_GT(writablePlayer().attackTroopCount(), 0);
    EXPECT_TRUE(game.isShown("CityTopBar/pnl_enemy"));
    while (game.isShown("SettingLanguageDialog")) game.back();
    while (game.isShown("MainSettingDialog")) game.back();
    EXPECT_EQ(tr("bottom_btn_mail"), "Mail");

    // Lower down, the web pages and the servers.
    openSettings();
    game.drag({360, 300}, {360, 1000}, 0.3);
    game.sleep(1);
    game.tap(std::string(kSettings) + "btn_chatrule");
    game.wait("ChatRuleDialog/btn_close");
    game.sleep(0.4);
    game.tap("ChatRuleDialog/btn_close");
    game.waitGone("ChatRuleDialog");
    game.tap(std::string(kSettings) + "btn_serviceterms");
    game.wait("ServiceTermDialog/btn_close");
    game.sleep(0.4);
    game.tap("ServiceTermDialog/btn_close");
    game.waitGone("ServiceTermDialog");

    // To the second server and back: the list shows every other server once.
    game.tap(std::string(kSettings) + "btn_change_server");
    auto& list = game.find<SelectServerDialog>("SelectServerDialog");
    game.waitUntil("the first page", [&] { return !list.servers().empty(); });
    for (int swipe = 0; swipe < 8; ++swipe) game.drag({360, 300}, {360, 1000}, 0.2);
    game.waitUntil("every page", [&] { return list.servers().size() == 31u; });
    std::set<std::string> ids;
    for (const ServerItem& server : list.servers()) ids.insert(server.serverId);
    EXPECT_EQ(ids.size(), 31u) << "no page came twice";
    EXPECT_FALSE(ids.contains("1")) << "the server played on stands apart";
    leave("SelectServerDialog");
    leave("MainSettingDialog");
    moveTo("Valtorre II", "10001");
    moveTo("Valtorre", "1");

    openSettings();
    game.tap(std::string(kSettings) + "btn_logout_mail");
    game.waitUntil("the logon scene", [&] { return game.isShown("SceneLogon"); });
}

TEST_F(SettingsJourneyTest, AFarProvinceLetsThePlayerInAndOneWhoseGateStaysShutLeadsBackToTheLastServer) {
    game.launchAndLogIn();
    moveTo("Ashford", "10002");
    EXPECT_EQ(Settings::kLastServerId.get(), "10002");

    // A gate that does not open, now and when tried again: the last server that let him in is offered.
    for (int attempt = 0; attempt < 2; ++attempt) game.sandbox().dropAtNext("User.doLogin");
    openSettings();
    game.drag({360, 300}, {360, 1000}, 0.3);
    game.sleep(1);
    game.tap(std::string(kSettings) + "btn_change_server");
    // A server that hangs up on the login leaves it unanswered, until its time runs out.
    constexpr double kLoginTime = 40;
    game.tap("SelectServerDialog/text=Thornfield");
    game.wait("LoginConnectFailDialog/btn_last_server", kLoginTime);
    game.tap("LoginConnectFailDialog/btn_retry");
    game.wait("LoginConnectFailDialog/btn_last_server", kLoginTime);
    game.tap("LoginConnectFailDialog/btn_last_server");
    game.wait("MainBottomBar/btn_open_dialog");
    EXPECT_EQ(player().parts.player.serverId, "10002");
    EXPECT_EQ(Settings::kLastServerId.get(), "10002");
    EXPECT_EQ(game.sandbox().requests("User.doLogin").back()["serverId"], "10002");

    // At the last server itself, nothing else is offered.
    game.sandbox().dropAtNext("User.loginByZKAccount");
    game.launch();
    game.wait("LoginConnectFailDialog/btn_retry", kLoginTime);
    EXPECT_FALSE(game.isShown("LoginConnectFailDialog/btn_last_server"));
}

TEST_F(SettingsJourneyTest, AServerChosenThatIsClosedForMaintenanceLeadsBackToTheLastServer) {
    game.launchAndLogIn();
    game.sandbox().setSwitches({.maintenanceServerId = "10003"});
    openSettings();
    game.drag({360, 300}, {360, 1000}, 0.3);
    game.sleep(1);
    game.tap(std::string(kSettings) + "btn_change_server");
    game.tap("SelectServerDialog/text=Thornfield");
    game.tap("ServerInMaintenanceDialog/btn_last_server");
    game.wait("MainBottomBar/btn_open_dialog");
    EXPECT_EQ(player().parts.player.serverId, "1");
    EXPECT_EQ(Settings::kLastServerId.get(), "1");
    EXPECT_EQ(game.sandbox().requests("User.doLogin").back()["serverId"], "1");

    // Closed at the last server itself, there is nowhere to go back to.
    game.sandbox().setSwitches({.maintenance = true});
    game.launch();
    game.wait("ServerInMaintenanceDialog/btn_confirm");
    EXPECT_FALSE(game.isShown("ServerInMaintenanceDialog/btn_last_server"));
}

TEST_F(SettingsJourneyTest, VipPagesPointsGoodsActivationGoodsAndTheLevelPage) {
    game.launchAndLogIn();
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[171] = 0; });
    const int points = player().vipPoints;
    game.tap("CityTopBar/pnl_avator");
    game.tap("MainInfoDialog/img_button_back/btn_vip");
    auto& panel = game.find<VipInfoPanel>("VipInfoPanel");
    game.waitUntil("the points", [&] { return panel.points() == points && panel.pages().size() == 10u; });
    const int level = writablePlayer().vipLevel;
    EXPECT_EQ(panel.currentPage(), level);

    game.drag({600, 170}, {200, 175}, 0.3);
    game.waitUntil("the next page", [&] { return panel.currentPage() == level + 1; });
    game.tap("VipInfoPanel/pnl_little_button/btn_1");
    EXPECT_EQ(panel.currentPage(), 1);

    // Points goods: all three of the first are used at once.
    game.tap("VipInfoPanel/loading_bar_back/btn_vipadd");
    game.wait("BuyVipItemListDialog/btn_use");
    game.sleep(0.6);
    tapNth("BuyVipItemListDialog/btn_use", 0);
    game.tap("UseMultiGoodsDialog/btn_buy");
    game.waitUntil("the points added", [&] { return player().vipPoints == points + 300; });
    game.waitUntil("the panel follows", [&] { return panel.points() == points + 300; });
    game.tap("BuyVipItemListDialog/btn_close");
    game.waitGone("BuyVipItemListDialog");

    // Activation goods: one used, one bought.
    const auto vipEnd = player().vipEnd;
    game.tap("MainInfoDialog/btn_activate");
    game.wait("BuyVipItemListDialog/btn_use");
    game.sleep(0.6);
    tapNth("BuyVipItemListDialog/btn_use", 0);
    game.waitUntil("a day more", [&] { return player().vipEnd == vipEnd + 86'400; });
    const int money = player().user.money;
    tapNth("BuyVipItemListDialog/btn_buy", 0);
    game.waitUntil("the week bought", [&] { return player().goods[171] == 1; });
    EXPECT_LT(player().user.money, money);
    game.waitUntil("the row follows", [&] {
        const auto& shown = game.find<BuyVipItemListDialog>("BuyVipItemListDialog").shown();
        return std::ranges::any_of(shown, [](const MemGood& good) { return good.gid == 171 && good.count == 1; });
    });
}

TEST_F(SettingsJourneyTest, TheProfilesBackButtonClosesIt) {
    game.launchAndLogIn();
    game.tap("CityTopBar/pnl_avator");
    game.wait("MainInfoDialog/btn_back_Clone");
    game.sleep(0.6);
    game.tap("MainInfoDialog/btn_back_Clone");
    game.waitGone("MainInfoDialog");
}

}  // namespace
