// Invitations with real touches against the sandbox: the player's own code, copied; a friend's code that is refused
// when it is the player's own, taken once when it is another lord's, and locked after; the rules and the share.

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Invitations.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

constexpr auto kUseCode = "InviteFriendDialog/img_metal_border/btn_use";
constexpr auto kCodeField = "InviteFriendDialog/img_metal_border/panel_invite_code";

class InvitationJourneyTest : public CityJourneyTest {
protected:
    bool toasted(const std::string& text) { return std::ranges::count(journeys::toastTexts(), text) > 0; }
    /// A lord of another account, and his code.
    std::string friendsCode() {
        sandbox::Time now = 0;
        game.sandbox().withPlayer([&now](sandbox::Player& player) { now = player.now; });
        std::string code;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            code = sandbox::inviteCodeOf(realm.addPlayer("friend", sandbox::Start::Developed, now));
        });
        return code;
    }
    int invitedBy() {
        int uid = 0;
        game.sandbox().withPlayer([&uid](sandbox::Player& player) { uid = player.parts.events.invitedBy; });
        return uid;
    }
    void send(std::string_view code) {
        game.fill(kCodeField, code);
        game.tap(kUseCode);
        game.sleep(1);
    }
};

TEST_F(InvitationJourneyTest, TheOwnCodeIsCopiedAFriendsIsTakenOnceAndTheOwnRefused) {
    const std::string friendCode = friendsCode();
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/union_invite_btn_invite/btn_item");
    game.wait(kUseCode);
    game.sleep(0.6);

    const std::string own = game.text("InviteFriendDialog/lbl_my_code");
    EXPECT_FALSE(own.empty()) << "the developed city's Town Hall is past level 5";
    game.tap("InviteFriendDialog/btn_copy");
    EXPECT_TRUE(toasted(tr("invite_ui_code_copy_success")));

    game.tap(kUseCode);
    EXPECT_TRUE(toasted(tr("invite_ui_cannot_null_code")));
    send(own);
    EXPECT_EQ(invitedBy(), 0) << "one's own code is refused";
    EXPECT_TRUE(game.find<engine::Button>(kUseCode).isTouchEnabled()) << "and the field stays open";

    send(friendCode);
    EXPECT_NE(invitedBy(), 0);
    EXPECT_FALSE(game.find<engine::Button>(kUseCode).isTouchEnabled());
    EXPECT_EQ(game.find<engine::Button>(kUseCode).titleText(), tr("invite_ui_btn_used_code"));

    game.tap("InviteFriendDialog/img_metal_border/btn_intro");
    game.tap(game.wait("InviteIntroductionDialog/btn_close"));
    game.waitGone("InviteIntroductionDialog/btn_close");
    game.tap("InviteFriendDialog/btn_share_facebook");
    game.tap("InviteFriendDialog/btn_back_Clone");
    game.waitGone(kUseCode);

    // Opened again, the server's answer keeps the code locked.
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/union_invite_btn_invite/btn_item");
    game.wait(kUseCode);
    game.sleep(0.6);
    EXPECT_FALSE(game.find<engine::Button>(kUseCode).isTouchEnabled());
}

}  // namespace
