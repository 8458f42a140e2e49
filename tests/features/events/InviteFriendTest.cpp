/*
 * Plays the server's part for the invitation dialog: a test builds a reply with infoReply,
 * openInvitations opens the dialog and hands it over, and the test then taps widgets and compares
 * requests, toasts and labels. The recorded requests and toasts are shared by the steps of a test,
 * so forget has to run between steps whose matchers compare a complete list. The level limit for
 * an own code and the texts of the tiers are also checked directly through the functions in
 * invite.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/events/invite/InviteFriendDialog.h"
#include "features/events/invite/InviteRules.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/input/EditText.h"

using namespace testing;

namespace {

// The government level decides whether the own code shows, and a friend code that is not empty
// stands for one entered earlier. The three tiers are fixed, so tests can rely on three rows, a
// last reward of 1200 gold and a friend count of 3.
std::string infoReply(int governmentLevel, const std::string& friendCode = "") {
    return R"({"maxFriendPayGold": 120, "maxGovernmentLevel": )" + std::to_string(governmentLevel) +
           R"(, "userInvitation": {"myCode": "VT2EX4", "friendCode": ")" + friendCode +
           R"(", "friendCount": 3}, "rewardList": [{"type": 1, "level": 5, "gold": 20},
              {"type": 1, "level": 10, "gold": 50}, {"type": 2, "level": 14, "gold": 1200}]})";
}

class InviteFriendTest : public HandlerTest {
protected:
    // Returns the dialog with its info applied and the opening request already dropped, so a test
    // can match its own requests from an empty list. The request list is compared whole on entry,
    // so a caller that opens a second dialog must call forget first.
    InviteFriendDialog* openInvitations(const std::string& reply) {
        auto* dialog = openDialog<InviteFriendDialog>();
        EXPECT_THAT(requests, ElementsAre("Event/getFriendInviteInfo"));
        EXPECT_EQ(lastRequest["uid"], kUserId);
        receive("Event/getFriendInviteInfo", reply);
        advance(0.6f);
        forget();
        return dialog;
    }
    static engine::Button& useButton(InviteFriendDialog* dialog) {
        return *dialog->find<engine::Button>("img_metal_border/btn_use");
    }
    static EditText& field(InviteFriendDialog* dialog) {
        return *dialog->find<EditText>("img_metal_border/panel_invite_code/edit_code");
    }
    /// Whether a tap on the field opens the keyboard.
    bool typesOnTap(InviteFriendDialog* dialog) {
        tapOn(dialog, "img_metal_border/panel_invite_code/edit_code");
        const bool typing = field(dialog).isTyping();
        // Typing is ended here so that the open keyboard does not carry over into the next step of
        // the test.
        if (typing) field(dialog).setTypeEnd();
        return typing;
    }
};

TEST_F(InviteFriendTest, TheOwnCodeComesWithTheFifthLevelAndCopyingWithoutItIsRefused) {
    // Five is the lowest level that shows the code and four the highest that does not, so the two
    // halves of this test pin the limit from both sides.
    InviteFriendDialog* dialog = openInvitations(infoReply(5));
    EXPECT_TRUE(shown(dialog, "lbl_my_code"));
    EXPECT_TRUE(shown(dialog, "btn_copy"));
    EXPECT_FALSE(shown(dialog, "lbl_no_code"));
    EXPECT_EQ(dialog->find<engine::Label>("lbl_my_code")->text(), "VT2EX4");
    tapOn(dialog, "btn_copy");
    EXPECT_THAT(toasts(), ElementsAre("Your code is copied."));
    dialog->instantHideDialog();
    forget();

    InviteFriendDialog* early = openInvitations(infoReply(4));
    EXPECT_FALSE(shown(early, "lbl_my_code"));
    EXPECT_FALSE(shown(early, "btn_copy"));
    EXPECT_TRUE(shown(early, "lbl_no_code"));
    EXPECT_EQ(invite::hasOwnCode(4), false);
}

TEST_F(InviteFriendTest, TheTiersStandFromTheTopAndARankPastTheNamedOnesIsTheFirst) {
    InviteFriendDialog* dialog = openInvitations(infoReply(5));
    ASSERT_EQ(dialog->rewardRows(), 3);
    // Rows are 87 apart and the last stands at 0, so with three rows the row at index i is at (2 -
    // i) * 87: 174, 87, 0.
    EXPECT_EQ(dialog->rewardItems()[0]->position(), engine::Vec2(0, 174));
    EXPECT_EQ(dialog->rewardItems()[1]->position(), engine::Vec2(0, 87));
    EXPECT_EQ(dialog->rewardItems()[2]->position(), engine::Vec2(0, 0));
    EXPECT_EQ(dialog->rewardItems()[2]->find<engine::Label>("img_reward/lbl_reward")->text(), "1,200");
    // For type 2 a level outside the named ranks, whether too high (14) or negative (-3), falls
    // back to the text of level 0. An unknown type, such as 7 below, gives an empty text.
    EXPECT_EQ(invite::conditionOf({.type = 2, .level = 14}), invite::conditionOf({.type = 2, .level = 0}));
    EXPECT_EQ(invite::conditionOf({.type = 2, .level = -3}), invite::conditionOf({.type = 2, .level = 0}));
    EXPECT_THAT(invite::conditionOf({.type = 1, .level = 10}), HasSubstr("10"));
    EXPECT_EQ(invite::conditionOf({.type = 7, .level = 1}), "");
    EXPECT_THAT(dialog->find<engine::Label>("lbl_friend_number")->text(), HasSubstr("3"));
}

TEST_F(InviteFriendTest, AFriendsCodeIsEnteredOnceAndARefusalLeavesTheFieldOpen) {
    InviteFriendDialog* dialog = openInvitations(infoReply(5));
    // The field is still empty here, so the tap must end in a toast without any request being
    // sent.
    tapOn(dialog, "img_metal_border/btn_use");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("Type your friend's code first."));

    forget();
    field(dialog).setText("VTWRONG");
    tapOn(dialog, "img_metal_border/btn_use");
    EXPECT_THAT(requests, ElementsAre("Event/useInviteCode"));
    EXPECT_EQ(lastRequest["code"], "VTWRONG");
    EXPECT_EQ(lastRequest["uid"], kUserId);
    // A reply with a ret code and a message is a refusal. The button and the field must both stay
    // usable, or the player could not correct a mistyped code.
    receive("Event/useInviteCode", R"({"ret": 101, "msg": "No lord has that code."})");
    EXPECT_TRUE(useButton(dialog).isTouchEnabled());
    EXPECT_TRUE(typesOnTap(dialog));

    forget();
    field(dialog).setText("VTFRIEND");
    tapOn(dialog, "img_metal_border/btn_use");
    // Acceptance is read from userInvitation: once friendCode is filled, the button is disabled
    // and retitled and the field no longer opens the keyboard.
    receive("Event/useInviteCode", R"({"userInvitation": {"myCode": "VT2EX4", "friendCode": "VTFRIEND"}})");
    EXPECT_FALSE(useButton(dialog).isTouchEnabled());
    EXPECT_EQ(useButton(dialog).titleText(), "Used");
    EXPECT_FALSE(typesOnTap(dialog));
    dialog->instantHideDialog();
    forget();

    // A new dialog has no memory of the entry above, so the lock and the text in the field must
    // come from the friendCode in the info reply.
    InviteFriendDialog* again = openInvitations(infoReply(5, "VTFRIEND"));
    EXPECT_FALSE(useButton(again).isTouchEnabled()) << "the server's code locks the field too";
    EXPECT_EQ(field(again).getStringValue(), "VTFRIEND");
}

}  // namespace
