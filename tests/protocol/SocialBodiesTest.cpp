// The irregular bodies of alliances, chat, mail and ranks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Chat.h"
#include "protocol/CrossBattle.h"
#include "protocol/Mail.h"
#include "protocol/MessageText.h"
#include "protocol/Rank.h"
#include "protocol/Union.h"

using namespace VTProtocol;
using namespace messageText;
using testing::ElementsAre;
using testing::Field;

// Every expected string holds the body alone, since bodyOf removes "type" and "action". The keys
// stand in alphabetical order because Json::Value keeps its members sorted by name, so a new field
// belongs at its sorted place in the text and not where the request declares it.
TEST(SocialRequests, AreWrittenAsTheServerReadsThem) {
    // Fills every field whatever the type, so a key absent from an expected body was left out for
    // that share type and not for being empty. The id 8 goes out as "shareId" for a battle, as
    // "redGid" for a red packet and not at all for a union request. The invite text is escaped,
    // while the target name keeps its raw angle brackets.
    const auto share = [](ChatShareType type) {
        return Chat::ShareEthRequest{.shareType = type,
                                     .shareId = 8,
                                     .inviteContent = "a<b & c's",
                                     .channel = ChatChannelType::Private,
                                     .targetName = "<Ann>",
                                     .helpType = ReinforcementNeed::Troops,
                                     .soldierNeed = "0",
                                     .resNeed = "1,2,30",
                                     .cityId = 5,
                                     .cityName = "Ost"};
    };
    const struct {
        OutgoingMessage request;
        // Lists of records take two shapes here: tactics stay an array of objects, but favourites
        // split into two parallel strings, so {4, 2} and {5, 0} become ids "4,5" and types "2,0".
        const char* body;
    } cases[] = {
        {share(ChatShareType::Battle),
         R"({"channel":2,"inviteContent":"a&lt;b &amp; c&apos;s","shareId":8,"shareType":7,"targetName":"<Ann>"})"},
        {share(ChatShareType::RedPacket),
         R"({"channel":2,"inviteContent":"a&lt;b &amp; c&apos;s","redGid":8,"shareType":10,"targetName":"<Ann>"})"},
        {share(ChatShareType::UnionRequest),
         R"({"cityId":5,"cityName":"Ost","helpType":1,"resNeed":"1,2,30","shareType":6,"soldierNeed":"0"})"},
        {CrossBattle::CrossServerShareEthRequest{.shareType = ChatShareType::Position, .inviteContent = "a<b&c"},
         R"({"channel":0,"inviteContent":"a&lt;b&amp;c","shareId":0,"shareType":4,"targetName":""})"},
        {CrossBattle::SetAttackTacticsRequest{.tacTics = {{.action = 1, .target = 2, .stype = 3}}},
         R"({"tacTics":[{"action":1,"stype":3,"target":2}]})"},
        {Mail::DelFavouriteMailInBatchRequest{.favourites = {{4, 2}, {5, 0}}},
         R"({"favourIds":"4,5","favourTypes":"2,0"})"},
        {Union::AllowTroopsRequest{.allowTroops = true}, R"({"allowTroops":1})"},
    };
    for (const auto& c : cases) EXPECT_EQ(bodyOf(c.request), c.body) << c.request.getAction();
}

// Each value is spliced in as raw JSON, so the cases differ in type as well as in number: 1.0 is a
// real, true a boolean and "1" a string, and all three must read as false.
TEST(UnionReplies, OnlyTheIntegerOneAllowsTroops) {
    for (const std::string value : {"1", "0", "2", "1.0", "true", R"("1")", "null"}) {
        // replyWith throws when no reply is built, so even null has to give a reply, with the flag
        // off.
        const auto reply = replyWith<Union::AllowTroopsResponse>(R"({"allowTroops":)" + value + "}");
        EXPECT_EQ(reply.allowTroops, value == "1") << value;
    }
}

// The item says 1 and the reply says 2, and the reply's value wins. The friend ids 12, 7, 12 come
// out as 7, 12: sorted, with the duplicate gone.
TEST(UnionReplies, RelationsTakeTheirTypeFromTheReplyAndFriendsAreASet) {
    EXPECT_THAT(replyWith<Union::GetUnionRelationRespons>(R"({"relationType":2,"relationList":[{"relationType":1}]})")
                    .relationList,
                ElementsAre(Field(&MemUnionRelationItem::relationType, 2)));

    using Friends = Union::GetMyUnionFriendRelationRespons;
    EXPECT_THAT(replyWith<Friends>(R"({"friendList":[12,7,12]})").friendList, ElementsAre(7, 12));
    // An object where the array belongs gives an empty set, not a failed reply.
    EXPECT_THAT(replyWith<Friends>(R"({"friendList":{"id":7}})").friendList, ElementsAre());
}

TEST(UnionReplies, ASharedBodyIsReadBesideTheReplysOwnFields) {
    const auto gifts = replyWith<Union::GetUnionGiftListRespons>(
        R"({"lastItemIndex":9,"currentLevel":3,"currentLeftExp":40,"giftList":[{},{}]})");
    EXPECT_EQ(gifts.lastItemIndex, 9);
    EXPECT_EQ(gifts.currentLevel, 3);
    EXPECT_EQ(gifts.currentLeftExp, 40);
    // Empty objects still count as gifts.
    EXPECT_EQ(gifts.giftList.size(), 2u);

    EXPECT_EQ(replyWith<Union::RejectApplyRespons>(R"({"pageCount":4,"applyList":[{}]})").pageCount, 4);
}

// An empty userName and a missing one would both read as an empty string, hence the separate flag.
TEST(ChatReplies, ACrossServerReplyTellsAMissingNameFromAnEmptyOne) {
    EXPECT_TRUE(replyWith<Chat::CrossServerChatResponse>("{}").lacksUserName);

    const auto post = replyWith<Chat::CrossServerChatResponse>(R"({"userName":"","chatMessage":"hail"})");
    EXPECT_FALSE(post.lacksUserName);
    EXPECT_EQ(post.item.chatMessage, "hail");
}

TEST(MailReplies, RemovedFavouritesMustPairUpAndKeepAMailAndAReportOfOneId) {
    using Removed = Mail::DelFavouriteMailInBatchResponse;
    // Ids and types are joined by position. Id 4 comes twice, with types 2 and 1, and both stay
    // because the key is the pair.
    EXPECT_EQ(replyWith<Removed>(R"({"favourIds":"4,5,4","favourTypes":"2,0,1"})").favourites,
              (Mail::FavouriteKeys{{4, 2}, {5, 0}, {4, 1}}));
    // Two ids with one type drop the whole message. This case goes through receive because
    // replyWith would throw on the null result.
    EXPECT_EQ(receive(R"({"type":"Mail","action":"delFavouriteMailInBatch","favourIds":"4,5","favourTypes":"2"})"),
              nullptr);
}

TEST(RankReplies, TheRankTypeChoosesTheList) {
    // Writes one letter for each entry of a list and a full stop to end the reply. With one entry
    // in rankList, "A." means that it landed in the union list and in no other.
    const auto filled = [](const Rank::RankPage& page) {
        return std::string(page.unionList.size(), 'A') + std::string(page.userList.size(), 'P') +
               std::string(page.heroList.size(), 'H') + std::string(page.cityList.size(), 'C') + '.';
    };
    // Alliances, players, heroes or cities; for a page, a search and the player's own place.
    const std::pair<std::string, const char*> cases[] = {
        {"union", "A.A.A."}, {"RankPvpKillUnion", "A.H.."}, {"unionPowers", "A.H.."},
        {"user", "P.P.P."},  {"RankSoldier", "P.H.."},      {"RankPvpKill", "P.H.."},
        {"hero", "H.H.H."},  {"heroWisdom", "H.H.."},       {"city", "C.C.C."},
    };
    // The same body goes to three reply classes and the results are joined. "A.H.." thus reads:
    // the page fills the union list, the search fills the hero list, and the player's own place
    // fills none. Only the four plain names, such as "user", give the same list in all three.
    for (const auto& [rankType, lists] : cases) {
        const std::string body = R"({"rankList":[{}],"rankType":")" + rankType + R"("})";
        EXPECT_EQ(filled(replyWith<Rank::GetRankPageRespons>(body)) + filled(replyWith<Rank::SearchRankRespons>(body)) +
                      filled(replyWith<Rank::GetMyRankRespons>(body)),
                  lists)
            << rankType;
    }
}
