/*
 * Describes the alliance screens as one feature, which joins the tour when its constructor runs at
 * program start. Most stops call a route or open a dialog directly, and their taps then lead on to
 * a tab or a further window. The stops for a player without an alliance go through
 * withoutAlliance, which changes the sandbox and logs in again before it opens the screen.
 */
#include "routes/Alliance.h"

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/alliance/ChooseFlagDialog.h"
#include "features/alliance/LeaderDialogs.h"
#include "features/alliance/ManageDialogs.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionMemberInfoDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "features/alliance/UnionTextDialogs.h"
#include "sandbox/Server.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// Aldwin, a vice leader of the developed player's alliance.
constexpr int kViceLeaderUid = 801;
/// The alliance that invites the player once he has left his own.
constexpr int kInvitingAlliance = 2;
/// A flag of the fourth style in brown and green, with icon 7 in yellow.
constexpr int kTourFlag = 305120710;

/// The developed player, out of his alliance and invited to another, then `open`. Only the first round of the
/// open-and-close ones has to log in again.
template <class Open>
tour::Opener withoutAlliance(Open open) {
    // Captured by copy, because the opener is stored in the feature and runs long after this call
    // has returned.
    return [open](GameDriver& game) {
        // Looks at the player that the running game holds, not at the sandbox. Once he is out of
        // his alliance the stop opens at once, which also keeps a repeated round from adding the
        // same invitation again.
        if (writablePlayer().user.unionId <= 0) return open();
        // Carries the id from the player's callback to the realm's, where the invitation has to
        // name the player it is for.
        int uid = 0;
        game.sandbox().withPlayer([&uid](sandbox::Player& player) {
            player.user.unionId = 0;
            player.user.unionPos = 0;
            uid = player.user.uid;
        });
        // The invitation is stored with the realm and not with the player, so it takes a second
        // step. It gives "join-invitations" a row to show.
        game.sandbox().withRealm([uid](sandbox::Realm& realm) {
            realm.parts.alliance.invitations.push_back(
                {.uid = uid, .unionId = kInvitingAlliance, .inviter = "Hrothgar"});
        });
        // The running game still holds the player as he was at its last login. Both changes to the
        // sandbox have to be made before this, so that the new login brings them in together, and
        // the screen has to be opened after it.
        game.launchAndLogIn();
        open();
    };
}

// Nothing refers to this object by name: constructing it is what registers the stops. Each stop
// gives its name, opener, taps, starting point and seconds in that order, so a later field needs
// the earlier ones written out. "members-plain" names From::City, the default, only to reach its 2
// seconds, and "benefits-no-embassy" gives empty taps to reach From::NewPlayer. Taps run from left
// to right: "shop-war" has to open the fourth tab before "btn_war" can be tapped. The names become
// ids such as "alliance-shop-war", so they have to differ within the list.
const tour::Feature feature(
    "alliance",
    {
        {"window", routes::showUnion},
        {"announcement", routes::showUnion, {"btn_modify_announce"}},
        {"announcement-typing", routes::showUnion, {"btn_modify_announce", "btn_edit"}},
        {"introduction",
         [](GameDriver& game) {
             // Its entry lies below the hall's first screen; it edits the alliance that the hall has loaded.
             routes::showUnion();
             // Waits for a button of the hall's panel as the sign that the hall is up. Opening the
             // editor straight after showUnion would not give the hall that time.
             game.wait("UnionInfoPanel/btn_modify_announce");
             routes::showUnionIntroEditor();
             // The stop's own seconds start to count when this opener returns, so the wait makes
             // them run from the moment the editor is there.
             game.wait("ModifyUnionIntroDialog");
         }},
        {"members", routes::showUnion, {"btn_tab_2"}},
        {"members-elders", routes::showUnion, {"btn_tab_2", "btn_elder"}},
        {"members-plain", routes::showUnion, {"btn_tab_2", "btn_member"}, tour::From::City, 2},
        {"rights", [] { showRightsOf(UnionPosition::ViceLeader); }},
        {"member-card",
         [] {
             // The card is given its name and position by hand here, in place of the member row
             // that would lead to it. The position has to fit the member behind kViceLeaderUid.
             // The test skips the call when openDialog yields no card.
             if (auto* card = openDialog<UnionMemberInfoDialog>(kViceLeaderUid))
                 card->dealChangePositionOption("Aldwin", UnionPosition::ViceLeader);
         }},
        {"applications", [] { openDialog<ManageUnionApplyDialog>(1, 5000, 0); }},
        {"invitations", [] { openDialog<UnionInviteDialog>(); }},
        {"leave", [] { openDialog<LeaveUnionDialog>(); }},
        {"resign", [] { openDialog<PositionDemissionDialog>(); }},
        {"member-card-own",
         [] {
             // Reads the id, name and position from the store, so the card fits whichever player
             // is logged in and needs no constants such as those of the vice leader's card.
             const MemUser& own = playerStore().user;
             if (auto* card = openDialog<UnionMemberInfoDialog>(own.uid))
                 card->dealChangePositionOption(own.name, own.unionPos);
         }},
        {"hand-over", [] { openDialog<ChangeLeaderDialog>(); }},
        {"hand-over-list", [] { openDialog<ChangeLeaderDialog>(); }, {"btn_open"}},
        {"benefits", withoutAlliance(routes::showUnionBenefit)},
        {"benefits-no-embassy", routes::showUnionBenefit, {}, tour::From::NewPlayer},
        {"join", withoutAlliance(routes::showUnionJoin)},
        {"join-find", withoutAlliance(routes::showUnionFind)},
        {"join-invitations", withoutAlliance(routes::showUnionJoin), {"btn_tab_3"}},
        {"join-flag", withoutAlliance(routes::showUnionJoin), {"btn_chooseflag"}},
        {"flag", [] { openDialog<ChooseFlagDialog>(kTourFlag, true); }},
        {"flag-colors", [] { openDialog<ChooseFlagDialog>(kTourFlag, true); }, {"btn_choose_back_color"}},
        {"flag-icons", [] { openDialog<ChooseFlagDialog>(kTourFlag, true); }, {"btn_choose_icon"}},
        {"flag-icon-colors", [] { openDialog<ChooseFlagDialog>(kTourFlag, true); }, {"btn_choose_icon_color"}},
        {"share", [] { openDialog<ShareUnionDialog>(MemLoadUnionInfo{.id = 1}); }},
        {"join-language", withoutAlliance(routes::showUnionJoin), {"btn_change_lang"}},
        {"help", routes::showUnionHelp},
        {"gifts", routes::showUnionGifts},
        {"relations", routes::showUnion, {"btn_tab_3"}},
        {"relations-friendly", routes::showUnion, {"btn_tab_3", "btn_friendly"}},
        {"relations-explained", routes::showUnion, {"btn_tab_3", "img_tab_sep/btn_info"}},
        {"diplomacy", routes::showUnionDiplomacy},
        {"diplomacy-hostile", routes::showUnionDiplomacy, {"btn_hostile"}},
        {"diplomacy-choice", routes::showUnionDiplomacy, {"btn_friendly", "lbl_show"}},
        {"events", routes::showUnionEvents},
        {"events-relations", routes::showUnionEvents, {"img_top/chk_relation"}},
        {"events-reports", routes::showUnionEvents, {"btn_report"}},
        {"shop", routes::showUnion, {"btn_tab_4"}},
        {"shop-war", routes::showUnion, {"btn_tab_4", "btn_war"}},
        {"shop-stock", routes::showUnion, {"btn_tab_4", "btn_stock"}},
        {"shop-log", routes::showUnion, {"btn_tab_4", "btn_check_log"}},
    });

}  // namespace
