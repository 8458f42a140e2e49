/*
 * Checks the mail window's list: the texts and order its rows are built from, then paging,
 * deleting, favourites and read marks against a fake server, and finally how one row is laid out.
 * The window tests open a tab, answer its first page, select rows and tap a button, then compare
 * the request with what the list looks like after the answer. Some changes, such as a favourite or
 * a read mark, show before the server has answered, while a deletion waits for it, so the place of
 * each receive() matters.
 */
#include <fmt/format.h>

#include "data/TilePosition.h"
#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailRows.h"
#include "features/mail/MailRules.h"
#include "features/mail/MainMailDialog.h"
#include "support/game/HandlerTest.h"
#include "support/game/Overlaps.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace testing;
using namespace mail;

namespace {

MemMail mailOf(int type, std::string content) {
    return {.type = type, .content = std::move(content)};
}

// A game mail is read as markup, and its tags give way to their text. If it cannot be read as
// markup, as with an unclosed tag or a bare ampersand, it is shown as it stands, entities
// included. Line breaks and br tags drop out in either case, and for letters too. An element
// without content leaves its name, so "a<hr/>b" becomes "ahrb", and a Property with the value
// "reset" adds that word after its content.
TEST(MailPreview, TheGameMailsLoseTheirMarkupAndOthersKeepIt) {
    const struct {
        int type;
        std::string content;
        std::string preview;
    } cases[] = {
        {kGameMail, "<b>Gold</b> x5", "Gold x5"},
        {kLetterMail, "one<br>two\nthree", "onetwothree"},
        {kGameMail, "Ada & Bo", "Ada & Bo"},
        {kGameMail, "<b>open\nand<br>never closed", "<b>openandnever closed"},
        {kGameMail, "a<hr/>b", "ahrb"},
        {kLetterMail, "<b>Gold</b>", "<b>Gold</b>"},
        {kGameMail, "<Property Value=\"reset\"><i>x</i></Property>", "xreset"},
        {kGameMail, "1 &lt; 2", "1 < 2"},
        {kGameMail, "<Property Value=\"red\"><i>x</i></Property>", "x"},
        {kGameMail, "<Property><i>x</i></Property>", "x"},
        {kGameMail, "a<Property Value=\"reset\"/>b", "aPropertyb"},
        {kGameMail, "a<!--note-->b", "anoteb"},
        {kGameMail, "a &amp; b & c", "a &amp; b & c"},
    };
    for (const auto& c : cases) EXPECT_EQ(previewText(mailOf(c.type, c.content)), c.preview) << c.content;

    // Markup nested deeper than a mail ever is shows as it stands instead of being walked.
    std::string deep;
    // Opens 200 levels and closes them all again, so the text is well formed and its depth is the
    // reason it comes back unchanged, tags included.
    for (int i = 0; i < 200; ++i) deep += "<i>";
    deep += "x";
    for (int i = 0; i < 200; ++i) deep += "</i>";
    EXPECT_EQ(previewText(mailOf(kGameMail, deep)), deep);
}

TEST(MailRows, ReportKindsBadgesAndTheCollectionsOrder) {
    EXPECT_EQ(reportRowLayout(9), ReportRowLayout::OriginAndPlace);
    EXPECT_EQ(reportRowLayout(35), ReportRowLayout::OriginAndPlace);
    EXPECT_EQ(reportRowLayout(12), ReportRowLayout::PlaceOnly);
    EXPECT_EQ(reportRowLayout(25), ReportRowLayout::TitleOnly);
    // A place is one number, the row times 1000 plus the column: 212014 gives column 14 and row
    // 212, written with the column first. The name is empty here, so the given fallback stands in.
    EXPECT_EQ(placeText("", 212'014, "City"), "City (14, 212)");

    // Zero gives no text at all, 99 is the last number written out, and anything above it would
    // outgrow the badge, so 100 becomes "99+".
    EXPECT_EQ(badgeText(0), "");
    EXPECT_EQ(badgeText(99), "99");
    EXPECT_EQ(badgeText(100), "99+");

    // Newest first across both lists: the times 60, 50, 20 and 10 give r7, m1, r8, m2. An entry
    // holds an index into its own list, and isReport says which of the two, so an index must not
    // be used without that flag.
    const std::vector<MemMail> mails{{.mid = 1, .posttime = 50}, {.mid = 2, .posttime = 10}};
    const std::vector<MemReport> reports{{.id = 7, .time = 60}, {.id = 8, .time = 20}};
    std::string order;
    for (const auto& entry : mergeCollection(mails, reports)) {
        order +=
            entry.isReport ? fmt::format("r{}", reports[entry.index].id) : fmt::format("m{}", mails[entry.index].mid);
    }
    EXPECT_EQ(order, "r7m1r8m2");
}

TEST(MailRows, AnInboxDeleteSortsByTypeAndKeepsFavourites) {
    // Type 0 goes to one list of ids and types 1 and 3 to the other. Mail 4, of type 2, goes to
    // neither. Mail 5 would belong with the second list, but as a favourite it is held back and
    // just sets the flag.
    const InboxDeletion deletion = inboxDeletion({{.mid = 1, .type = 0},
                                                  {.mid = 2, .type = 1},
                                                  {.mid = 3, .type = 3},
                                                  {.mid = 4, .type = 2},
                                                  {.mid = 5, .type = 1, .favourite = true}});
    EXPECT_THAT(deletion.inboxMids, ElementsAre(1));
    EXPECT_THAT(deletion.sysboxMids, ElementsAre(2, 3));
    EXPECT_TRUE(deletion.favouriteKept);
}

/// A mail window over a fake server.
class MailWindowTest : public HandlerTest {
protected:
    // Opening a tab already asks for its first page, so a test can answer that request right after
    // this call.
    MainMailDialog* open(MailTabIndex tab) {
        auto* dialog = openDialog<MainMailDialog>(tab);
        advance(0.6f);
        return dialog;
    }

    // Makes `count` mails with consecutive mids from `first` on: mails(12, 4) gives 12 to 15. The
    // stray tag in the sender's name puts markup into a field other than the content.
    static std::string mails(int first, int count, int type = 1) {
        std::string list;
        for (int mid = first; mid < first + count; ++mid) {
            list += fmt::format(R"({}{{"mid": {}, "type": {}, "title": "Letter {}", "fromname": "Bo<b>"}})",
                                list.empty() ? "" : ",", mid, type, mid);
        }
        return "[" + list + "]";
    }

    // `last` is the index of the page's last mail in the whole box, counted from 0, not a number
    // of mails. Eleven mails from the start therefore end at 10.
    void receivePage(std::string_view action, int total, int last, const std::string& list) {
        receive(action, fmt::format(R"({{"totalCount": {}, "lastItemIndex": {}, "mailList": {}}})", total, last, list));
    }

    // Sets the state on the list directly, by row and without a tap, so rows need no widget on
    // screen to be selected.
    static void select(MainMailDialog& dialog, std::initializer_list<int> rows) {
        for (int row : rows) dialog.list().setSelectState(row, true);
    }
};

TEST_F(MailWindowTest, PagesComeTenAtATimeUntilTheTotal) {
    MainMailDialog* dialog = open(MailTabIndex::Inbox);
    EXPECT_THAT(requests, Contains("Mail/getInboxMail"));
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    // Both ends are included, so 0 to 10 brings eleven mails. The next page starts one past the
    // last index, at 11, and ends at 20.
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 10);
    receivePage("Mail/getInboxMail", 15, 10, mails(1, 11));
    EXPECT_EQ(dialog->list().getDataCount(), 11);
    EXPECT_TRUE(dialog->showsLoadMore());

    forget();
    dialog->loadMoreList();
    EXPECT_THAT(requests, ElementsAre("Mail/getInboxMail"));
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 11);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 20);
    receivePage("Mail/getInboxMail", 15, 14, mails(12, 4));
    EXPECT_EQ(dialog->list().getDataCount(), 15);
    // The last index is 14 of 15 mails, so the total is reached and the footer goes.
    EXPECT_FALSE(dialog->showsLoadMore());

    // The last page has come: asking for more only says the list is complete.
    forget();
    dialog->loadMoreList();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(MailWindowTest, ALongSubjectIsCutShortBeforeTheDate) {
    open(MailTabIndex::Inbox);
    // One subject can be cut at a space, while the other is a single run of wide letters with no
    // place to break. Both rows carry a date that the subject must not run into.
    receivePage("Mail/getInboxMail", 2, 1,
                R"([{"mid": 1, "type": 1, "inOrOut": 0, "posttime": 1798761600, "fromname": "Godric",)"
                R"( "title": "Re: The grain that the western farms owe the alliance this winter"},)"
                R"( {"mid": 2, "type": 1, "inOrOut": 0, "posttime": 1798761600, "fromname": "Godric", "read": true,)"
                R"( "title": "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}])");
    advance(0.5f);
    // Looks over the whole screen, not just the two rows, so any overlap in the window fails the
    // test.
    EXPECT_THAT(overlapFaults(Screen()), IsEmpty());
}

TEST_F(MailWindowTest, AFailedPageLeavesTheFooterToAskAgain) {
    MainMailDialog* dialog = open(MailTabIndex::Outbox);
    receivePage("Mail/getOutboxMail", 30, 10, mails(1, 11));
    dialog->loadMoreList();
    // Eleven of 30 mails are there, so a further page is really asked for.
    EXPECT_EQ(dialog->loadState(), MainMailDialog::LoadState::Loading);
    receive("Mail/getOutboxMail", R"({"ret": 102})");
    // After the refusal the footer is offered again. Left in Loading, it would wait for an answer
    // that has already come.
    EXPECT_EQ(dialog->loadState(), MainMailDialog::LoadState::Shown);
}

TEST_F(MailWindowTest, ADeleteRemovesOnlyWhatTheServerDeletedAndToastsThat) {
    MainMailDialog* dialog = open(MailTabIndex::Inbox);
    receivePage("Mail/getInboxMail", 20, 7, mails(1, 8));
    select(*dialog, {0, 1, 2, 3});
    forget();
    tapOn(dialog, "btn_delete");
    EXPECT_THAT(requests, ElementsAre("Mail/deleteInboxMail"));
    EXPECT_EQ(lastRequest["sysboxMids"].asString(), "1,2,3,4");
    // The button is locked while the delete is on its way, so the same rows cannot be sent twice.
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_delete")->isEnabled());

    // Mail 2 keeps goods to collect: it stays, and the toast says so instead of claiming success.
    forget();
    // The ids to remove are those named as deleted less those in unDeleteIds: 1, 3 and 4 go and
    // mail 2 stays, so eight rows become five.
    receive("Mail/deleteInboxMail",
            R"({"sysboxMids": "1,2,3,4", "inboxMids": "", "unDeleteIds": "2", "totalCount": 17})");
    EXPECT_EQ(dialog->list().getDataCount(), 5);
    EXPECT_EQ(dialog->list().getDataAt(0)->mail.mid, 2);
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_delete")->isEnabled());
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_mail_delete_withattach_nosuccess")));
    // Five rows are few: the next page is asked at once, after the rows that are left.
    EXPECT_THAT(requests, Contains("Mail/getInboxMail"));
    // The start is counted from the rows that are left. Going on from the old eight would pass
    // over the mails that moved up on the server.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 5);
}

TEST_F(MailWindowTest, ARefusedDeleteGivesTheButtonBackAndNoToastOfSuccess) {
    MainMailDialog* dialog = open(MailTabIndex::Report);
    receive("Report/getReport", R"({"totalCount": 1, "lastItemIndex": 0, "reports": [{"id": 4, "title": 9}]})");
    select(*dialog, {0});
    tapOn(dialog, "btn_delete");
    // Cleared after the tap, so the toasts checked below come from the refusal alone.
    forget();
    receive("Report/delReport", R"({"ret": 102})");
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_delete")->isEnabled());
    EXPECT_EQ(dialog->list().getDataCount(), 1);
    // Says what must not appear and leaves room for another toast about the refusal itself.
    EXPECT_THAT(toasts(), Not(Contains(tr("toast_message_report_delete_success"))));
}

TEST_F(MailWindowTest, OnlyFavouritesSelectedStillAsksAndSaysTheyStay) {
    MainMailDialog* dialog = open(MailTabIndex::Inbox);
    receivePage("Mail/getInboxMail", 2, 1, R"([{"mid": 1, "type": 1, "favourite": 1}, {"mid": 2, "type": 2}])");
    // Neither row can be sent: mail 1 is a favourite and mail 2 has a type that goes into neither
    // list. The request still goes out with both lists empty, and its answer brings the toast
    // about favourites.
    select(*dialog, {0, 1});
    forget();
    tapOn(dialog, "btn_delete");
    EXPECT_THAT(requests, ElementsAre("Mail/deleteInboxMail"));
    EXPECT_EQ(lastRequest["sysboxMids"].asString(), "");
    EXPECT_EQ(lastRequest["inboxMids"].asString(), "");
    receive("Mail/deleteInboxMail", R"({"sysboxMids": "", "inboxMids": "", "unDeleteIds": "", "totalCount": 2})");
    EXPECT_EQ(dialog->list().getDataCount(), 2);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_mail_favourtie_cannot_delete")));
}

TEST_F(MailWindowTest, ADeleteThatRemovedNothingStillEndsWithTheToastOfSuccess) {
    // Three answers that take no row away: both inbox lists empty, an empty list of sent mails,
    // and a report named as deleted and as kept at once. The row count stays at 1 each time, yet
    // the toast and the freed button are those of a finished delete.
    const struct {
        MailTabIndex tab;
        std::string_view list, page, action, reply, toast;
    } cases[] = {
        // A mail of a type that no box takes is sent in neither list.
        {MailTabIndex::Inbox, "Mail/getInboxMail",
         R"({"totalCount": 1, "lastItemIndex": 0, "mailList": [{"mid": 2, "type": 2}]})", "Mail/deleteInboxMail",
         R"({"sysboxMids": "", "inboxMids": "", "unDeleteIds": "", "totalCount": 1})",
         "toast_message_mail_delete_success"},
        // The server had no such sent mail any more.
        {MailTabIndex::Outbox, "Mail/getOutboxMail",
         R"({"totalCount": 1, "lastItemIndex": 0, "mailList": [{"mid": 2, "type": 0}]})", "Mail/deleteOutboxMail",
         R"({"mids": "", "totalCount": 1})", "toast_message_mail_delete_success"},
        {MailTabIndex::Report, "Report/getReport",
         R"({"totalCount": 1, "lastItemIndex": 0, "reports": [{"id": 4, "title": 9}]})", "Report/delReport",
         R"({"delIds": "4", "unDeleteIds": "4", "totalCount": 1})", "toast_message_report_delete_success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        MainMailDialog* dialog = open(c.tab);
        receive(c.list, std::string(c.page));
        select(*dialog, {0});
        tapOn(dialog, "btn_delete");
        forget();
        receive(c.action, std::string(c.reply));
        EXPECT_EQ(dialog->list().getDataCount(), 1);
        EXPECT_THAT(toasts(), ElementsAre(tr(c.toast)));
        EXPECT_TRUE(dialog->find<engine::Widget>("btn_delete")->isEnabled());
        // The window is closed and given time to go before the next case opens its own.
        dialog->hideDialog();
        advance(0.6f);
    }
}

TEST_F(MailWindowTest, TheCollectionMergesByTimeAndDeletesByIdAndType) {
    MainMailDialog* dialog = open(MailTabIndex::Collection);
    EXPECT_THAT(requests, Contains("Mail/getFavouriteList"));
    receive("Mail/getFavouriteList", R"({"mailList": [{"mid": 4, "posttime": 100, "favourite": 1}],
                                         "reportList": [{"id": 4, "time": 200, "favourite": 1}]})");
    ASSERT_EQ(dialog->list().getDataCount(), 2);
    // The report has the later time, 200 against 100, so it stands first.
    EXPECT_TRUE(dialog->list().getDataAt(0)->isReport());
    EXPECT_TRUE(dialog->list().getDataAt(0)->inCollection);

    // A mail and a report of one id are two favourites, and both go.
    select(*dialog, {0, 1});
    forget();
    tapOn(dialog, "btn_delete");
    EXPECT_EQ(lastRequest["favourIds"].asString(), "4,4");
    // Ids and types are matched by position, in the order of the rows: the report goes out as type
    // 2 and the mail as type 0. The id 4 alone would not tell them apart.
    EXPECT_EQ(lastRequest["favourTypes"].asString(), "2,0");
    // A type that names no box nor the reports takes no row away.
    receive("Mail/delFavouriteMailInBatch", R"({"favourIds": "4,4", "favourTypes": "4,7"})");
    EXPECT_EQ(dialog->list().getDataCount(), 2);
    // The rows are selected and the delete is tapped again, so the second answer belongs to a
    // request of its own.
    select(*dialog, {0, 1});
    tapOn(dialog, "btn_delete");
    receive("Mail/delFavouriteMailInBatch", R"({"favourIds": "4,4", "favourTypes": "2,0"})");
    EXPECT_EQ(dialog->list().getDataCount(), 0);
}

// The mark is set at the tap, before the server has spoken, so a refusal has to undo it in the
// row's data.
TEST_F(MailWindowTest, ARefusedFavouritePutsTheBoxBack) {
    MainMailDialog* dialog = open(MailTabIndex::Inbox);
    receivePage("Mail/getInboxMail", 1, 0, mails(1, 1));
    advance(0.2f);
    auto* row = dynamic_cast<BaseInfoItem*>(dialog->list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    forget();
    tapOn(row, "checkbox_favorite");
    EXPECT_THAT(requests, ElementsAre("Mail/addFavouriteMail"));
    EXPECT_TRUE(dialog->list().getDataAt(0)->mail.favourite);
    receive("Mail/addFavouriteMail", R"({"ret": 102})");
    EXPECT_FALSE(dialog->list().getDataAt(0)->mail.favourite);
}

TEST_F(MailWindowTest, MarkingReadSendsOnlyTheUnreadAndBadgesCapAt99) {
    writableChat().unreadMailCount = 100;
    writableChat().unreadReportCount = 0;
    MainMailDialog* dialog = open(MailTabIndex::Inbox);
    EXPECT_TRUE(dialog->find<engine::Widget>("imageview_inbox_unread_count_bg")->isShown());
    // The store holds 100 unread mails, one more than the badge can write out. With no unread
    // reports the other badge is hidden instead of showing a zero.
    EXPECT_EQ(dialog->find<engine::Label>("imageview_inbox_unread_count_bg/text_unread_count")->text(), "99+");
    EXPECT_FALSE(dialog->find<engine::Widget>("imageview_report_unread_count_bg")->isShown());

    receivePage("Mail/getInboxMail", 2, 1, R"([{"mid": 1, "type": 1, "read": 1}, {"mid": 2, "type": 1}])");
    tapOn(dialog, "btn_select_all");
    forget();
    tapOn(dialog, "btn_setread");
    EXPECT_THAT(requests, ElementsAre("Mail/readInboxMailInBatch"));
    // Both rows are selected, but mail 1 came as read and is left out of the request.
    EXPECT_EQ(lastRequest["mids"].asString(), "2");
    // No answer has been fed in yet; the row counts as read as soon as the request is sent.
    EXPECT_TRUE(dialog->list().getDataAt(1)->isRead());

    // Select all again clears the selection.
    advance(1);
    tapOn(dialog, "btn_select_all");
    EXPECT_FALSE(dialog->list().getDataAt(0)->selected);
}

/// A row of the mail window, filled by the logic of a mail or a report.
class MailRowTest : public HandlerTest {
protected:
    // The logic gets a reference to the row it fills and is then moved into that row, which owns
    // it from there on. The overload for reports differs just in the logic it makes.
    BaseInfoItem* rowOf(const MemMail& mail) {
        auto* row = addWidget<BaseInfoItem>();
        row->prepareShow(std::make_unique<MailInfoLogic>(*row, mail));
        return row;
    }
    BaseInfoItem* rowOf(const MemReport& report) {
        auto* row = addWidget<BaseInfoItem>();
        row->prepareShow(std::make_unique<ReportInfoLogic>(*row, report));
        return row;
    }
    static engine::Vec2 at(BaseInfoItem& row, std::string_view path) {
        return row.find<engine::Widget>(path)->position();
    }
    /// Whether a label is drawn: the logics hide and show them as the row is filled again.
    static bool drawn(BaseInfoItem& row, std::string_view path) {
        return shown(row, path) && row.find<engine::Widget>(path)->isVisible();
    }
    static engine::Color3 colourOf(BaseInfoItem& row, std::string_view path) {
        return row.find<engine::Label>(path)->color();
    }
};

TEST_F(MailRowTest, AMailStandsByItsDirectionAndWearsTheMarksOfItsType) {
    const struct {
        int type;
        engine::Color3 sender;
        // The trailing underscore keeps the name apart from the C++ keyword. The flag covers both
        // the union and the national war watermark, which type 3 wears together.
        bool union_, system;
    } types[] = {{0, {255, 0, 0}, false, true}, {3, {75, 75, 75}, true, false}, {1, {75, 75, 75}, false, false}};
    // Type 0 has a red sender and all three system marks, type 3 the two union marks, and type 1
    // no mark at all. Sender and date are the same in each case, so the type accounts for the
    // difference.
    for (const auto& c : types) {
        BaseInfoItem* row = rowOf(MemMail{.fromname = "Godric", .posttime = 1798761600, .type = c.type});
        EXPECT_EQ(colourOf(*row, "text_from"), c.sender) << c.type;
        EXPECT_EQ(shown(*row, "imageview_watermark_union"), c.union_) << c.type;
        EXPECT_EQ(shown(*row, "imageview_watermark_nationalwar"), c.union_) << c.type;
        for (const char* mark :
             {"imageview_watermark_system_1", "imageview_watermark_system_2", "imageview_watermark_system_3"})
            EXPECT_EQ(shown(*row, mark), c.system) << c.type << " " << mark;
        EXPECT_EQ(text(*row, "text_create_time"), TimeUtil::formatTimeSecondsToDataTime(1798761600));
        row->removeFromParent();
    }

    // A received mail fills three lines: title, sender and the preview of its content.
    BaseInfoItem* received = rowOf(MemMail{.fromname = "Godric", .type = 1, .inOrOut = 0});
    EXPECT_EQ(at(*received, "text_from"), (engine::Vec2{128, 67}));
    EXPECT_EQ(at(*received, "text_title"), (engine::Vec2{128, 104}));
    EXPECT_EQ(at(*received, "text_description"), (engine::Vec2{135, 29}));
    EXPECT_TRUE(drawn(*received, "text_from"));
    EXPECT_TRUE(drawn(*received, "text_description"));
    EXPECT_FALSE(drawn(*received, "text_dest"));

    // A sent mail has two lines, the title and the receiver. The sender and the preview are
    // hidden, and the title moves from 104 down to 80 to fill the space.
    BaseInfoItem* sent = rowOf(MemMail{.toname = "Isolde", .type = 1, .inOrOut = 1});
    EXPECT_EQ(at(*sent, "text_title"), (engine::Vec2{128, 80}));
    EXPECT_EQ(at(*sent, "text_dest"), (engine::Vec2{128, 38}));
    EXPECT_FALSE(drawn(*sent, "text_from"));
    EXPECT_FALSE(drawn(*sent, "text_description"));
    EXPECT_TRUE(drawn(*sent, "text_dest"));
    EXPECT_EQ(text(*sent, "text_dest"), tr("mail_write_txt_sendto") + "Isolde");
}

TEST_F(MailRowTest, AReportIsLaidOutByItsKindAndNamesItsPlacesByTheirTiles) {
    // Three layouts with two kinds each: both places under a title at 104, one place under a title
    // at 90, or a title alone at 67. The empty positions belong to labels that are not drawn and
    // are not compared.
    const struct {
        int kind;
        engine::Vec2 title;
        bool from, dest;
        engine::Vec2 fromAt, destAt;
    } kinds[] = {{1, {128, 104}, true, true, {135, 67}, {135, 29}},
                 {35, {128, 104}, true, true, {135, 67}, {135, 29}},
                 {12, {128, 90}, false, true, {}, {135, 45}},
                 {21, {128, 90}, false, true, {}, {135, 45}},
                 {25, {128, 67}, false, false, {}, {}},
                 {100, {128, 67}, false, false, {}, {}}};
    for (const auto& c : kinds) {
        // The first place is 7005, column 5 and row 7, and has a name. The second is 250120,
        // column 120 and row 250, and its empty name gives way to the general word for a city.
        BaseInfoItem* row = rowOf(MemReport{.origincid = 7'005,
                                            .origincity = "Ashford",
                                            .happencid = 250'120,
                                            .happencity = "",
                                            .title = c.kind,
                                            .time = 1798761600});
        EXPECT_EQ(at(*row, "text_title"), c.title) << c.kind;
        EXPECT_EQ(drawn(*row, "text_from"), c.from) << c.kind;
        EXPECT_EQ(drawn(*row, "text_dest"), c.dest) << c.kind;
        EXPECT_FALSE(drawn(*row, "text_description")) << c.kind;
        if (c.from) EXPECT_EQ(at(*row, "text_from"), c.fromAt) << c.kind;
        if (c.dest) EXPECT_EQ(at(*row, "text_dest"), c.destAt) << c.kind;
        // Both texts are filled for every kind, even where the layout hides the label, so they are
        // compared without regard to the flags.
        EXPECT_EQ(text(*row, "text_dest"), tr("common_text_city") + " (120, 250)") << c.kind;
        EXPECT_EQ(text(*row, "text_from"), "Ashford (5, 7)") << c.kind;
        EXPECT_EQ(colourOf(*row, "text_dest"), (engine::Color3{75, 75, 75}));
        // Of the kinds listed, 100 alone wears this mark, although it shares its layout with 25.
        EXPECT_EQ(shown(*row, "imageview_watermark_nationalwar"), c.kind == 100) << c.kind;
        EXPECT_EQ(text(*row, "text_create_time"), TimeUtil::formatTimeSecondsToDataTime(1798761600));
        row->removeFromParent();
    }
}

}  // namespace
