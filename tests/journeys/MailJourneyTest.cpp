/*
 * Plays the mail windows as a player would, from paging, reading and deleting to replying,
 * forwarding and collecting gold, and then the friends and the black list. The tests act through
 * taps and typed text, and check the outcome on two sides: in the open dialog, and in the
 * sandbox's realm, which stands for the server. Counts are mostly compared with a reading taken
 * before the action, so that reading has to come first. Answers arrive some time after a tap,
 * which is why most steps wait for a state before the next one starts.
 */
#include <algorithm>

#include "features/mail/FriendDialog.h"
#include "features/mail/MailDetailDialog.h"
#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/ReportDetailDialog.h"
#include "platform/WebView.h"
#include "routes/Chat.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "ui/widgets/input/EditText.h"

namespace {

class MailJourneyTest : public CityJourneyTest {
protected:
    // Looks the window up afresh at each call, so no reference outlives a closed dialog. Wait for
    // the dialog before calling it.
    MainMailDialog& window() { return game.find<MainMailDialog>("MainMailDialog"); }
    MailDetailDialog& detail() { return game.find<MailDetailDialog>("MailDetailDialog"); }

    /// What the sandbox keeps of the player, or of the bot of that name.
    template <class Read>
    auto sandboxOf(const std::string& name, Read read) {
        // Starts as the default value of whatever `read` returns, so a name that nobody bears
        // gives 0 or an empty string and not an error. The result is a copy and stays valid after
        // the realm's callback ends.
        decltype(read(std::declval<const sandbox::Player&>())) value{};
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& player : realm.players) {
                // An empty name means the human player who already has a name; any other name is
                // matched exactly, for bots and humans alike.
                const bool wanted =
                    name.empty() ? !player.bot.isBot && !player.user.name.empty() : player.user.name == name;
                // The loop goes on after a match, so of several the last in the realm's list
                // counts.
                if (wanted) value = read(player);
            }
        });
        return value;
    }

    // Returns once 11 rows are loaded, so the caller can tap a row at once. It needs a starting
    // inbox of at least 11 mails, or the wait would not end well.
    void openInbox() {
        game.tap("MainBottomBar/btn_btm_mail");
        game.wait("MainMailDialog");
        game.tap("MainMailDialog/text=Inbox");
        game.waitUntil("the first page", [&] { return window().list().getDataCount() == 11; });
    }
    // Picks the player by the same rule as sandboxOf with an empty name, and gives 0 when there is
    // none.
    int inboxSize() {
        int size = 0;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& player : realm.players) {
                if (!player.bot.isBot && !player.user.name.empty())
                    size = static_cast<int>(player.parts.chat.inbox.size());
            }
        });
        return size;
    }
};

TEST_F(MailJourneyTest, TheBarOpensTheReportsAndTheInboxPagesAndDeletes) {
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.waitUntil("the battle's report", [&] { return window().list().getDataCount() == 1; });
    EXPECT_TRUE(window().list().getDataAt(0)->isReport());

    game.tap("MainMailDialog/text=Inbox");
    game.waitUntil("the first page", [&] { return window().list().getDataCount() == 11; });
    EXPECT_TRUE(window().showsLoadMore());
    // Down to the end of the list, where the footer asks for more.
    for (int swipe = 0; swipe < 4; ++swipe) game.drag({360, 500}, {360, 1100}, 0.2);
    game.sleep(1);
    game.tap("MainMailDialog/btn_load_more");
    // The inbox's size is read again at each poll, so the wait ends when the window holds as many
    // mails as the sandbox.
    game.waitUntil("the second page", [&] { return window().list().getDataCount() == inboxSize(); });
    EXPECT_FALSE(window().showsLoadMore());

    // The newest mail is a plain letter: select it and delete it.
    window().list().scrollToItem(0);
    game.sleep(1);
    // Taken after both pages are loaded; with the first page alone, the window's count and the
    // sandbox's would differ and the checks below could not share one number.
    const int before = inboxSize();
    // The path names a kind of row and not a certain one, so the list was scrolled to its top to
    // make the newest mail the row that is hit.
    game.tap("MainMailDialog/BaseInfoItem/checkbox_select");
    game.tap("MainMailDialog/btn_delete");
    game.waitUntil("the deletion", [&] { return window().list().getDataCount() == before - 1; });
    EXPECT_EQ(inboxSize(), before - 1);
}

TEST_F(MailJourneyTest, AMailIsReadItsGoldCollectedAndItIsForwardedToAFriendPickedFromTheList) {
    openInbox();
    const int unread = sandboxOf("", [](const sandbox::Player& player) {
        return static_cast<int>(std::count_if(player.parts.chat.inbox.begin(), player.parts.chat.inbox.end(),
                                              [](const auto& mail) { return !mail.read; }));
    });
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("MailDetailDialog");
    // Opening the dialog is not enough: the sandbox must have marked exactly one more mail as
    // read, so 8 unread before means 7 now.
    game.waitUntil("the mail read", [&] {
        return sandboxOf("", [](const sandbox::Player& player) {
                   return static_cast<int>(std::count_if(player.parts.chat.inbox.begin(), player.parts.chat.inbox.end(),
                                                         [](const auto& mail) { return !mail.read; }));
               }) == unread - 1;
    });

    // The game's welcome, the oldest, is before the newest once the list holds them all.
    game.sleep(1);
    game.back();
    game.waitGone("MailDetailDialog");
    for (int swipe = 0; swipe < 4; ++swipe) game.drag({360, 500}, {360, 1100}, 0.2);
    game.sleep(1);
    game.tap("MainMailDialog/btn_load_more");
    game.waitUntil("the second page", [&] { return !window().showsLoadMore(); });
    window().list().scrollToItem(0);
    game.sleep(1);
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("MailDetailDialog");
    // Kept to notice the change of mail. Going back from index 0 wraps round to the last row,
    // which is the oldest mail only because the second page was loaded first.
    const std::string title = detail().mail().title;
    game.tap("MailDetailDialog/btn_previous_mail");
    game.waitUntil("the last mail", [&] { return detail().mail().title != title; });
    ASSERT_FALSE(detail().mail().goodsList.empty()) << detail().mail().title;
    // On a mail that carries goods this button collects them; on a lord's letter, as in the next
    // test, the same button opens the reply form.
    game.tap("MailDetailDialog/btn_reply");
    game.waitUntil("the gold collected", [&] { return detail().mail().goodsGet; });
    // The list's last row must show the gold as collected too, not just the open dialog.
    EXPECT_TRUE(window().list().getDataAt(window().list().getDataCount() - 1)->mail.goodsGet);

    // Forwarded to a friend chosen in the picker; the outbox grows, and the friend has it.
    const auto outbox = [](const sandbox::Player& player) { return player.parts.chat.outbox.size(); };
    const std::size_t sent = sandboxOf("", outbox);
    const std::size_t received =
        sandboxOf("Sibyl", [](const sandbox::Player& player) { return player.parts.chat.inbox.size(); });
    game.tap("MailDetailDialog/btn_resend");
    game.wait("WriteMailDialog");
    game.tap("WriteMailDialog/btn_view_favorites");
    game.wait("SelectMailTargetsDialog");
    game.tap("SelectMailTargetsDialog/text=Sibyl");
    game.waitGone("SelectMailTargetsDialog");
    game.tap("WriteMailDialog/btn_send");
    game.waitGone("WriteMailDialog");
    game.waitUntil("the mail sent", [&] { return sandboxOf("", outbox) == sent + 1; });
    EXPECT_EQ(sandboxOf("Sibyl", [](const sandbox::Player& player) { return player.parts.chat.inbox.size(); }),
              received + 1);
}

TEST_F(MailJourneyTest, ABotsLetterOpensItsWritersCardAndAReplyReachesHimAfterARefusalThatKeptTheText) {
    const std::string neighbour = sandboxOf("", [](const sandbox::Player& player) {
        std::string writer;
        for (const auto& mail : player.parts.chat.inbox) {
            // Without a break the last matching letter wins. New mail is added at the end of the
            // inbox, so this is the latest letter from another lord, the one the window shows
            // second.
            if (mail.type == 1 && mail.fromUid > 0) writer = mail.fromname;
        }
        return writer;
    });
    ASSERT_FALSE(neighbour.empty());
    openInbox();
    // The newest is the alliance's muster; the neighbour's last letter comes next.
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("MailDetailDialog");
    game.tap("MailDetailDialog/btn_next_mail");
    game.waitUntil("his letter", [&] { return detail().mail().fromname == neighbour; });

    game.tap("MailDetailDialog/btn_check");
    game.wait("UserRankInfoDialog/lbl_prestige");
    EXPECT_EQ(game.text("UserRankInfoDialog/lbl_user"), neighbour);
    game.tap("UserRankInfoDialog/btn_close");
    game.waitGone("UserRankInfoDialog");

    game.tap("MailDetailDialog/btn_reply");
    game.wait("WriteMailDialog");
    // Reads what a field of the form holds at the moment of the call, so the same lambda shows the
    // target filled in beforehand and the text kept after the refusal.
    const auto field = [&](const char* name) {
        return game.find<EditText>(std::string("WriteMailDialog/") + name + "/edit").getStringValue();
    };
    EXPECT_EQ(field("panel_target_input"), neighbour);
    const std::string typed = "Grain for iron, then. Twenty wagons at the ford.";
    game.fill("WriteMailDialog/panel_content_input/edit", typed);
    game.fill("WriteMailDialog/panel_target_input/edit", "Nobody of Nowhere");
    game.tap("WriteMailDialog/btn_send");
    game.wait("text=No lord goes by that name.");
    EXPECT_TRUE(game.isShown("WriteMailDialog")) << "the form waits out the refusal";
    EXPECT_EQ(field("panel_content_input"), typed);

    game.fill("WriteMailDialog/panel_target_input/edit", neighbour);
    game.tap("WriteMailDialog/btn_send");
    game.waitGone("WriteMailDialog");
    // An empty inbox gives an empty string, because back() on an empty container is undefined.
    const auto lastReceived = [](const sandbox::Player& player) {
        const auto& inbox = player.parts.chat.inbox;
        return inbox.empty() ? std::string() : inbox.back().fromname + ": " + inbox.back().content;
    };
    EXPECT_EQ(sandboxOf(neighbour, lastReceived), "Edmund: " + typed);
}

TEST_F(MailJourneyTest, AReportOpensWithItsBodyAndIsDeleted) {
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.waitUntil("the battle's report", [&] { return window().list().getDataCount() == 1; });
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("ReportDetailDialog");
    game.waitUntil("the report's body", [] { return WebView::isShown(); });
    game.tap("ReportDetailDialog/btn_delete");
    game.waitGone("ReportDetailDialog");
    EXPECT_EQ(window().list().getDataCount(), 0);
    // The report's body is drawn by a web view apart from the dialog, so its going is checked
    // separately.
    EXPECT_FALSE(WebView::isShown());
    EXPECT_EQ(sandboxOf("", [](const sandbox::Player& player) { return player.parts.battle.battles.size(); }), 0u);
}

TEST_F(MailJourneyTest, FriendsAreFoundAddedAndRemovedAndTheBlackListLetsOneBack) {
    routes::showFriends();
    game.wait("FriendDialog");
    game.fill("FriendDialog/img_input_back/pnl_name_size", "Hroth");
    // This button runs the search and adds nobody yet; the button on the found row makes the
    // friend.
    game.tap("FriendDialog/btn_add");
    game.wait("FriendDialog/text=Hrothgar");
    game.tap("FriendDialog/SearchItem/btn_mail");
    game.waitUntil("a new friend", [&] { return game.find<FriendDialog>("FriendDialog").friendsShown().size() == 3; });
    game.tap("FriendDialog/btn_clear");
    game.wait("FriendDialog/text=Hrothgar");
    // Counts friends and blocked lords together. From 5, removing a friend leaves 4 and letting
    // the blocked lord back leaves 3, which is the `before - 2` at the end.
    const auto relations = [](const sandbox::Player& player) { return player.parts.player.relations.size(); };
    const std::size_t before = sandboxOf("", relations);
    game.tap("FriendDialog/FriendItem/btn_del");
    game.waitUntil("a friend removed", [&] { return sandboxOf("", relations) == before - 1; });
    game.back();
    game.waitGone("FriendDialog");

    // The chat window's key opens the black list.
    game.tap("MainChatBar/btn_chat");
    game.wait("MainChatDialog");
    game.tap("MainChatDialog/btn_black");
    game.wait("BlackListDialog/text=Isolde");
    game.tap("BlackListDialog/btn_delete");
    // One deletion has to empty the list, so the start may hold a single blocked lord.
    game.waitUntil("the black list emptied",
                   [&] { return game.find<BlackListDialog>("BlackListDialog").blackListed().empty(); });
    EXPECT_EQ(sandboxOf("", relations), before - 2);
}

}  // namespace
