/*
 * Follows one mail from the rules for its buttons and paging to the detail dialog, the writing
 * form and the filters above the mail window's list. The dialog tests tap a widget, check the
 * request it sends and play the server's answer with receive(). Opening or paging to a mail asks
 * for it to be read, and the busy overlay waits for that answer, so read() follows such steps. The
 * detail pages through the list of the window that opened it, and a server's answer changes that
 * list as well as the open mail.
 */
#include <fmt/format.h>

#include "app/events/Chat.h"
#include "app/events/LogicMessageController.h"
#include "data/records/Chat.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailDetailDialog.h"
#include "features/mail/MailFilters.h"
#include "features/mail/MailRows.h"
#include "features/mail/MailRules.h"
#include "features/mail/MainMailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "net/NetHttpManager.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"

using namespace testing;
using namespace mail;

namespace {

// The uid of the player in these tests. The letters come from uid 9, so they count as somebody
// else's unless a case uses this constant.
constexpr int kOwnUid = 7;

// One button both replies and collects: `reply` says whether it is offered, `collects` which of
// the two it does, and `replyUsable` whether it can be pressed. The text is set even when the
// button is not offered, as the sent letter shows. A game mail without goods has `collects` set
// but `reply` unset, so no button appears. A hero counts as something to collect just as goods do.
TEST(MailDetailRules, WhatTheButtonsOfferForEachMail) {
    const MemGood gold{.gid = 5, .count = 3};
    const struct {
        const char* what;
        MemMail mail;
        bool translate, reply, collects, usable;
        std::string_view text;
        // Where the resend button stands: 360 between two neighbours when the reply button is
        // offered, 240 when it is not.
        float resendAt;
    } cases[] = {
        {"a received letter", {.type = 1, .fromUid = 9}, true, true, false, true, "mail_content_btn_reply", 360},
        {"the player's own letter",
         {.type = 1, .fromUid = kOwnUid},
         false,
         true,
         false,
         true,
         "mail_content_btn_reply",
         360},
        {"a sent letter",
         {.type = 1, .fromUid = 9, .inOrOut = 1},
         false,
         false,
         false,
         true,
         "mail_content_btn_reply",
         240},
        {"collected goods",
         {.type = 0, .goodsList = {gold}, .goodsGet = true},
         false,
         true,
         true,
         false,
         "mail_content_btn_goodscollected",
         360},
        {"goods to collect",
         {.type = 3, .fromUid = 9, .goodsList = {gold}},
         true,
         true,
         true,
         true,
         "mail_content_btn_collectgoods",
         360},
        {"a game mail without goods", {.type = 0}, false, false, true, true, "mail_content_btn_collectgoods", 240},
        {"a hero alone",
         {.type = 1, .heroList = {MemOneYearHero{}}},
         true,
         true,
         true,
         true,
         "mail_content_btn_collectgoods",
         360},
    };
    for (const auto& c : cases) {
        const DetailButtons buttons = detailButtons(c.mail, kOwnUid);
        // These are EXPECT checks with the case's name attached, so one wrong row is reported by
        // name and the rest of the table still runs.
        EXPECT_EQ(buttons.translate, c.translate) << c.what;
        EXPECT_EQ(buttons.reply, c.reply) << c.what;
        EXPECT_EQ(buttons.collects, c.collects) << c.what;
        EXPECT_EQ(buttons.replyUsable, c.usable) << c.what;
        EXPECT_EQ(buttons.replyText, c.text) << c.what;
        EXPECT_EQ(detailButtonRow(buttons).resend, c.resendAt) << c.what;
    }
    // With a reply button the row stands at 122, 360 and 597, about evenly spaced.
    EXPECT_EQ(detailButtonRow({.reply = true}).reply, 122);
    EXPECT_EQ(detailButtonRow({.reply = true}).remove, 597);

    // A title that already begins with the prefix is left alone, so answering a reply does not
    // pile up prefixes.
    EXPECT_EQ(prefixedTitle("Reply:Grain", "Reply:"), "Reply:Grain");
    EXPECT_EQ(prefixedTitle("Grain", "Reply:"), "Reply:Grain");
}

TEST(MailDetailRules, PagingWrapsOnlyToARowOfItsKind) {
    // Mails, a report, a mail.
    const std::vector<bool> rows{true, true, false, true};
    // Row 2 is a report, so the step forward from row 1 passes over it to row 3. From row 3 the
    // search wraps to row 0, and backwards from row 0 it wraps to row 3.
    EXPECT_EQ(pagedRow(rows, 1, true), 3);
    EXPECT_EQ(pagedRow(rows, 3, true), 0);
    EXPECT_EQ(pagedRow(rows, 0, false), 3);
    // There is no result when the starting row is the sole one of its kind, even if rows of the
    // other kind exist. A start outside the list, such as row 9 of 4, gives none either.
    EXPECT_EQ(pagedRow({false, true}, 1, true), std::nullopt);
    EXPECT_EQ(pagedRow({true}, 0, true), std::nullopt);
    EXPECT_EQ(pagedRow(rows, 9, true), std::nullopt);

    // The list is given as it stood before the deletion, while the result is an index into what
    // remains. Deleting row 1 of three gives 1, where the former row 2 has moved up. Deleting the
    // last row has nothing after it and goes to 0, and deleting the sole row leaves nothing to
    // show.
    EXPECT_EQ(rowAfterDeletion({true, true, true}, 1), 1);
    EXPECT_EQ(rowAfterDeletion({true, true, true}, 2), 0);
    EXPECT_EQ(rowAfterDeletion({true}, 0), std::nullopt);
}

/// The mail window with one page of letters, and a mail open over it.
class MailDetailTest : public HandlerTest {
protected:
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    void SetUp() override {
        HandlerTest::SetUp();
        // The translation cache is a singleton and outlives a test. A translation of mail 1 left
        // by another test would be found at the first tap, and the tests that wait for an answer
        // would no longer wait.
        MailDetailTranslateManager::getInstance().clear();
        writablePlayer().user.uid = kOwnUid;
        // The translator answers through the event that the tests send; what goes out reaches nobody.
        NetHttpManager::getInstance().init({}, {.onMessage = [](AppMessagePtr) {},
                                                .packageChannel = [] { return std::string(); },
                                                .sign = [](const std::string& text) { return text; },
                                                .translatorUrl = [] { return std::string("http://127.0.0.1:9/"); }});
    }

    // The envelope always speaks of three mails with the last at index 2, so `mails` has to be an
    // array of three. The closing wait lets the list create its rows, which openRow() looks up as
    // widgets.
    MainMailDialog* openInbox(const std::string& mails) {
        auto* window = openDialog<MainMailDialog>(MailTabIndex::Inbox);
        advance(0.6f);
        receive("Mail/getInboxMail", fmt::format(R"({{"totalCount": 3, "lastItemIndex": 2, "mailList": {}}})", mails));
        advance(0.2f);
        return window;
    }

    /// Opens a row's mail; unless asked to wait, the server tells at once that it is read.
    MailDetailDialog* openRow(MainMailDialog& window, int row, bool answerRead = true) {
        auto* item = dynamic_cast<BaseInfoItem*>(window.list().getCreatedWidgetAt(row));
        EXPECT_NE(item, nullptr);
        // A helper that returns a value cannot use ASSERT, and EXPECT does not stop it. It
        // therefore returns null by hand, and the ASSERT_NE in the caller ends the test.
        if (!item) return nullptr;
        // Cleared before the tap so that a caller finds just the requests that opening the mail
        // caused.
        forget();
        tapOn(item, "btn_view_detail_bg");
        advance(0.6f);
        if (answerRead) read();
        return view().getDialog<MailDetailDialog>();
    }

    /// The answer to a mail shown being read, which the busy overlay waits for.
    static void read() { receive("Mail/readInboxMail", "{}"); }

    // The three rows differ on purpose. Mail 1 has a sender's name to reply to and a text to
    // translate, mail 2 is a plain neighbour for paging, and mail 3 is a game mail with goods,
    // which turns the reply button into a collecting one.
    static constexpr auto kThreeLetters = R"([{"mid": 1, "type": 1, "title": "Grain", "fromname": "Bo", "fromUid": 9,
                                              "content": "Grain for iron?"},
                                             {"mid": 2, "type": 1, "title": "Iron", "fromUid": 9, "content": "Iron"},
                                             {"mid": 3, "type": 0, "title": "Gift", "content": "<b>Gold</b>",
                                              "goodsList": [{"gid": 5, "count": 1200}]}])";
};

// Mail 1 is left unanswered at first so that the overlay can be seen both before and after the
// read answer.
TEST_F(MailDetailTest, ARowOpensItsMailWhichPagesWrappingAndIsRead) {
    MainMailDialog* window = openInbox(kThreeLetters);
    MailDetailDialog* detail = openRow(*window, 0, false);
    ASSERT_NE(detail, nullptr);
    EXPECT_THAT(requests, ElementsAre("Mail/readInboxMail"));
    EXPECT_EQ(lastRequest["mid"].asInt(), 1);
    EXPECT_TRUE(busy()) << "the mail is read behind the busy overlay";
    receive("Mail/readInboxMail", R"({"mail": {"mid": 1, "isread": 1}})");
    EXPECT_FALSE(busy());
    // The answer marks the row in the window's list, not just the mail shown in the detail.
    EXPECT_TRUE(window->list().getDataAt(0)->isRead());
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "1/3");
    EXPECT_EQ(text(*detail, "panel/scrollview_content/text_content"), "Grain for iron?");
    EXPECT_TRUE(detail->find<engine::Widget>("panel/pnl_translate")->isShown());
    EXPECT_FALSE(detail->find<engine::Widget>("panel_attach")->isShown());

    // The argument is a mail's mid and the result a row: mail 1 stands in row 0, and one step back
    // wraps to row 2. The tap that follows takes the same way and arrives at mail 3.
    EXPECT_EQ(window->pagedMail(1, false), 2);
    tapOn(detail, "panel_header/btn_previous_mail");
    // Turning the page opens another mail, which is again asked to be read; the answer takes the
    // overlay down before the next tap.
    read();
    EXPECT_EQ(detail->mail().mid, 3);
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "3/3");
    EXPECT_TRUE(detail->find<engine::Widget>("panel_attach")->isShown());
    EXPECT_EQ(text(*detail, "panel_bottom/btn_reply"), tr("mail_content_btn_collectgoods"));
    tapOn(detail, "panel_header/btn_next_mail");
    read();
    EXPECT_EQ(detail->mail().mid, 1);

    // Collecting goes through the window, which refills the detail with what the server says.
    tapOn(detail, "panel_header/btn_previous_mail");
    read();
    forget();
    tapOn(detail, "panel_bottom/btn_reply");
    EXPECT_THAT(requests, ElementsAre("Mail/getMailAttach"));
    receive("Mail/getMailAttach", R"({"mail": {"mid": 3, "type": 0, "goodsGet": 1,
                                               "goodsList": [{"gid": 5, "count": 1200}]}})");
    // The answer reaches row 2 of the list first of all; the detail then shows the same state.
    // With goods present and goodsGet set, the button says they are collected and can no longer be
    // pressed, as in the table of button rules.
    EXPECT_TRUE(window->list().getDataAt(2)->mail.goodsGet);
    EXPECT_EQ(text(*detail, "panel_bottom/btn_reply"), tr("mail_content_btn_goodscollected"));
    EXPECT_FALSE(detail->find<engine::Widget>("panel_bottom/btn_reply")->isTouchEnabled());
}

// Both halves tap the same button. The first mail is an ordinary letter, and the second is marked
// as a favourite beforehand.
TEST_F(MailDetailTest, ADeleteMovesToTheNextMailAndAFavouriteOnlyToasts) {
    MainMailDialog* window = openInbox(kThreeLetters);
    MailDetailDialog* detail = openRow(*window, 0);
    ASSERT_NE(detail, nullptr);
    forget();
    tapOn(detail, "panel_bottom/btn_delete");
    EXPECT_THAT(requests, ElementsAre("Mail/deleteInboxMail"));
    // The mail has type 1, and that type goes out under sysboxMids.
    EXPECT_EQ(lastRequest["sysboxMids"].asString(), "1");
    receive("Mail/deleteInboxMail", R"({"sysboxMids": "1", "inboxMids": "", "unDeleteIds": "", "totalCount": 2})");
    // The detail has moved on to mail 2 by itself, and that mail is asked to be read like one
    // opened by hand.
    read();
    EXPECT_EQ(window->list().getDataCount(), 2);
    // Mail 1 stood in row 0, so mail 2 moves up into that row and the detail shows it as the first
    // of two.
    EXPECT_EQ(detail->mail().mid, 2);
    EXPECT_EQ(text(*detail, "panel_header/text_count_percent"), "1/2");
    EXPECT_THAT(toasts(), Contains(tr("toast_message_mail_delete_success")));

    // A favourite stays, and nothing is asked.
    window->list().setFavouriteState(0, true);
    // Two mails are left, so two steps forward lead from mail 2 to mail 3 and back to mail 2. It
    // is thereby opened anew from the row that was just marked.
    tapOn(detail, "panel_header/btn_next_mail");
    read();
    tapOn(detail, "panel_header/btn_next_mail");
    read();
    ASSERT_EQ(detail->mail().mid, 2);
    forget();
    tapOn(detail, "panel_bottom/btn_delete");
    EXPECT_THAT(requests, Not(Contains("Mail/deleteInboxMail")));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_mail_favourtie_cannot_delete")));
}

// The detail can outlive the window it came from. What needs the list has to do nothing then,
// while what needs just the mail goes on working.
TEST_F(MailDetailTest, ADetailWhoseWindowHasClosedNoLongerReachesIt) {
    MainMailDialog* window = openInbox(kThreeLetters);
    MailDetailDialog* detail = openRow(*window, 0);
    ASSERT_NE(detail, nullptr);
    view().removeDialog(window);
    advance(0.1f);
    // From here on `window` points to a dialog that is gone and must not be used again.
    ASSERT_EQ(view().getDialog<MainMailDialog>(), nullptr);

    // Paging had the window's list; the delete goes out by itself.
    forget();
    tapOn(detail, "panel_header/btn_next_mail");
    // Without a list there is no neighbour: the tap sends no read request and mail 1 stays on
    // show.
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(detail->mail().mid, 1);
    tapOn(detail, "panel_bottom/btn_delete");
    EXPECT_THAT(requests, ElementsAre("Mail/deleteInboxMail"));
    receive("Mail/deleteInboxMail", R"({"sysboxMids": "1", "inboxMids": "", "unDeleteIds": "", "totalCount": 2})");

    // A window opened again is another, and a detail it opens pages through it.
    MainMailDialog* second = openInbox(kThreeLetters);
    // Row 1 holds mail 2, so one step forward reaches mail 3.
    MailDetailDialog* next = openRow(*second, 1);
    ASSERT_NE(next, nullptr);
    tapOn(next, "panel_header/btn_next_mail");
    read();
    EXPECT_EQ(next->mail().mid, 3);
}

TEST_F(MailDetailTest, AFailedTranslationKeepsTheTextAndMayBeTriedAgainThenComesFromTheCache) {
    MainMailDialog* window = openInbox(kThreeLetters);
    MailDetailDialog* detail = openRow(*window, 0);
    ASSERT_NE(detail, nullptr);
    constexpr auto kButton = "panel/pnl_translate/btn_translate";
    constexpr auto kContent = "panel/scrollview_content/text_content";
    tapOn(detail, kButton);
    // The button is locked while a translation is on its way, and the answer, good or bad, frees
    // it.
    EXPECT_FALSE(detail->find<engine::Widget>(kButton)->isTouchEnabled());

    // The id is the mail's mid as text. A retCode other than the default marks a failure, and the
    // text that comes with it must not replace the mail's own.
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.retCode = 3, .id = "1", .text = "error"});
    EXPECT_EQ(text(*detail, kContent), "Grain for iron?");
    EXPECT_FALSE(detail->showsTranslation());
    EXPECT_TRUE(detail->find<engine::Widget>(kButton)->isTouchEnabled());

    // Another mail's answer is not this one's.
    tapOn(detail, kButton);
    // The answer for mail 2 arrives while mail 1 is waiting. It is passed over, and mail 1 goes on
    // waiting for its own.
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.id = "2", .text = "Fer"});
    EXPECT_FALSE(detail->showsTranslation());
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.id = "1", .text = "Du grain ?"});
    EXPECT_EQ(text(*detail, kContent), "Du grain ?");
    EXPECT_TRUE(detail->showsTranslation());
    // Once a translation is at hand the button works as a switch between it and the original.
    tapOn(detail, kButton);
    EXPECT_EQ(text(*detail, kContent), "Grain for iron?");

    // The next mail begins with its own text; coming back, the translation is at hand at once.
    tapOn(detail, kButton);
    tapOn(detail, "panel_header/btn_next_mail");
    read();
    EXPECT_FALSE(detail->showsTranslation());
    EXPECT_EQ(text(*detail, kContent), "Iron");
    tapOn(detail, "panel_header/btn_previous_mail");
    read();
    // No event is triggered after this tap. The text has to come from the cache, and the button
    // stays usable since nothing is awaited.
    tapOn(detail, kButton);
    EXPECT_EQ(text(*detail, kContent), "Du grain ?");
    EXPECT_TRUE(detail->find<engine::Widget>(kButton)->isTouchEnabled());

    // Another account on the device does not find it.
    const std::string language = LocalizationManager::getInstance().getCurrentLocaleString();
    // The cache is looked up by uid, mail and language. The translation stored for uid 7 and mail
    // 1 is not found for uid 8, although mail and language are the same.
    EXPECT_NE(MailDetailTranslateManager::getInstance().getTranslateText(kOwnUid, 1, language), nullptr);
    EXPECT_EQ(MailDetailTranslateManager::getInstance().getTranslateText(kOwnUid + 1, 1, language), nullptr);
}

TEST_F(MailDetailTest, OnlyTheGameMailsWebLinksOpen) {
    constexpr auto kLinks =
        "<a href='https://valtorre.example/news'>News of the realm</a><br>"
        "<a href='file:///etc/passwd'>Secrets of the realm</a>";
    // Both mails carry the same two links, so the type alone makes the difference. The dialog is
    // opened directly, without a mail window behind it.
    for (const int type : {kGameMail, kLetterMail}) {
        auto* detail = openDialog<MailDetailDialog>(0, 1, MemMail{.mid = 4, .type = type, .content = kLinks}, false);
        advance(0.6f);
        read();
        auto* content = detail->find<engine::Label>("panel/scrollview_content/text_content");
        const engine::Rect area = content->localBounds();
        const float line = content->textSize().height / 2;
        const auto lineAt = [&](int index) {
            return content->convertToWorldSpace({area.x + 30, area.y + area.height - line * (index + 0.5f)});
        };
        tap(lineAt(0));
        tap(lineAt(1));
        // The web link opens from the game mail and from no letter, and the file link opens from
        // neither.
        const std::vector<std::string> opened =
            type == kGameMail ? std::vector<std::string>{"openLinkInBrowser(https://valtorre.example/news)"}
                              : std::vector<std::string>{};
        EXPECT_EQ(shell.takeCalls(), opened) << type;
        view().removeDialog(detail);
    }
}

TEST_F(MailDetailTest, AReplyAndAForwardFillTheForm) {
    MainMailDialog* window = openInbox(kThreeLetters);
    MailDetailDialog* detail = openRow(*window, 0);
    ASSERT_NE(detail, nullptr);
    tapOn(detail, "panel_bottom/btn_reply");
    advance(0.6f);
    auto* form = view().getDialog<WriteMailDialog>();
    ASSERT_NE(form, nullptr);
    // Captures `form` by reference, so after the variable is given the second form the same lambda
    // reads the fields of that one.
    const auto field = [&](std::string_view path) { return form->find<EditText>(path)->getStringValue(); };
    EXPECT_EQ(field("panel_header/imageview_target_bg/panel_target_input/edit"), "Bo");
    EXPECT_EQ(field("panel_header/imageview_subject_bg/panel_subject_input/edit"), "Reply:Grain");
    EXPECT_EQ(field("panel_content/imageview_content_bg/panel_content_input/edit"), "");
    // The first form is taken away so that the lookup after the forward finds the new one.
    view().removeDialog(form);

    tapOn(detail, "panel_bottom/btn_resend");
    advance(0.6f);
    form = view().getDialog<WriteMailDialog>();
    ASSERT_NE(form, nullptr);
    // A forward is the reverse of a reply: the receiver is left for the player to fill in, and the
    // content is carried over.
    EXPECT_EQ(field("panel_header/imageview_target_bg/panel_target_input/edit"), "");
    EXPECT_EQ(field("panel_header/imageview_subject_bg/panel_subject_input/edit"),
              tr("mail_txt_header_resend") + "Grain");
    EXPECT_EQ(field("panel_content/imageview_content_bg/panel_content_input/edit"), "Grain for iron?");
}

/// The form over the mail window's outbox.
class WriteMailTest : public HandlerTest {
protected:
    static constexpr auto kReceiver = "panel_header/imageview_target_bg/panel_target_input/edit";
    static constexpr auto kSubject = "panel_header/imageview_subject_bg/panel_subject_input/edit";
    static constexpr auto kContent = "panel_content/imageview_content_bg/panel_content_input/edit";

    // Replaces what the field held instead of adding to it, so a test can fill the same form again
    // and again.
    static void type(WriteMailDialog& form, std::string_view path, std::string_view text) {
        form.find<EditText>(path)->setText(text);
    }
};

TEST_F(WriteMailTest, AMissingFieldIsRefusedAndASentMailJoinsTheOutbox) {
    auto* window = openDialog<MainMailDialog>(MailTabIndex::Outbox);
    advance(0.6f);
    // An empty box is answered with a lastItemIndex of -1, one below the first row.
    receive("Mail/getOutboxMail", R"({"totalCount": 0, "lastItemIndex": -1, "mailList": []})");
    tapOn(window, "btn_write_mail");
    advance(0.6f);
    auto* form = view().getDialog<WriteMailDialog>();
    ASSERT_NE(form, nullptr);

    // Each case leaves out one field and names the toast for it. The two other fields are filled,
    // so the toast can have no other cause.
    const struct {
        const char *receiver, *subject, *content, *toast;
    } missing[] = {
        {"", "Grain", "For iron", "toast_message_mail_toname_empty"},
        {"Bo", "", "For iron", "toast_message_mail_title_empty"},
        {"Bo", "Grain", "", "toast_message_mail_content_empty"},
    };
    for (const auto& c : missing) {
        forget();
        type(*form, kReceiver, c.receiver);
        type(*form, kSubject, c.subject);
        type(*form, kContent, c.content);
        tapOn(form, "btn_send");
        EXPECT_THAT(toasts(), ElementsAre(tr(c.toast))) << c.toast;
        EXPECT_THAT(requests, IsEmpty());
    }

    // The last case left Bo and Grain in the form, and the content is all that is still missing.
    type(*form, kContent, "For iron");
    forget();
    tapOn(form, "btn_send");
    EXPECT_THAT(requests, ElementsAre("Mail/sendPersonMail"));
    EXPECT_EQ(lastRequest["toname"].asString(), "Bo");
    EXPECT_EQ(lastRequest["title"].asString(), "Grain");
    receive("Mail/sendPersonMail", R"({"mail": {"mid": 8, "type": 1, "inOrOut": 1, "title": "Grain"}})");
    // The sent mail goes straight into the outbox list behind the form; the box is not asked for
    // again.
    ASSERT_EQ(window->list().getDataCount(), 1);
    EXPECT_EQ(window->list().getDataAt(0)->mail.mid, 8);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_mail_send_person_success")));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<WriteMailDialog>(), nullptr);
}

TEST_F(WriteMailTest, ARefusedMailLeavesTheFormWithWhatWasTypedUntilAMailIsTaken) {
    // The three texts are receiver, subject and content in that order. The content is typed
    // afterwards so that the test covers typed text as well as given text.
    auto* form = openDialog<WriteMailDialog>(std::string("Grimwald"), std::string("Reply:News"), std::string());
    advance(0.6f);
    type(*form, kContent, "Grain for iron, then.");
    tapOn(form, "btn_send");
    EXPECT_FALSE(form->find<engine::Button>("btn_send")->isTouchEnabled()) << "one mail at a time";
    receive("Mail/sendPersonMail", R"({"ret": 404, "msg": "No lord goes by that name."})");
    advance(0.6f);
    // Compares the pointer, so a form that had closed and been replaced by a new one would fail
    // here.
    ASSERT_EQ(view().getDialog<WriteMailDialog>(), form);
    EXPECT_EQ(form->find<EditText>(kReceiver)->getStringValue(), "Grimwald");
    EXPECT_EQ(form->find<EditText>(kSubject)->getStringValue(), "Reply:News");
    EXPECT_EQ(form->find<EditText>(kContent)->getStringValue(), "Grain for iron, then.");
    EXPECT_TRUE(form->find<engine::Button>("btn_send")->isTouchEnabled());

    type(*form, kReceiver, "Wynn");
    // Only the receiver was changed. The second request has to carry the content kept from the
    // first attempt.
    forget();
    tapOn(form, "btn_send");
    EXPECT_EQ(lastRequest["toname"].asString(), "Wynn");
    EXPECT_EQ(lastRequest["content"].asString(), "Grain for iron, then.");
    receive("Mail/sendPersonMail", R"({"mail": {"mid": 9, "type": 1, "inOrOut": 1, "title": "Reply:News"}})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<WriteMailDialog>(), nullptr);
}

TEST_F(WriteMailTest, ThePickerListsEveryRelationAndItsPickFillsTheReceiver) {
    auto* form = openDialog<WriteMailDialog>(std::string(), std::string(), std::string());
    advance(0.6f);
    forget();
    tapOn(form, "panel_header/btn_view_favorites");
    advance(0.6f);
    auto* picker = view().getDialog<SelectMailTargetsDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_THAT(requests, ElementsAre("Friend/getUserRelation"));
    receive("Friend/getUserRelation", R"({"realtionList": [{"relationId": 1, "tname": "Bo", "type": 0},
                                                         {"relationId": 2, "tname": "Cy", "type": 1}]})");
    // Both types are listed here: Cy, of type 1, is left out on the friends page but may be picked
    // as a receiver.
    EXPECT_EQ(picker->relations().size(), 2u);
    advance(0.2f);
    engine::Widget* row = picker->list().getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    tapOn(row);
    EXPECT_EQ(form->find<EditText>(kReceiver)->getStringValue(), "Bo");
}

TEST_F(WriteMailTest, TheAllianceFormSendsNoReceiver) {
    auto* form = openDialog<WriteMailDialog>(true, std::string("Wolves"));
    advance(0.6f);
    // The receiver field shows a fixed wording for the alliance in place of a player's name, and
    // the button that opens the picker is hidden.
    EXPECT_EQ(form->find<EditText>(kReceiver)->getStringValue(), tr("union_ui_union_mail_target"));
    EXPECT_FALSE(form->find<engine::Widget>("panel_header/btn_view_favorites")->isShown());
    // A pick made elsewhere does not change whom it goes to.
    trigger<LogicTriggerEvent::RecipientsChosen>(std::vector<std::string>{"Bo"});
    type(*form, kSubject, "Muster");
    type(*form, kContent, "At dawn.");
    forget();
    tapOn(form, "btn_send");
    EXPECT_THAT(requests, ElementsAre("Mail/sendUnionMail"));
    // The key is absent altogether, not sent with an empty text.
    EXPECT_FALSE(lastRequest.isMember("toname"));
    EXPECT_EQ(lastRequest["title"].asString(), "Muster");
    receive("Mail/sendUnionMail");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<WriteMailDialog>(), nullptr);
}

}  // namespace

namespace {

/// The mail window on its report tab, with the filter above the list.
class MailFilterTest : public HandlerTest {
protected:
    // The report tab is answered with an empty page, so the list plays no part and the tests look
    // at the filter and at what it asks for.
    MainMailDialog* openReports() {
        auto* window = openDialog<MainMailDialog>(MailTabIndex::Report);
        advance(0.6f);
        receive("Report/getReport", R"({"totalCount": 0, "lastItemIndex": -1, "reports": []})");
        return window;
    }

    /// Taps a box of the filter and lets its panels slide.
    void choose(MainMailDialog& window, std::string_view box) {
        forget();
        tapOn(window.reportFilter(), box);
        advance(0.5f);
    }

    /// What the page asked for, which then comes empty.
    std::pair<int, int> asked() {
        // Demands exactly one request, so the records must be cleared before the step that causes
        // it. choose() does so itself; a test that switches tabs has to call forget() first.
        EXPECT_THAT(requests, ElementsAre("Report/getReport"));
        const std::pair filter{lastRequest["reportType"].asInt(), lastRequest["subType"].asInt()};
        receive("Report/getReport", R"({"totalCount": 0, "lastItemIndex": -1, "reports": []})");
        return filter;
    }
};

// Each step starts from the filter the step before left behind, so the order of the taps is part
// of the test.
TEST_F(MailFilterTest, ACatalogueThenItsTabsAskTheFirstPageOfWhatTheyName) {
    MainMailDialog* window = openReports();
    ASSERT_NE(window->reportFilter(), nullptr);
    // The filter takes 73 from the list: 699 high with it here, 772 without it on the inbox tab
    // further down.
    EXPECT_EQ(window->list().size().height, 699);

    choose(*window, "pnl_first/checkbox_trade");
    // A new filter means a new list, so the page is asked from index 0 again.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    EXPECT_EQ(asked(), std::pair(3, 0));
    // This catalogue has two tabs, so the third box is hidden.
    EXPECT_FALSE(window->reportFilter()->find<engine::Widget>("pnl_second/checkbox_tab_3")->isShown());
    EXPECT_EQ(window->reportFilter()->find<engine::Label>("pnl_second/checkbox_tab_2/lbl_tab_2")->text(),
              tr("mail_select_report_market_buy"));

    choose(*window, "pnl_second/checkbox_tab_2");
    EXPECT_EQ(asked(), std::pair(3, 2));
    // A second tap on the chosen tab takes the choice back: the pair goes from (3, 2) to (3, 0),
    // still within the catalogue.
    choose(*window, "pnl_second/checkbox_tab_2");
    EXPECT_EQ(asked(), std::pair(3, 0));

    // The title leads back to the first panel and drops the catalogue too, hence (0, 0).
    choose(*window, "pnl_second/checkbox_title");
    EXPECT_EQ(asked(), std::pair(0, 0));
    choose(*window, "pnl_first/checkbox_alarm");
    EXPECT_EQ(asked(), std::pair(2, 0));

    // Back on the tab, the filter begins on its first panel with the catalogue kept, and asks for it.
    window->switchTo(MailTabIndex::Inbox);
    EXPECT_EQ(window->reportFilter(), nullptr);
    EXPECT_EQ(window->list().size().height, 772);
    forget();
    window->switchTo(MailTabIndex::Report);
    EXPECT_EQ(asked(), std::pair(2, 0));
    EXPECT_TRUE(window->reportFilter()->find<engine::CheckBox>("pnl_first/checkbox_alarm")->isSelected());
}

TEST_F(MailFilterTest, TheCollectionsHeaderCountsWhatIsLeft) {
    auto* window = openDialog<MainMailDialog>(MailTabIndex::Collection);
    advance(0.6f);
    std::string mails;
    for (int mid = 1; mid <= 57; ++mid)
        mails += fmt::format(R"({}{{"mid": {}, "favourite": 1}})", mid > 1 ? "," : "", mid);
    // The 57 mails have no type and count as type 0, which is why the delete answer names the type
    // 0 three times.
    receive("Mail/getFavouriteList", "{\"mailList\": [" + mails + "], \"reportList\": []}");
    ASSERT_NE(window->collectionHeader(), nullptr);
    EXPECT_EQ(window->collectionHeader()->find<engine::Label>("img_back/lbl_count")->text(), "57/100");
    for (int row : {0, 1, 2}) window->list().setSelectState(row, true);
    tapOn(window, "btn_delete");
    receive("Mail/delFavouriteMailInBatch", R"({"favourIds": "1,2,3", "favourTypes": "0,0,0"})");
    // The header follows the server's answer: 57 less the three ids it names is 54. The 100 stays
    // as it is.
    EXPECT_EQ(window->collectionHeader()->find<engine::Label>("img_back/lbl_count")->text(), "54/100");

    tapOn(window->collectionHeader(), "img_back/btn_intro");
    advance(0.6f);
    ASSERT_NE(view().getDialog<MailIntroductionDialog>(), nullptr);
}

}  // namespace
