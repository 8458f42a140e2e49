/*
 * Covers replies that change little on the client: most show a confirmation text, some ask the
 * server again for what has changed, and others only fire an event. A table pairs each confirming
 * reply with its text and its requests, and one loop runs them all. The remaining tests check
 * replies and a push that stay without notices, and a translation that comes over HTTP and is
 * dispatched directly.
 */
#include <string>
#include <vector>

#include "app/GameController.h"
#include "app/events/Chat.h"
#include "app/events/World.h"
#include "net/NetMessageController.h"
#include "protocol/Http.h"
#include "protocol/ReplyClass.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using ConfirmationsTest = HandlerTest;

/// The replies that only confirm what the player did, and ask again for what it changed.
TEST_F(ConfirmationsTest, EachConfirmationShowsItsTextAndAsksForWhatItChanged) {
    // These lists are shared by the rows below. They hold std::string because they are compared
    // directly with the recorded requests.
    const std::vector<std::string> none;
    const std::vector<std::string> sync{std::string(kSyncResources)};
    const std::vector<std::string> unreadMails{"Mail/getUnreadCount"};
    // Cross-server reports have a counter of their own, whereas reading ordinary reports in a
    // batch refreshes the same counter as the mails.
    const std::vector<std::string> unreadCrossReports{"CrossBattle/getUnreadCount"};
    // Each row gives the reply, the key of its text and the requests that must follow, in the
    // order they are sent. For example, City/changeTax shows one toast and then asks for the
    // resources. A new confirmation needs only a new row.
    const struct {
        const char* pair;
        const char* textKey;
        std::vector<std::string> requests;
    } cases[] = {
        {"Hotel/resetRecruitHero", "toast_message_hero_reset_recruit_success", none},
        {"Hero/upgradeTalentBook", "recruithall_hero_book_upgrade_success", none},
        {"Hero/putOnTalentBook", "recruithall_hero_book_equip_success", none},
        {"Hero/takeOffTalentBook", "recruithall_hero_book_takeoff_success", none},
        {"Union/createUnion", "toast_message_create_union_success", none},
        {"Union/applyJoin", "union_apply_txt_success", none},
        {"Union/kickMember", "union_member_kick_member_success", none},
        {"Union/inviteUser", "union_invite_txt_success", none},
        {"Union/setUnionProvicy", "union_member_change_position_success", none},
        {"Union/demissionUnion", "union_info_denission_success", none},
        {"Union/changeLeader", "toast_message_change_leader_success", none},
        {"Union/kickUnionTroop", "toast_message_kickback_union_troop_success", none},
        {"Union/reserveUnionShopGoods", "union_ui_shop_book_success", none},
        {"Union/stockUnionShopGoods", "union_ui_shop_stock_success", none},
        {"Union/buyUnionShopGoods", "union_ui_shop_buy_success", none},
        {"Mail/sendPersonMail", "toast_message_mail_send_person_success", none},
        {"Mail/sendUnionMail", "toast_message_mail_send_union_success", none},
        {"Mail/addFavouriteMail", "toast_message_mail_fav_success", none},
        {"Mail/delFavouriteMail", "toast_message_mail_unfav_success", none},
        {"Mail/delFavouriteMailInBatch", "toast_message_mail_unfav_success", none},
        {"Mail/complainSomeOne", "report_ui_toast_success", none},
        {"Mail/readInboxMailInBatch", "toast_message_mail_setread_success", unreadMails},
        {"Report/readReportInBatch", "toast_message_report_setread_success", unreadMails},
        {"CrossBattle/readReportInBatch", "toast_message_report_setread_success", unreadCrossReports},
        {"CrossBattle/delReport", "toast_message_report_delete_success", unreadCrossReports},
        {"World/governOthers", "toast_command_govern_success", none},
        {"City/changeTax", "government_txt_change_tax_rate_success", sync},
        {"Army/dissolveSoldier", "toast_message_dissolve_soldier_success", sync},
        {"Wall/dissolveDefence", "toast_message_dissolve_defence_success", sync},
        {"Ground/cureWoundedSoldierByGold",
         "toast_message_sure_soldier_success",
         {std::string(kSyncResources), std::string(kGetBuildingState), "City/getCitySoldierInfo"}},
        {"Ground/callbackEscapeSoldierByGold",
         "toast_message_callback_soldier_success",
         {std::string(kSyncResources), std::string(kGetBuildingState)}},
    };
    for (const auto& reply : cases) {
        // Clears what the previous row recorded. Without it the second row would already see two
        // toasts, and every row after the first that makes requests would carry over into the
        // next.
        forget();
        // The replies come without a body, so text and requests must not depend on any field of
        // the answer.
        receive(reply.pair);
        EXPECT_THAT(toasts(), ElementsAre(tr(reply.textKey))) << reply.pair;
        // The comparison is exact, so a row with none also proves that its reply asks for nothing.
        // The reply's name is printed because all rows share this line.
        EXPECT_EQ(requests, reply.requests) << reply.pair;
    }
}

// Three replies and one push each fire exactly their own event, in the order received. The check
// on notices and requests covers all four together, as nothing is cleared in between.
TEST_F(ConfirmationsTest, SomeMessagesOnlyTellTheScreens) {
    constexpr int kMonstersRefreshed = 1012;
    record<FavoriteAdded, FavoriteDeleted, FavoriteRenamed, MonstersRefreshed>();
    receive("World/addFavourites");
    receive("World/deleteFavourites");
    receive("World/setFavouritesName");
    // The refresh arrives as a numbered push, not as the answer to a request, and so takes the
    // other way in.
    receivePush(kMonstersRefreshed);
    EXPECT_THAT(events, (Are<FavoriteAdded, FavoriteDeleted, FavoriteRenamed, MonstersRefreshed>()));
    EXPECT_EQ(notices(), 0);
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(ConfirmationsTest, ATranslationReachesTheScreensWithItsIdAndText) {
    std::vector<std::string> heard;
    listener.listen<TranslationChanged>([&](const ChatTranslateItem& item) {
        // Code, id and text are joined into one string, so a single comparison covers all three
        // and also the number of events.
        heard.push_back(fmt::format("{} {} {}", item.retCode, item.id, item.text));
    });
    // The web client builds the reply from the translator's answer, as the socket's factory builds the others.
    const AppMessagePtr reply = VTProtocol::replyClassOf<VTProtocol::Http::GetTranslateRespons>().build(
        json::parse(R"({"retCode": 0, "id": "p7", "text": "Good luck"})").value());
    // The build result is dereferenced on the next line, so a failed build has to end the test
    // here.
    ASSERT_NE(reply, nullptr);
    GameController::getInstance().messages().dispatch(*reply);
    EXPECT_THAT(heard, ElementsAre("0 p7 Good luck"));
    EXPECT_EQ(notices(), 0);
}

}  // namespace
