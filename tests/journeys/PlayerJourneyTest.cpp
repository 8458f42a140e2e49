/*
 * Works through the ranking dialog, the cards it leads to and the player's own information panel,
 * comparing what the screen shows with what the sandbox holds. The fixture keeps the name of the
 * ranking panel in view: `showTab` changes it and `panel` looks the panel up by it, so a tab has
 * to be switched through `showTab`. `player` hands out a copy, so it is called again after each
 * action whose effect is checked. Every test logs in before it does anything else.
 */
#include <algorithm>

// The leaderboards and the cards with real touches against the sandbox: the tabs and their rankings, pages from the
// footer, search, each of the four cards, and what a player's card and an alliance's card let one do.

#include "features/player/ranks/RankPanels.h"
#include "routes/Alliance.h"
#include "routes/Player.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

/// A bot without an alliance, and the alliance that the bots lead besides the player's.
constexpr const char* kFreeBot = "Morwen";
constexpr int kOtherAlliance = 2;
constexpr int kLongTruce = 120;

class PlayerJourneyTest : public JourneyTest {
protected:
    // The dialog opens on the players' ranking, which is the panel that `panelName_` names at the
    // start. The short sleep lets the opening settle before the first touch.
    void openRanks() {
        game.tap("MainBottomBar/btn_open_dialog");
        game.tap("MainBottomBarDialog/main_bottom_txt_rank/btn_item");
        game.waitGone("MainBottomBarDialog");
        game.wait("RankDialog/UserRankItem");
        game.sleep(0.6);
    }
    // The panel is found again at each call, so a wait that uses it sees the panel of the current
    // tab and not one held from an earlier tab.
    RankPanel& panel() { return game.find<RankPanel>("RankDialog/" + std::string(panelName_)); }
    // The tab is tapped by its translated text, so `tab` is a translation key, while `panelName`
    // is the name of the panel that the tab brings up. The two must belong together, or `panel`
    // looks for one that is not shown.
    void showTab(const char* tab, const char* panelName) {
        game.tap(std::string("RankDialog/text=") + tr(tab));
        panelName_ = panelName;
        game.sleep(0.6);
    }
    const sandbox::Player player() {
        sandbox::Player found;
        game.sandbox().withPlayer([&found](sandbox::Player& player) { found = player; });
        return found;
    }

    const char* panelName_ = "UserRankPanel";
};

TEST_F(PlayerJourneyTest, TheBoardsPageSearchAndOpenEachOfTheFourCards) {
    game.launchAndLogIn();
    openRanks();
    EXPECT_EQ(panel().rowCount(), 20);
    // Down to the row that fetches the next page.
    for (int swipe = 0; swipe < 4; ++swipe) game.drag({360, 250}, {360, 950});
    game.tap("RankDialog/UserRankPanel/btn_load");
    // A page holds 20 rows and the next is added below the first, so 20 become 40 rather than
    // being replaced.
    game.waitUntil("the second page", [&] { return panel().rowCount() == 40; });
    game.tap("RankDialog/btn_soldier");
    // Both conditions are needed. The ranking's number tells that the soldiers' board was chosen,
    // and the fall from 40 rows back to 20 tells that it starts again from its first page.
    game.waitUntil("the soldiers' ranking", [&] { return panel().rowCount() == 20 && panel().ranking() == 1; });

    game.tap("RankDialog/UserRankItem");
    game.wait("UserRankInfoDialog/lbl_prestige");
    EXPECT_FALSE(game.text("UserRankInfoDialog/lbl_user").empty());
    game.tap("UserRankInfoDialog/btn_close");
    game.waitGone("UserRankInfoDialog");

    showTab("rank_tab_txt_union", "UnionRankPanel");
    // The realm's own alliances, every one of them.
    std::size_t alliances = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) { alliances = realm.parts.alliance.alliances.size(); });
    // The expected number is counted in the realm, so it stays right when the sandbox gains or
    // loses an alliance.
    game.waitUntil("the alliances", [&] { return panel().rowCount() == static_cast<int>(alliances); });
    game.tap("RankDialog/UnionRankItem");
    game.wait("UnionRankInfoDialog/lbl_condition");
    game.tap("UnionRankInfoDialog/btn_close");
    game.waitGone("UnionRankInfoDialog");

    showTab("rank_tab_txt_hero", "HeroRankPanel");
    game.waitUntil("the heroes", [&] { return panel().rowCount() > 0; });
    game.tap("RankDialog/check_brave");
    // The heroes' tab stays the same here and only its order changes, so the row count would tell
    // nothing and the ranking's number is awaited instead.
    game.waitUntil("the bravest", [&] { return panel().ranking() == 2; });
    // Osric, Garrick the Red and the bot's Alaric.
    game.fill("RankDialog/HeroRankPanel/pnl_input/EditText", "ric");
    game.tap("RankDialog/HeroRankPanel/btn_search");
    // The wait is for the search itself, because the rows of the full ranking are there beforehand
    // and a tap made too early would open one of them.
    game.waitUntil("the heroes found", [&] { return panel().isSearching(); });
    game.tap("RankDialog/HeroRankItem");
    game.wait("HeroRankInfoDialog/text_hero_command");
    EXPECT_NE(game.text("HeroRankInfoDialog/text_hero_name").find("ric"), std::string::npos);
    game.tap("HeroRankInfoDialog/btn_close");
    game.waitGone("HeroRankInfoDialog");

    showTab("rank_tab_txt_city", "CityRankPanel");
    // The cities of the realm's lords, the bots' among them.
    std::size_t cities = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // A lord with a role counts his main city and the others he holds, so one with two more
        // cities adds 3. A player without a role has no city to rank and adds nothing.
        for (const sandbox::Player& lord : realm.players) cities += lord.hasRole() ? 1 + lord.otherCities.size() : 0;
    });
    game.waitUntil("the cities", [&] { return panel().rowCount() == static_cast<int>(cities); });
    game.tap("RankDialog/CityRankItem");
    // The card is waited for by its lord's portrait, since the lord's name is read from it next.
    game.waitUntil("the lord of the city", [&] { return game.isShown("CityRankInfoDialog/pnl_avator"); });
    EXPECT_FALSE(game.text("CityRankInfoDialog/lbl_user").empty());
    game.sleep(0.6);
    game.back();
    game.waitGone("CityRankInfoDialog");
    game.back();
    game.waitGone("RankDialog");
}

TEST_F(PlayerJourneyTest, APlayersCardBefriendsBlackListsInvitesAndReports) {
    game.launchAndLogIn();
    game.tap("MainChatBar/btn_chat");
    game.wait("MainChatDialog");
    game.sleep(1);
    // A speaker's face in chat opens his card, loaded by his name.
    game.tap("MainChatDialog/ChatMessagePanel/face");
    game.wait("UserRankInfoDialog/lbl_prestige");
    const std::string speaker = game.text("UserRankInfoDialog/lbl_user");
    // The name on the card must be that of a lord in the realm, which shows that the tapped face
    // led to a real player's card.
    game.sandbox().withRealm([&speaker](sandbox::Realm& realm) { EXPECT_NE(realm.findByName(speaker), nullptr); });
    EXPECT_TRUE(game.find<engine::Widget>("UserRankInfoDialog/btn_whisper").isBright());
    game.sleep(0.6);
    game.back();
    game.waitGone("UserRankInfoDialog");
    game.back();
    game.waitGone("MainChatDialog");

    // This bot is in no alliance, so the same card can serve for friendship, the black list, a
    // report and, at the end, an invitation.
    routes::showPlayerCard(kFreeBot);
    game.wait("UserRankInfoDialog/lbl_prestige");
    game.tap("UserRankInfoDialog/btn_add_friend");
    game.wait("text=" + tr("friend_add_success"));
    game.tap("UserRankInfoDialog/btn_blacklist");
    game.wait("text=" + tr("blacklist_add_success"));
    // A developed start knows a few lords already; the free one is new among them.
    const auto relations = player().parts.player.relations;
    const auto added = std::find_if(relations.begin(), relations.end(),
                                    [](const auto& relation) { return relation.name == kFreeBot; });
    ASSERT_NE(added, relations.end());
    // The bot was befriended and then black-listed, yet only one entry may bear his name: the
    // second action changes the relation instead of adding another. Its type must then be 1, the
    // black list's, as that was the last choice.
    EXPECT_EQ(std::count_if(relations.begin(), relations.end(),
                            [](const auto& relation) { return relation.name == kFreeBot; }),
              1);
    EXPECT_EQ(added->type, 1);

    game.tap("UserRankInfoDialog/btn_report");
    game.wait("ReportUserDialog");
    // The first try is made without a reason. It must bring up the message and leave the dialog
    // open, since the reason is then typed into that same dialog.
    game.tap("ReportUserDialog/btn_report");
    game.wait("text=" + tr("report_ui_toast_no_reason"));
    game.fill("ReportUserDialog/pnl_reason/edit_reason", "Rude in the world channel.");
    game.tap("ReportUserDialog/btn_report");
    game.waitGone("ReportUserDialog");
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        // A failed assertion leaves only this lambda, not the whole test, but that is enough to
        // keep the next line from reading the first entry of an empty list.
        ASSERT_EQ(realm.parts.player.complaints.size(), 1u);
        EXPECT_EQ(realm.parts.player.complaints[0].reason, "Rude in the world channel.");
    });

    game.tap("UserRankInfoDialog/btn_invite");
    game.waitGone("UserRankInfoDialog");
    game.wait("text=" + tr("union_invite_txt_success"));
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        const auto& invitations = realm.parts.alliance.invitations;
        // The invitation is matched by the bot's id. The name is looked up with a null check
        // first, so a missing bot fails the check instead of being dereferenced.
        EXPECT_TRUE(std::any_of(invitations.begin(), invitations.end(), [&](const auto& invitation) {
            return realm.findByName(kFreeBot) && invitation.uid == realm.findByName(kFreeBot)->user.uid;
        }));
    });
}

TEST_F(PlayerJourneyTest, APlayerWithoutAnAllianceAppliesFromItsCard) {
    game.launchAndLogIn();
    // The developed lord belongs to an alliance, so he is taken out of it in the sandbox. The
    // client still holds what the first login told it, and the second login is what makes it see a
    // player who may apply.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.user.unionId = 0;
        player.user.unionPos = 0;
    });
    game.launchAndLogIn();
    routes::showUnionCard(kOtherAlliance);
    game.wait("UnionRankInfoDialog/btn_add");
    game.tap("UnionRankInfoDialog/btn_add");
    game.wait("text=" + tr("union_apply_txt_success"));
    const int uid = player().user.uid;
    // Both ids have to match within one application: the player's alone could be an application to
    // another alliance, and the alliance's alone could be someone else's.
    game.sandbox().withRealm([uid](sandbox::Realm& realm) {
        const auto& applications = realm.parts.alliance.applications;
        EXPECT_TRUE(std::any_of(applications.begin(), applications.end(), [uid](const auto& application) {
            return application.uid == uid && application.unionId == kOtherAlliance;
        }));
    });
    game.back();
    game.waitGone("UnionRankInfoDialog");
}

TEST_F(PlayerJourneyTest, AShieldBoughtAndUsedProtectsAndAVacationLeadsBackToTheGate) {
    game.launchAndLogIn();
    // With none in stock the shield has to be bought before it can be used, so both buttons of the
    // row are put to work.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[kLongTruce] = 0; });
    game.tap("CityTopBar/pnl_avator");
    game.wait("MainInfoUserInfoPanel/text_state");
    EXPECT_EQ(game.text("MainInfoUserInfoPanel/text_state"), tr("main_infouser_txt_state_normal"));

    game.tap("MainInfoUserInfoPanel/btn_nowar");
    game.tap("ChooseNoWarItemDialog/panel_movecity_three/btn_buy");
    game.tap("ChooseNoWarItemDialog/panel_movecity_three/btn_use");
    game.waitGone("ChooseNoWarItemDialog");
    // The state is awaited on the panel that has been open all along, which shows that it
    // refreshes by itself when the shield takes effect. The sandbox's state is compared only after
    // that.
    game.waitUntil("the shielded state", [&] {
        return game.text("MainInfoUserInfoPanel/text_state") == tr("main_infouser_txt_state_protect");
    });
    EXPECT_EQ(player().user.state, 2);
    // A little over a second passes so that the countdown has ticked at least once and replaced
    // its placeholder.
    game.sleep(1.2);
    EXPECT_NE(game.text("MainInfoUserInfoPanel/text_state_left_time"), "--") << "the shield counts down";

    // The next shield waits out the cool-down of this one.
    routes::showPeaceShield(12);
    game.wait("UseNoWarDialog/lbl_cd_time");
    // The cool-down's text is compared with itself 1.2 seconds later. Its exact value depends on
    // how long the steps before took, so only the change is checked.
    const std::string before = game.text("UseNoWarDialog/lbl_cd_time");
    game.sleep(1.2);
    EXPECT_NE(game.text("UseNoWarDialog/lbl_cd_time"), before);
    game.tap("UseNoWarDialog/btn_close");
    game.waitGone("UseNoWarDialog");

    game.tap("MainInfoUserInfoPanel/img_vacation_back/btn_check");
    game.tap("UseVacationDialog/btn_use");
    game.tap("LoginVacationDialog/btn_change_server");
    game.wait("SelectServerFullDialog");
    // The server choice is the client's side of the vacation, and this is the sandbox's: the
    // player was really put on vacation and not just led out of the game.
    EXPECT_TRUE(player().isOnVacation());
}

TEST_F(PlayerJourneyTest, AStillAvatarIsFreeOnceThenCostsGemsAndAnAnimatedOneIsUnlockedAndWorn) {
    game.launchAndLogIn();
    // The gems at the start are kept so that each price is checked as a difference, whatever the
    // developed start holds.
    const int gems = player().user.money;
    game.tap("CityTopBar/pnl_avator");
    game.tap("MainInfoDialog/pnl_avator");
    game.tap("ChangUserAvatarDialog/avatar_5");
    EXPECT_EQ(game.text("ChangUserAvatarDialog/lbl_gold"), tr("main_txt_free"));
    game.tap("ChangUserAvatarDialog/btn_ok");
    game.waitGone("ChangUserAvatarDialog");
    // The new face is awaited before the gems are compared. Compared at once, they would be
    // unchanged even if the change were still to be charged.
    game.waitUntil("the new avatar", [&] { return player().user.face == 5; });
    EXPECT_EQ(player().user.money, gems);

    game.tap("MainInfoDialog/pnl_avator");
    game.tap("ChangUserAvatarDialog/avatar_6");
    // The free change is used up by the first avatar, so the second one shows its price before it
    // is confirmed, and the same 500 is then missing from the gems.
    EXPECT_EQ(game.text("ChangUserAvatarDialog/lbl_gold"), "500");
    game.tap("ChangUserAvatarDialog/btn_ok");
    game.waitGone("ChangUserAvatarDialog");
    game.waitUntil("the gems paid", [&] { return player().user.money == gems - 500; });

    game.tap("MainInfoDialog/pnl_avator");
    // An animated avatar takes two steps. Tapping it opens the unlocking dialog, and only when
    // that has closed does the button of the avatar dialog put it on.
    game.tap("ChangUserAvatarDialog/avatar_102");
    game.tap("UnlockDynamicAvatarDialog/btn_no_gold");
    game.waitGone("UnlockDynamicAvatarDialog");
    game.tap("ChangUserAvatarDialog/btn_ok");
    game.waitGone("ChangUserAvatarDialog");
    game.waitUntil("the animated avatar", [&] { return player().user.face == 102; });
    // The total is still the one left after the second avatar, so neither unlocking nor wearing
    // the animated one took gems.
    EXPECT_EQ(player().user.money, gems - 500) << "an animated avatar costs its goods, not gems";
}

}  // namespace
