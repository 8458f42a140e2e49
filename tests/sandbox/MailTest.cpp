/*
 * Sends the sandbox's mail and report requests from a developed start and checks the replies,
 * looking into the realm where a reply can't show what the other side received. The indexes of a
 * page are inclusive, so 0 to 9 asks for ten mails, and lists come newest first. Deletion is
 * tested around its guards: goods still attached to a mail, and the favourite mark on a mail or a
 * report. The report tests then cover the rendered text and the filter, partly on a battle record
 * built by hand.
 */
#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Scouting.h"

namespace sandbox {
namespace {

/// A developed player with his first mails and his first battle's report.
class SandboxMail : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }

    // Keeps the order of the page, so front() is its newest mail and back() its oldest.
    static std::vector<int> mids(const Json::Value& page) {
        std::vector<int> ids;
        for (const Json::Value& mail : page["mailList"]) ids.push_back(mail["mid"].asInt());
        return ids;
    }
};

TEST_F(SandboxMail, TheInboxPagesNewestFirstAndCountsTheUnread) {
    const Json::Value first = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 9}});
    const int total = first["totalCount"].asInt();
    ASSERT_GT(total, 10);
    EXPECT_EQ(first["mailList"].size(), 10u);
    EXPECT_EQ(first["lastItemIndex"], 9);
    const Json::Value rest = get("Mail.getInboxMail", {{"startIndex", 10}, {"endIndex", 19}});
    // The second page is cut at the last mail. This holds for 11 to 20 mails in the start's inbox;
    // with more, the index would be 19.
    EXPECT_EQ(rest["lastItemIndex"], total - 1);
    EXPECT_GT(mids(first).front(), mids(rest).back());

    const Json::Value unread = get("Mail.getUnreadCount");
    EXPECT_GT(unread["unReadMailCount"].asInt(), 0);
    EXPECT_EQ(unread["unReadReportCount"], 1);
}

TEST_F(SandboxMail, ABotAnswersAMailWrittenToIt) {
    // Only the count matters here, so the smallest page, a single mail, is enough.
    const int before = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 0}})["totalCount"].asInt();
    get("Mail.sendPersonMail", {{"toname", "Godric"}, {"title", "Grain"}, {"content", "Sell me grain?"}});
    const Json::Value inbox = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 0}});
    EXPECT_EQ(inbox["totalCount"], before + 1);
    // Index 0 is the newest mail, so the answer has to be there as soon as the sending request has
    // returned; the clock is not moved in between.
    EXPECT_EQ(inbox["mailList"][0]["fromname"], "Godric");
    EXPECT_EQ(inbox["mailList"][0]["title"], "Re: Grain");
}

TEST_F(SandboxMail, ANeighboursLetterIsABotsWhoseCardItNamesAndWhomAReplyReaches) {
    const Json::Value inbox = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 99}});
    Json::Value letter;
    for (const Json::Value& mail : inbox["mailList"]) {
        // Later matches overwrite earlier ones, so on a list with the newest first this ends with
        // the oldest such letter.
        if (mail["type"] == 1 && mail["fromUid"].asInt() > 0) letter = mail;
    }
    ASSERT_FALSE(letter.isNull()) << "a developed start has a neighbour's letters";
    const std::string sender = letter["fromname"].asString();
    server->withRealm([&](Realm& realm) {
        const Player* writer = realm.find(letter["fromUid"].asInt());
        // An ASSERT inside a lambda leaves only the lambda, so the test itself would go on after a
        // failure here.
        ASSERT_NE(writer, nullptr);
        EXPECT_EQ(writer->user.name, sender) << "the card opens the lord who wrote";
        EXPECT_TRUE(writer->bot.isBot);
        EXPECT_THAT(letter["title"].asString(), testing::HasSubstr(writer->city.name));
    });

    get("Mail.sendPersonMail",
        {{"toname", sender}, {"title", "Reply:" + letter["title"].asString()}, {"content", "Grain, then."}});
    server->withRealm([&](Realm& realm) {
        const Player* writer = realm.findByName(sender);
        ASSERT_NE(writer, nullptr);
        // The stored inbox is read from its other end: new mail is at the back, whereas the pages
        // show it first.
        const auto& received = writer->parts.chat.inbox;
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back().content, "Grain, then.");
        EXPECT_EQ(received.back().fromname, "Edmund");
    });
}

TEST_F(SandboxMail, MailWithGoodsAndFavouritesAreNotDeleted) {
    const Json::Value page = get("Mail.getInboxMail", {{"startIndex", 0}, {"endIndex", 99}});
    int withGoods = 0;
    int plain = 0;
    // The conditional picks which variable is assigned, so each ends with the last mail of its
    // kind on the page. A 0 left in withGoods means that no mail carried goods.
    for (const Json::Value& mail : page["mailList"]) {
        (mail["goodsList"].empty() ? plain : withGoods) = mail["mid"].asInt();
    }
    ASSERT_NE(withGoods, 0);
    const int favoured = mids(page).at(1);
    get("Mail.addFavouriteMail", {{"mid", favoured}, {"inOrOut", 0}});
    // Three mails are asked for, and only the plain one may go. The one with goods is named as not
    // deleted and the favourite stays too, which is why the total falls by just 1.
    const Json::Value reply =
        get("Mail.deleteInboxMail", {{"inboxMids", std::to_string(withGoods)},
                                     {"sysboxMids", std::to_string(plain) + "," + std::to_string(favoured)}});
    EXPECT_EQ(reply["unDeleteIds"], std::to_string(withGoods));
    EXPECT_EQ(reply["totalCount"], page["totalCount"].asInt() - 1);

    const Json::Value favourites = get("Mail.getFavouriteList");
    ASSERT_EQ(favourites["mailList"].size(), 1u);
    EXPECT_EQ(favourites["mailList"][0]["mid"], favoured);
}

TEST_F(SandboxMail, ReportsComeFromBattlesAndKeepTheirFlags) {
    const Json::Value reports =
        get("Report.getReport", {{"startIndex", 0}, {"endIndex", 10}, {"reportType", 0}, {"subType", 0}});
    ASSERT_EQ(reports["reports"].size(), 1u);
    const int id = reports["reports"][0]["id"].asInt();
    get("Report.readReportInBatch", {{"reportIds", std::to_string(id)}});
    get("Report.addFavouriteReport", {{"reportId", id}});
    // The start has one unread report, so reading it in the batch request brings the count to 0.
    EXPECT_EQ(get("Mail.getUnreadCount")["unReadReportCount"], 0);
    // The same deletion is tried twice: refused while the report is a favourite, granted once the
    // mark is gone.
    EXPECT_EQ(get("Report.delReport", {{"delIds", std::to_string(id)}})["delIds"], "");

    // Only what was among the favourites comes back as removed.
    const Json::Value removed =
        get("Mail.delFavouriteMailInBatch", {{"favourIds", std::to_string(id) + ",1"}, {"favourTypes", "2,0"}});
    EXPECT_EQ(removed["favourIds"], std::to_string(id));
    EXPECT_EQ(get("Report.delReport", {{"delIds", std::to_string(id)}})["delIds"], std::to_string(id));
    EXPECT_EQ(
        get("Report.getReport", {{"startIndex", 0}, {"endIndex", 10}, {"reportType", 0}, {"subType", 0}})["totalCount"],
        0);
}

TEST_F(SandboxMail, ReportsCountSoldiersAndScoutsWithSeparators) {
    const Json::Value report =
        get("Report.getReport", {{"startIndex", 0}, {"endIndex", 10}, {"reportType", 0}, {"subType", 0}})["reports"][0];
    const std::string battle = get("Report.getReportHtmlContent",
                                   {{"reportId", report["id"]}, {"reportType", 0}, {"viewPlace", 0}})["htmlContent"]
                                   .asString();
    EXPECT_THAT(battle, testing::HasSubstr("Soldiers: 3,472, lost: 548"));
    EXPECT_THAT(battle, testing::HasSubstr("Soldiers: 2,108, lost: 2,108"));

    constexpr int kScout = 3;
    // Half of the 1,500 scouts are left, so 750 have fallen. The start's one report is a battle,
    // so a scouting has to be put together here.
    const parts::battle::Fought drivenOff{
        .result = 1,
        .attack = {.soldiers = {{kScout, 1500}}, .left = {{kScout, 750}}},
        .resist = {.uid = 7, .user = "Wynn", .city = "Fenwick", .soldiers = {{kScout, 2000}}},
        .kind = kScoutReport};
    const std::string scouting = scoutingHtml(drivenOff, true);
    EXPECT_THAT(scouting, testing::HasSubstr("The city's scouts: 2,000"));
    EXPECT_THAT(scouting, testing::HasSubstr("Scouts sent: 1,500, fallen: 750"));
}

TEST_F(SandboxMail, TheFilterOfTheReportsListsOnlyWhatItsCatalogueAndTabName) {
    // The developed start's one report tells of the player's invasion: a battle, of the attacks' tab.
    const auto count = [this](int catalogue, int subType) {
        return get("Report.getReport",
                   {{"startIndex", 0}, {"endIndex", 10}, {"reportType", catalogue}, {"subType", subType}})["reports"]
            .size();
    };
    // A 0 doesn't narrow the list, as the first two rows show; within catalogue 1 only tab 2 holds
    // the invasion.
    const struct {
        int catalogue, subType;
        std::size_t shown;
    } kCases[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 0}, {1, 2, 1}, {1, 3, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    for (const auto& each : kCases) {
        // The message names the row, since the rows share this one line.
        EXPECT_EQ(count(each.catalogue, each.subType), each.shown) << each.catalogue << " " << each.subType;
    }
}

}  // namespace
}  // namespace sandbox
