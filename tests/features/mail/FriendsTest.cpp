/*
 * Checks the friend rules as plain functions, then drives the friend and black-list dialogs
 * against a fake server. A dialog test opens its dialog, feeds in the answer to
 * Friend/getUserRelation, then taps widgets or calls the dialog and compares the requests and
 * toasts that come out. Those records pile up during a test, so forget() has to come before a step
 * whose output is matched exactly.
 */
#include "engine/widgets/Label.h"
#include "features/mail/FriendDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

TEST(FriendRules, WhatARelationShowsAndWhomASearchOffers) {
    EXPECT_EQ(friends::allianceText({.unionName = "Wolves", .unionTag = "WLF"}), "[WLF] Wolves");
    EXPECT_EQ(friends::allianceText({}), "--");
    EXPECT_EQ(friends::nobilityText({}), "--");
    // A candidate is offered when its relationId is -1 and its type is 0. Cy fails on the first
    // (relation 4) and Di on the second (type 1), so each condition is tested by itself.
    const auto offered = friends::strangers({{.relationId = -1, .tname = "Bo", .type = 0},
                                             {.relationId = 4, .tname = "Cy", .type = 0},
                                             {.relationId = -1, .tname = "Di", .type = 1}});
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front().tname, "Bo");
    EXPECT_TRUE(friends::isLongEnough("Bod"));
    // In UTF-8 this name has three bytes but two characters. Refusing it shows that the minimum of
    // three counts characters.
    EXPECT_FALSE(friends::isLongEnough("Bö"));
}

class FriendsTest : public HandlerTest {
protected:
    // Answers with two relations of type 0 and one of type 1. The dialog shows the type 0 ones, so
    // a test starts with two friends, Bo and Di.
    FriendDialog* open() {
        auto* dialog = openDialog<FriendDialog>();
        advance(0.6f);
        receive("Friend/getUserRelation", R"({"realtionList": [{"relationId": 1, "tname": "Bo", "type": 0},
                                                             {"relationId": 2, "tname": "Cy", "type": 1},
                                                             {"relationId": 3, "tname": "Di", "type": 0}]})");
        return dialog;
    }

    // The records are cleared after typing and before the tap, so what a test reads afterwards
    // comes from this one search.
    void searchFor(FriendDialog& dialog, std::string_view word) {
        dialog.find<EditText>("img_input_back/pnl_name_size/edit")->setText(word);
        forget();
        tapOn(&dialog, "btn_add");
    }
};

// The steps depend on their order: addFriend names a player from the search answer before it, and
// the later counts include that new friend.
TEST_F(FriendsTest, SearchingRefusesShortWordsAsksOnceAndAddsAFriend) {
    FriendDialog* dialog = open();
    ASSERT_EQ(dialog->friendsShown().size(), 2u);

    // One letter keeps the friends; two empty the list first.
    searchFor(*dialog, "B");
    EXPECT_THAT(toasts(), ElementsAre(tr("friend_add_less_than_three")));
    EXPECT_FALSE(dialog->isSearching());
    searchFor(*dialog, "Bo");
    EXPECT_THAT(toasts(), ElementsAre(tr("friend_add_less_than_three")));
    EXPECT_TRUE(dialog->isSearching());
    EXPECT_THAT(requests, IsEmpty());
    // The two letters are wiped from the field although the dialog stays in its search.
    EXPECT_EQ(dialog->find<EditText>("img_input_back/pnl_name_size/edit")->getStringValue(), "");

    searchFor(*dialog, "Hro");
    EXPECT_THAT(requests, ElementsAre("Friend/searchUser"));
    receive("Friend/searchUser", R"({"candidateList": [{"relationId": -1, "tname": "Hrothgar", "type": 0},
                                                       {"relationId": 1, "tname": "Hrodo", "type": 0}]})");
    // Hrodo has relationId 1 and drops out, which leaves Hrothgar.
    ASSERT_EQ(dialog->searchResults().size(), 1u);
    // The same word a second time sends nothing; the results at hand still answer it.
    searchFor(*dialog, "Hro");
    EXPECT_THAT(requests, IsEmpty());

    dialog->addFriend("Hrothgar");
    EXPECT_EQ(lastRequest["tName"].asString(), "Hrothgar");
    EXPECT_EQ(lastRequest["friendType"].asInt(), 0);
    receive("Friend/addUserRelation", R"({"friend": {"relationId": 9, "tname": "Hrothgar", "type": 0}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("friend_add_success")));
    EXPECT_TRUE(dialog->searchResults().empty());

    // The clear button brings the friends back, the new one too, without asking.
    forget();
    tapOn(dialog, "img_input_back/btn_clear");
    EXPECT_FALSE(dialog->isSearching());
    EXPECT_EQ(dialog->friendsShown().size(), 3u);
    EXPECT_THAT(requests, IsEmpty());

    dialog->removeFriend(1);
    receive("Friend/removeRelation", R"({"relationId": 1})");
    // Bo goes and Di and Hrothgar stay, in their old order. Cy has type 1 and never counted here.
    ASSERT_EQ(dialog->friendsShown().size(), 2u);
    EXPECT_EQ(dialog->friendsShown().front().tname, "Di");
}

TEST_F(FriendsTest, TheBlackListShowsOnlyItsPlayersAndLetsThemBack) {
    auto* dialog = openDialog<BlackListDialog>();
    advance(0.6f);
    receive("Friend/getUserRelation", R"({"realtionList": [{"relationId": 1, "tname": "Bo", "type": 0},
                                                         {"relationId": 2, "tname": "Cy", "type": 1}]})");
    // The mirror image of the friends page: of the same kind of answer, type 1 is kept and type 0
    // left out.
    ASSERT_EQ(dialog->blackListed().size(), 1u);
    // The data is there already; the extra time lets the list create the row widget that is
    // fetched next.
    advance(0.2f);
    auto* row = dynamic_cast<BlackListItem*>(dialog->list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The answer names no alliance for Cy. This row then reads NUL, where allianceText gives two
    // dashes.
    EXPECT_EQ(row->find<engine::Label>("img_back/lbl_union")->text(), "NUL");
    forget();
    tapOn(row, "img_back/btn_delete");
    EXPECT_THAT(requests, ElementsAre("Friend/removeRelation"));
    receive("Friend/removeRelation", R"({"relationId": 2})");
    EXPECT_TRUE(dialog->blackListed().empty());
}

TEST_F(FriendsTest, TheFriendsPageStandsItsPartsWhereTheyBelongAndWaitsForItsList) {
    auto* dialog = openDialog<FriendDialog>();
    ASSERT_NE(dialog, nullptr);
    // No answer is fed in during this test, so the overlay is still up when it is checked.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(dialog->find<engine::Widget>("pnl_title")->position().y, 962);
    // The page's dark ground comes with its layout, 1060 high behind everything.
    const auto* ground = dialog->find<engine::Widget>("img_ground");
    EXPECT_EQ(ground->contentSize().height, 1060);
    // In front of the list's back panel, the ground would cover it.
    EXPECT_FALSE(ground->isInFrontOf(*dialog->find<engine::Widget>("pnl_llist_back")));
    const auto style = dialog->find<EditText>("img_input_back/pnl_name_size/edit")->editStyle();
    EXPECT_EQ(style.maxLength, 20);
    EXPECT_EQ(style.fontSize, 24);
    EXPECT_FALSE(style.multiLine);
}

}  // namespace
