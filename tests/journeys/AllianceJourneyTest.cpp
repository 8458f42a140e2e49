// The alliance with real touches against the sandbox: founding one, its members and their positions, leaving it, and
// an invitation taken.

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "journeys/AllianceTouches.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

// Opens the join dialog wherever these tests tap it, since the player is out of his alliance by
// then.
constexpr const char* kAllianceButton = "MainBottomBar/btn_btm_league";
/// The developed player's alliance.
constexpr int kOwnAlliance = 1;
/// The alliance that the bots lead besides the player's.
constexpr int kOtherAlliance = 2;

// These tests look at two sides. player() and membershipOf() read the sandbox, and
// writablePlayer() reads the client's own store; a check on both shows that a change was made and
// also reached the client.
class AllianceJourneyTest : public JourneyTest {
protected:
    /// The developed player, out of his alliance, logged in again.
    void leaveAlliance(std::function<void(sandbox::Realm&, int uid)> alsoRealm = {}) {
        // Carried out of the first callback so that the realm can be changed in a second one,
        // without nesting the two.
        int uid = 0;
        game.sandbox().withPlayer([&uid](sandbox::Player& player) {
            player.user.unionId = 0;
            player.user.unionPos = 0;
            // Marks him as someone who has been in an alliance, which decides the page the join
            // dialog opens on.
            player.parts.alliance.hasLeft = true;
            uid = player.user.uid;
        });
        // An empty std::function must not be called, hence the test. It runs once the player is
        // out and before the login, so that the client finds its changes, such as an invitation,
        // on loading.
        if (alsoRealm) game.sandbox().withRealm([&](sandbox::Realm& realm) { alsoRealm(realm, uid); });
        // The sandbox was changed behind the back of a client that may have been logged in
        // already; a fresh login brings its stores into line.
        game.launchAndLogIn();
    }

    /// The alliance and position of whoever goes by that name.
    std::pair<int, int> membershipOf(const std::string& name) {
        // Stays at -1 for a name nobody has, which sets an unknown name apart from a lord without
        // an alliance, whose first value is 0.
        std::pair<int, int> found{-1, -1};
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            if (const sandbox::Player* other = realm.findByName(name))
                found = {other->user.unionId, other->user.unionPos};
            // Looks through the lords after the players, so if both had the name, the lord's entry
            // would be the one returned.
            for (const auto& lord : realm.parts.alliance.lords)
                if (lord.name == name) found = {lord.unionId, lord.unionPos};
        });
        return found;
    }

    // A copy of the sandbox's player as he is at the moment of the call. Later changes do not show
    // in it, so every check calls it again.
    const sandbox::Player player() {
        sandbox::Player found;
        game.sandbox().withPlayer([&found](sandbox::Player& player) { found = player; });
        return found;
    }
};

TEST_F(AllianceJourneyTest, APlayerWhoLeftFoundsAnAllianceAndLeadsIt) {
    game.launchAndLogIn();
    leaveAlliance();
    game.tap(kAllianceButton);
    // He has been in one, so the join dialog opens on founding.
    game.wait("UnionJionDialog/CreateUnionPanel/img_create_back/btn_create");
    game.sleep(1);
    // This name is taken already, which the label below the field has to say.
    game.fill("CreateUnionPanel/pnl_step_name/img_input_back/pnl_input_size", "Order of the Tower");
    // The check of the name takes a moment after typing; reading the label at once could miss its
    // answer.
    game.sleep(1.2);
    EXPECT_TRUE(game.isShown("CreateUnionPanel/pnl_step_name/lbl_name_used"));
    // Tapping on with the used name must change nothing: the dialog stays and the sandbox still
    // has the player in no alliance.
    game.tap("CreateUnionPanel/img_create_back/btn_create");
    game.sleep(0.5);
    EXPECT_TRUE(game.isShown("UnionJionDialog"));
    EXPECT_EQ(player().user.unionId, 0);

    game.fill("CreateUnionPanel/pnl_step_name/img_input_back/pnl_input_size", "Wolves of Fenwick");
    game.fill("CreateUnionPanel/pnl_step_tag/img_input_back/pnl_input_size", "WLF");
    // The same wait as before, as the label must now have gone again for the new name.
    game.sleep(1.2);
    EXPECT_FALSE(game.isShown("CreateUnionPanel/pnl_step_name/lbl_name_used"));
    game.tap("CreateUnionPanel/img_create_back/btn_create");
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
    // The title joins the two fields filled in above: tag WLF in brackets, then the name.
    EXPECT_EQ(game.text("UnionInfoPanel/scr_back/pnl_info/img_name_back/lbl_union_name"), "[WLF] Wolves of Fenwick");
    // Founding makes him leader on both sides: position 1 in the sandbox, and
    // UnionPosition::Leader in the client's store.
    EXPECT_EQ(player().user.unionPos, 1);
    EXPECT_EQ(writablePlayer().user.unionPos, UnionPosition::Leader);
}

TEST_F(AllianceJourneyTest, AViceLeaderPromotesAMemberAndRemovesAnother) {
    game.launchAndLogIn();
    journeys::openAllianceHall(game);
    // The name is returned because the list changes with the promotion; it is the way to find the
    // same member in the realm.
    const std::string name = journeys::promoteFirstMemberToOfficer(game);
    // Position 4 is the officer's.
    EXPECT_EQ(membershipOf(name).second, 4);

    // Switches the panel to the ordinary members, where the one to be removed is picked.
    game.tap("UnionMemberPanel/img_btn_back/btn_member");
    game.sleep(1);
    game.tap("UnionMemberNormalPanel/UnionMemberItem");
    game.wait("UnionMemberInfoDialog/img_back/lbl_user");
    game.sleep(1);
    // Read before the removal, while the dialog still shows him. Without the name the realm could
    // not be asked about him afterwards.
    const std::string removed = game.text("UnionMemberInfoDialog/img_back/lbl_user");
    game.tap("UnionMemberInfoDialog/img_back/btn_fire");
    game.sleep(1);
    // 0 says that he is still known but in no alliance; a name that was not found would give -1.
    EXPECT_EQ(membershipOf(removed).first, 0);
    // The list must have moved up, with another member's name in its first row.
    EXPECT_GT(game.text("UnionMemberNormalPanel/UnionMemberItem/lbl_name").size(), 0u);
}

TEST_F(AllianceJourneyTest, TheAnnouncementIsReadThenEditedAndSavedBesideTheUnchangedIntroduction) {
    // Done before the login, so that the hall loads these texts with the alliance.
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        auto* own = sandbox::findAlliance(realm, kOwnAlliance);
        own->intro = "We hold the pass.";
        // Longer than the editor takes, as an older announcement may be.
        own->announcement = std::string(201, 'a');
    });
    game.launchAndLogIn();
    journeys::openAllianceHall(game);
    game.tap("UnionInfoPanel/scr_back/pnl_info/pnl_announce_back/btn_modify_announce");
    game.wait("ModifyUnionAnnounceDialog/btn_edit");
    game.sleep(1);
    // The dialog opens for reading: there is no save button, and further down no count, until Edit
    // is tapped.
    EXPECT_FALSE(game.isShown("ModifyUnionAnnounceDialog/btn_save"));
    // Back sends nothing.
    game.back();
    game.waitGone("ModifyUnionAnnounceDialog");

    game.tap("UnionInfoPanel/scr_back/pnl_info/pnl_announce_back/btn_modify_announce");
    game.wait("ModifyUnionAnnounceDialog/btn_edit");
    game.sleep(1);
    EXPECT_FALSE(game.isShown("ModifyUnionAnnounceDialog/pnl_info/lbl_count"));
    // Edit opens the keyboard on the old text, whose count is red as it is over the limit.
    game.tap("ModifyUnionAnnounceDialog/btn_edit");
    EXPECT_EQ(game.text("ModifyUnionAnnounceDialog/pnl_info/lbl_count"), "201/200");
    EXPECT_EQ(game.find<engine::Label>("ModifyUnionAnnounceDialog/pnl_info/lbl_count").color(),
              (engine::Color3{255, 0, 0}));
    // This Back ends the typing only. The dialog has to stay, as the next line fills its field.
    game.back();
    game.fill("ModifyUnionAnnounceDialog/pnl_info/img_edit_back/pnl_edit", "Gather at dawn.");
    // "Gather at dawn." has 15 characters, so the count is within the limit and turns white again.
    EXPECT_EQ(game.text("ModifyUnionAnnounceDialog/pnl_info/lbl_count"), "15/200");
    EXPECT_EQ(game.find<engine::Label>("ModifyUnionAnnounceDialog/pnl_info/lbl_count").color(),
              (engine::Color3{255, 255, 255}));
    game.tap("ModifyUnionAnnounceDialog/btn_save");
    game.waitGone("ModifyUnionAnnounceDialog");
    game.sleep(1);
    std::pair<std::string, std::string> texts;
    game.sandbox().withRealm([&texts](sandbox::Realm& realm) {
        const auto* own = sandbox::findAlliance(realm, kOwnAlliance);
        texts = {own->intro, own->announcement};
    });
    // Only the announcement was edited. The introduction is compared too, since a save that sent
    // it empty would wipe it.
    EXPECT_EQ(texts, (std::pair<std::string, std::string>{"We hold the pass.", "Gather at dawn."}));
}

TEST_F(AllianceJourneyTest, LeavingClosesTheWindowAndTheNextTapOpensTheJoinDialog) {
    game.launchAndLogIn();
    journeys::openAllianceHall(game);
    // The entry for leaving is further along the hall; two drags of 500 bring it within reach of a
    // tap.
    game.drag({360, 500}, {360, 1000});
    game.drag({360, 500}, {360, 1000});
    game.sleep(1);
    // Found by its visible text, as the entries of the hall share their layout names. The title's
    // parent is then the entry itself.
    const engine::Node& title = game.wait("UnionInfoPanel/text=" + tr("union_info_txt_leave"));
    auto* entry = dynamic_cast<GameWidget*>(title.parent());
    // The cast gives null if the parent is no GameWidget, and the next line dereferences it.
    ASSERT_NE(entry, nullptr);
    // Searched within this entry, because its button goes by a name that does not tell it from
    // others. The dialog awaited next shows that it is the one for leaving.
    game.tap(*entry->find<engine::Widget>("btn_change_leader"));
    game.wait("LeaveUnionDialog/btn_ok");
    game.sleep(1);
    // The first of two confirmations; the general warning dialog asks once more before anything is
    // sent.
    game.tap("LeaveUnionDialog/btn_ok");
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.sleep(1);
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.waitGone("UnionDialog");
    // Both sides must agree, since the client's own value decides what the next tap on the button
    // opens.
    EXPECT_EQ(player().user.unionId, 0);
    EXPECT_EQ(writablePlayer().user.unionId, 0);
    game.tap(kAllianceButton);
    game.wait("UnionJionDialog");
}

TEST_F(AllianceJourneyTest, AnInvitationTakenOpensTheAlliancesWindow) {
    game.launchAndLogIn();
    leaveAlliance([](sandbox::Realm& realm, int uid) {
        // Needs the uid, which leaveAlliance passes in, and is in the realm before the login.
        realm.parts.alliance.invitations.push_back({.uid = uid, .unionId = kOtherAlliance, .inviter = "Hrothgar"});
    });
    game.tap(kAllianceButton);
    game.wait("UnionJionDialog");
    game.sleep(1);
    game.tap("UnionJionDialog/btn_tab_3");
    game.wait("InviteUnionPanel/UnionListRow/btn_accept");
    game.sleep(1);
    game.tap("InviteUnionPanel/UnionListRow/btn_accept");
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
    // The id shows that he joined the alliance that invited him, and the title that the window
    // shows that one and not his old one.
    EXPECT_EQ(player().user.unionId, kOtherAlliance);
    EXPECT_EQ(game.text("UnionInfoPanel/scr_back/pnl_info/img_name_back/lbl_union_name"), "[RVN] Ravens of the North");
}

TEST_F(AllianceJourneyTest, AnApplicationIsKeptWithdrawnAndAcceptedAndTheEnteredPushOpensTheWindow) {
    game.launchAndLogIn();
    leaveAlliance();
    game.tap(kAllianceButton);
    game.wait("UnionJionDialog");
    game.sleep(1);
    game.tap("UnionJionDialog/btn_tab_2");
    game.wait("AddUnionPanel/UnionListRow/btn_apply");
    game.sleep(1);
    game.tap("AddUnionPanel/UnionListRow/btn_apply");
    game.wait("AddUnionPanel/UnionListRow/btn_cancel");
    // Counts the player's own applications alone, as others may have applied too. The uid is read
    // before withRealm, so the two callbacks do not nest.
    const auto applications = [this] {
        std::size_t count = 0;
        const int uid = player().user.uid;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& each : realm.parts.alliance.applications) count += each.uid == uid ? 1 : 0;
        });
        return count;
    };
    EXPECT_EQ(applications(), 1u);

    // A search again still shows it applied; withdrawing takes it back.
    game.tap("AddUnionPanel/btn_search");
    game.sleep(1);
    // The row must offer cancel even after the search has filled the list anew; this is what makes
    // the tap possible.
    game.tap("AddUnionPanel/UnionListRow/btn_cancel");
    game.wait("AddUnionPanel/UnionListRow/btn_apply");
    EXPECT_EQ(applications(), 0u);

    // Applies once more, because the withdrawn application left nothing for the leader to accept.
    game.tap("AddUnionPanel/UnionListRow/btn_apply");
    game.wait("AddUnionPanel/UnionListRow/btn_cancel");
    // The leader, a bot, takes him in.
    const int uid = player().user.uid;
    game.sandbox().withRealm([uid](sandbox::Realm& realm) {
        for (const auto& application : realm.parts.alliance.applications) {
            if (application.uid != uid) continue;
            const auto* alliance = sandbox::findAlliance(realm, application.unionId);
            // Accepted in the name of the alliance's leader, who is looked up by his uid and must
            // exist, as the result is dereferenced.
            sandbox::accept(realm, *realm.find(alliance->leaderUid), uid);
            // Leaves the loop at once: accept gets the realm whose applications are being walked,
            // so the list may have changed.
            return;
        }
    });
    // Nothing was tapped since the application, so it is the message about his entry that opens
    // the window.
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
    EXPECT_EQ(writablePlayer().user.unionPos, UnionPosition::Member);
    EXPECT_NE(player().user.unionId, 0);
}

TEST_F(AllianceJourneyTest, AnInvitationByNameToastsAndBadgesTheInvitationsTab) {
    game.launchAndLogIn();
    leaveAlliance();
    game.tap(kAllianceButton);
    game.wait("UnionJionDialog");
    game.sleep(1);
    const int uid = player().user.uid;
    // Sent while the join dialog is open, so the toast and the badge must come without a reload or
    // a tap.
    game.sandbox().withRealm(
        [uid](sandbox::Realm& realm) { sandbox::invite(realm, *realm.findByName("Hrothgar"), uid); });
    game.sleep(1);
    // The expected text is built with the alliance's name filled in and counted, so a second toast
    // for the same invitation would fail here.
    EXPECT_EQ(std::ranges::count(journeys::toastTexts(), tr("union_ui_notify_get_invitation", "Ravens of the North")),
              1);
    EXPECT_EQ(game.text("UnionJionDialog/img_invite_count/lbl_invite_count"), "1");
}

}  // namespace
