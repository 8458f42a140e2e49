/*
 * Pins down the JSON text that requests are written as and the values that typed replies take from
 * a JSON body, above all where a key is missing, misshapen or holds a list packed into text.
 * Requests pass through OutgoingMessage and bodyOf, and the text must match exactly. Replies are
 * made from body text by replyWith, or from a parsed value by buildReply, whose result is then
 * reached through as. The tactics test joins both directions by sending back what a reply brought.
 * The tests share no fixture, so their order does not matter.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Armor.h"
#include "protocol/Army.h"
#include "protocol/Battle.h"
#include "protocol/Boss.h"
#include "protocol/Buffer.h"
#include "protocol/City.h"
#include "protocol/CrossBattle.h"
#include "protocol/Event.h"
#include "protocol/Goods.h"
#include "protocol/GroupChat.h"
#include "protocol/Hero.h"
#include "protocol/Hotel.h"
#include "protocol/Http.h"
#include "protocol/Mail.h"
#include "protocol/Market.h"
#include "protocol/MessageText.h"
#include "protocol/NationalWar.h"
#include "protocol/Notify.h"
#include "protocol/Office.h"
#include "protocol/Rank.h"
#include "protocol/ReplyClass.h"
#include "protocol/Report.h"
#include "protocol/School.h"
#include "protocol/Shop.h"
#include "protocol/Target.h"
#include "protocol/Task.h"
#include "protocol/Test.h"
#include "protocol/Trick.h"
#include "protocol/Union.h"
#include "protocol/User.h"
#include "protocol/World.h"

using namespace VTProtocol;
using namespace messageText;
using testing::ElementsAre;
using testing::Field;

// StartTroopRequest shows two ways to write a map. takeSoldiers leads with its number of pairs, so
// two kinds give 2,401,120,402,30. takeResouces goes by position from 0 to 4: key 1 puts 500 in
// the second place, key 4 puts -5 in the last, places without a key are 0, and key 9 has no place
// and is dropped.
TEST(RequestBodies, AreWrittenAsTheServerReadsThem) {
    const struct {
        // One table can mix request classes because OutgoingMessage takes them all.
        OutgoingMessage request;
        // The whole text is compared, so the keys must stand in alphabetical order and a float
        // keeps its decimal point, as in 3.0. Numbers that were not set still appear as 0.
        const char* body;
    } cases[] = {
        {School::StartTroopRequest{.task = StartTroopOrder::Plunder,
                                   .takeSoldiers = {{401, 120}, {402, 30}},
                                   .takeResouces = {{1, 500}, {4, -5}, {9, 1}}},
         R"({"cityId":0,"hid":0,"secondAdd":0,"takeResouces":"0,500,0,0,-5","takeSoldiers":"2,401,120,402,30",)"
         R"("targetCid":0,"task":3})"},
        {School::SetAttackTacticsRequest{.cityId = 5}, R"({"cityId":5,"patrolAction":0})"},
        {World::SetFavouritesLabelsRequest{.labels = {{4, "mine"}, {9, "foe"}}},
         R"({"commentsStr":"mine,foe","favourIds":"4,9"})"},
        {World::GetMapRawBlockDataRequest{.blockData = {812}}, R"({"blockData":[812]})"},
        {World::GetMapRawBlockDataRequest{}, "{}"},
        {World::GetMapGridCityInfoRequest{}, R"({"cids":""})"},
        {Market::SellToUserRequest{.gold = 3, .hour = 0.25f},
         R"({"cityId":0,"gold":3.0,"hour":0.25,"resCount":0,"resType":0,"unionSel":0})"},
    };
    for (const auto& c : cases) EXPECT_EQ(bodyOf(c.request), c.body) << c.request.getAction();
}

// Lists go as text, or as arrays that an empty list leaves out; counted maps lead with their count.
TEST(RequestBodies, ListsAndMapsTakeTheFormOfTheirKey) {
    // An empty counted map is still written, as the count 0 alone. GetShopInfoByGidsRequest puts
    // its ids in ascending order: 12, 5, 9 leave as 5,9,12. In tacTics an entry with nothing set
    // is written with three zeros, so it keeps its place in the array.
    const struct {
        OutgoingMessage request;
        const char* body;
    } cases[] = {
        {City::GatherAllFieldsStartRequest{}, R"({"wids":""})"},
        {City::GatherAllFieldsEndRequest{.wids = {4, 8, 15}}, R"({"wids":"4,8,15"})"},
        {Battle::SetSoldierTacticsRequest{.battleId = 88, .stype = 4, .round = 2, .soldierAction = 1, .target = 6},
         R"({"battleId":88,"round":2,"soldierAction":1,"stype":4,"target":6})"},
        {Battle::EndCurrentRoundCommandRequest{}, R"({"actions":"","battleId":0,"round":0,"stypes":"","targets":""})"},
        {Battle::EndCurrentRoundCommandRequest{.stypes = {4, 6}, .actions = {1, 2}, .targets = {0, 5}},
         R"({"actions":"1,2","battleId":0,"round":0,"stypes":"4,6","targets":"0,5"})"},
        {Report::DelReportRequest{.delIds = {3, 9, 12}}, R"({"delIds":"3,9,12"})"},
        {Report::DelReportRequest{}, R"({"delIds":""})"},
        {Report::GetReportDetailRequest{.reportId = 17, .battleId = 905}, R"({"battleId":905,"reportId":17})"},
        {Armor::StartTrainHorseQueueRequest{.cityId = 1203, .aids = {7, 9, 12}}, R"({"aids":"7,9,12","cityId":1203})"},
        {Goods::GetGoodsByGidsRequest{.gids = {3, 5, 9}}, R"({"gids":"3,5,9"})"},
        {Union::DeleteAllExpireGiftRequest{}, R"({"giftIds":""})"},
        {Union::OpenAllUnionGiftRequest{.giftIds = {31, 32}}, R"({"giftIds":"31,32"})"},
        {Mail::DeleteInboxMailRequest{.sysboxMids = {7, 9}, .inboxMids = {12}},
         R"({"inboxMids":"12","sysboxMids":"7,9"})"},
        {Mail::DeleteInboxMailRequest{}, R"({"inboxMids":"","sysboxMids":""})"},
        {Mail::DelFavouriteMailRequest{.favourType = 2, .favourId = 5531}, R"({"favourId":5531,"favourType":2})"},
        {Mail::ReadInboxMailInBatchRequest{.mids = {3, 8}}, R"({"mids":"3,8"})"},
        {Event::GetSharePacketRankRequest{.shareOrReceive = RankType::Receive, .startRank = 31, .endRank = 60},
         R"({"endRank":60,"shareOrReceive":1,"startRank":31})"},
        {Event::GameNewsRequest{.newsType = NewsType::Own, .startIndex = 20, .endIndex = 29},
         R"({"endIndex":29,"newsType":1,"startIndex":20})"},
        {Event::GetApkUpgradeRewardRequest{.version = 5661, .deviceType = "android", .packageChannel = "store"},
         R"({"deviceType":"android","packageChannel":"store","version":5661})"},
        {Event::SignTodayRequest{}, R"({"diff":0})"},
        {Shop::GetShopInfoByGidsRequest{.gids = {12, 5, 9}}, R"({"gids":"5,9,12"})"},
        {Shop::GetShopInfoByGidsRequest{}, R"({"gids":""})"},
        {Shop::BuyGoodsAndUseRequest{.id = 301, .count = 2, .buyType = 1, .cityId = 7},
         R"({"buyType":1,"cityId":7,"count":2,"hid":0,"id":301})"},
        {CrossBattle::GetMapRawBlockDataRequest{.blockData = {203, 204}}, R"({"blockData":[203,204]})"},
        {CrossBattle::GetMapRawBlockDataRequest{}, "{}"},
        {CrossBattle::GetMapStrongpointInfoRequest{.cids = {15030, 16031}}, R"({"cids":"15030,16031"})"},
        {CrossBattle::GetMapStrongpointInfoRequest{}, R"({"cids":""})"},
        {CrossBattle::StayNewTroopRequest{.takeSoldiers = {{4, 100}}},
         R"({"cityId":0,"hid":0,"takeSoldiers":"1,4,100"})"},
        {CrossBattle::StayNewTroopRequest{}, R"({"cityId":0,"hid":0,"takeSoldiers":"0"})"},
        {CrossBattle::InvadeStroingPointRequest{
             .troopId = 7, .targetCid = 25025, .targetTroopId = 3, .targetPosition = 2},
         R"({"targetCid":25025,"targetPosition":2,"targetTroopId":3,"troopId":7})"},
        {CrossBattle::ReadReportInBatchRequest{.reportIds = {11, 12, 19}}, R"({"reportIds":"11,12,19"})"},
        {CrossBattle::ReadReportInBatchRequest{}, R"({"reportIds":""})"},
        {CrossBattle::SetAttackTacticsRequest{.tacTics = {{.action = 1, .target = 2, .stype = 3}, {}}},
         R"({"tacTics":[{"action":1,"stype":3,"target":2},{"action":0,"stype":0,"target":0}]})"},
        {CrossBattle::SetAttackTacticsRequest{}, "{}"},
        {NationalWar::StartConveneDispatchRequest{.cityId = 12030, .reqSoldiers = {{5, 500}, {6, 200}}},
         R"({"cityId":12030,"reqSoldiers":"2,5,500,6,200"})"},
        {NationalWar::SendInReinforceRequest{}, R"({"reqSoldiers":"0"})"},
        {NationalWar::AppointOfficeRequest{.officepos = 3, .targetUid = 10021}, R"({"officepos":3,"targetUid":10021})"},
        {NationalWar::SendGiftsRequest{.minNobility = 2, .maxNobility = 5, .gold = 100, .content = "thanks"},
         R"({"content":"thanks","gold":100,"maxNobility":5,"minNobility":2})"},
        {Rank::GetMyRankRequest{.rankType = "user", .name = "Ann"}, R"({"name":"Ann","rankType":"user"})"},
    };
    for (const auto& c : cases) {
        // The type is printed beside the action because class names repeat between namespaces:
        // SetAttackTacticsRequest, for one, is found in both School and CrossBattle.
        EXPECT_EQ(bodyOf(c.request), c.body) << c.request.getType() << "." << c.request.getAction();
    }
}

// Each body is read from a reply, turned into a record and written out as a request, and must come
// back as the same text. A field lost, added or renumbered on either way breaks the match.
TEST(RequestBodies, TacticsGoBackWithTheNumbersTheyCameWith) {
    // This text is both the reply body and the expected request body, so it has to be written as a
    // request would be: keys in alphabetical order and no spaces.
    const std::string resist =
        R"({"cityId":7,"defences":[{"action":1,"stype":15,"target":2}],)"
        R"("deinvades":[{"action":1,"action2":2,"join":1,"stype":4,"target":5,"target2":6}],)"
        R"("depatrolAction":2,"depatrolJoin":1,"deplunders":[{"action":3,"join":1,"stype":2,"target":4}]})";
    // The reply hands the tactics over as JSON in data, and json::read makes the record that the
    // request takes.
    const auto resistTactic = json::read<MemResistTactic>(replyWith<School::GetResistTacticsRespons>(resist).data);
    // A defence sent with stype 15 is held as 3, so writing must undo the change to give 15 again.
    // Without this check, a reader and writer that both left the number alone would pass the
    // comparison below.
    EXPECT_EQ(resistTactic.defences.at(0).stype, 3);
    // The request has its cityId beside the tactic, so it is set here, and must be the 7 of the
    // text for the bodies to match.
    EXPECT_EQ(bodyOf(School::SetResistTacticsRequest{.cityId = 7, .tactic = resistTactic}), resist);

    // The attack body differs from the resist body in its keys: it has no join, and patrolAction
    // stands where the other has depatrolAction. A second action and target again belong to the
    // invades entries alone.
    const std::string attack = R"({"cityId":7,"field":[{"action":1,"stype":2,"target":3}],)"
                               R"("invades":[{"action":1,"action2":2,"stype":4,"target":5,"target2":6}],)"
                               R"("patrolAction":2,"plunders":[{"action":3,"stype":2,"target":4}]})";
    const auto attackTactic = json::read<MemAttackTactic>(replyWith<School::GetAttackTacticsRespons>(attack).data);
    EXPECT_EQ(bodyOf(School::SetAttackTacticsRequest{.cityId = 7, .tactic = attackTactic}), attack);
}

// Reading money into its own field does not take it out of the kept data. The type and action,
// which the body did not hold, are in there as well, so code that walks over getData meets more
// keys than were sent.
TEST(ReplyBodies, AKeptReplyHoldsEverythingBesideItsOwnFields) {
    const auto reply = replyWith<Army::DraftQueueImmediatelyRespons>(R"({"money":12,"extra":[1]})");
    EXPECT_EQ(reply.money, 12);
    EXPECT_EQ(JsonPlainWriter::write(reply.getData()),
              R"({"action":"draftQueueImmediately","extra":[1],"money":12,"type":"Army"})");
}

// getResp is a text that must be parsed a second time. If it is missing, is no JSON or holds an
// array instead of an object, both numbers read -1. The answer {"ret":0} has no balance and gives
// -1 twice as well, so its 0 does not come through.
TEST(ReplyBodies, ThePublishersAnswerIsJsonInsideAText) {
    const struct {
        const char* body;
        int balance;
        int retCode;
    } cases[] = {
        {R"({"price":6,"dollar":2,"getResp":"{\"balance\":30,\"ret\":1004}"})", 30, 1004},
        {R"({"price":6,"dollar":2,"getResp":"{\"ret\":0}"})", -1, -1},
        {R"({"price":6,"dollar":2,"getResp":"[30]"})", -1, -1},
        {R"({"price":6,"dollar":2,"getResp":"<html>"})", -1, -1},
        {R"({"price":6,"dollar":2})", -1, -1},
    };
    for (const auto& c : cases) {
        // Several expectations share this loop, and the trace adds the body to the message of
        // whichever one fails.
        SCOPED_TRACE(c.body);
        const auto pay = replyWith<User::MidasPayRespons>(c.body);
        EXPECT_EQ(pay.balance, c.balance);
        EXPECT_EQ(pay.retCode, c.retCode);
        // price and dollar stand outside the inner text, so an unreadable answer must not cost
        // them.
        EXPECT_EQ(pay.price, 6);
        EXPECT_EQ(pay.dollar, 2);
        // The balance reply is given the same bodies and must arrive at the same number, -1
        // included.
        EXPECT_EQ(replyWith<User::MidasBalanceRespons>(c.body).balance, c.balance);
    }
}

TEST(ReplyBodies, NobilityFillsInWhatIsLeftOut) {
    // Without a nextNobility the record from nobilityInfo takes its place, so the next name is
    // King too.
    const auto top = replyWith<User::GetNobilityInfoRespons>(R"({"nobilityInfo":{"name":"King"}})");
    EXPECT_EQ(top.nextNobility.name, "King");
    EXPECT_FALSE(top.hasNobilityBuffer);
    // A buffer that was not sent leaves -1 in both numbers, not the 0 that missing numbers read as
    // in other replies.
    EXPECT_EQ(top.nobilityBuffer.endtime, -1);
    EXPECT_EQ(top.nobilityBuffer.gid, -1);

    const auto rising = replyWith<User::GetNobilityInfoRespons>(
        R"({"nobilityInfo":{"name":"Earl"},"nextNobility":{"name":"Duke"},"nobilityBuffer":{"endtime":90}})");
    EXPECT_EQ(rising.nextNobility.name, "Duke");
    // The presence of the nobilityBuffer key is enough to set the flag; this record has an endtime
    // and no gid.
    EXPECT_TRUE(rising.hasNobilityBuffer);
    EXPECT_EQ(rising.nobilityBuffer.endtime, 90);
}

// The text is a count followed by pairs of city and tag. "2405," ends in an empty piece and keeps
// 2405 with an empty tag, while "2405" without the comma has no tag and is dropped. For a repeated
// city the first tag stays. The count of 2000000000 shows that reading must stop where the text
// ends, whatever the count says.
TEST(ReplyBodies, AllianceTagsSurviveAnEmptyLastTagAndAWrongCount) {
    const struct {
        // A std::string rather than a const char*, since it is joined to string literals with +
        // below.
        std::string text;
        std::map<int, std::string> tags;
    } cases[] = {
        {"", {}},
        {"2,1203,ABC,2405,XY", {{1203, "ABC"}, {2405, "XY"}}},
        {"2,1203,ABC,2405,", {{1203, "ABC"}, {2405, ""}}},
        {"2,1203,ABC,1203,XY", {{1203, "ABC"}}},
        {"2000000000,1203,ABC,2405", {{1203, "ABC"}}},
    };
    for (const auto& c : cases) {
        // The text is put into the JSON unescaped, so a new case must not contain quotes or
        // backslashes.
        const auto reply = replyWith<World::GetUnionPowersResponse>(R"({"cid2UnionTag":")" + c.text + R"("})");
        EXPECT_EQ(reply.cid2UnionTag, c.tags) << c.text;
    }
}

// Questions 1 and 3 share the time 5 and must keep the order they were sent in, which a sort that
// is not stable would not promise. Question 2 with time 9 moves to the front.
TEST(ReplyBodies, RumourQuestionsAreLatestFirstAndOtherwiseInOrder) {
    const auto reply =
        replyWith<Hotel::GetRumorRespons>(R"({"askTimeList":[{"id":1,"time":5},{"id":2,"time":9},{"id":3,"time":5}]})");
    const auto id = &MemAskTimeInfo::id;
    EXPECT_THAT(reply.askTimeList, ElementsAre(Field(id, 2), Field(id, 1), Field(id, 3)));
}

// The one queue record is used twice: as the typed troop, and as plain JSON under queue, where
// keys can still be looked up by name.
TEST(ReplyBodies, ASpedUpMarchIsBothReadAndKept) {
    const auto reply = replyWith<Goods::UseRapidMarchResponse>(R"({"queue":{"id":44}})");
    EXPECT_EQ(reply.troop.id, 44);
    EXPECT_EQ(reply.queue["id"], 44);
}

TEST(ReplyBodies, ASharedBodyIsReadThroughItsBase) {
    EXPECT_EQ(replyWith<Report::GetGuideBattleReportResponse>(R"({"reportId":17})").reportId, 17);
}

TEST(ReplyBodies, TheOldServerListIsABareArray) {
    // The body is an array and has no keys, so the whole value becomes the list. It is parsed here
    // because buildReply takes a JSON value, not text; value() then unwraps the parsed result.
    const auto message = buildReply<Http::GetServerListOldResponse>(json::parse(R"([{"port":1},{"port":2}])").value());
    const auto port = &ServerItem::port;
    EXPECT_THAT(message->as<Http::GetServerListOldResponse>()->list, ElementsAre(Field(port, 1), Field(port, 2)));
}

// A key that is missing, or holds another kind of value than its list or record, reads as empty, and the keys beside
// it are still read.
TEST(ReplyBodies, WhatIsMissingOrMisshapenReadsAsEmptyAndTheRestIsRead) {
    // Numbers that were not sent read as 0.
    const auto ph = replyWith<User::getUserPhRespons>(R"({"userPh":5})");
    // Fields are gathered into a tuple or pair so that one expectation covers them and a failure
    // prints them together.
    EXPECT_EQ(std::tuple(ph.userPh, ph.starttime, ph.endtime), std::tuple(5, 0, 0));
    // needTry is sent as 1 and reads as true. The two records are optional, so a missing one can
    // be told from one that was sent empty.
    const auto queue = replyWith<User::CompleteQueueResponse>(R"({"queueId":4,"needTry":1})");
    EXPECT_EQ(std::tuple(queue.queueId, queue.needTry, queue.troopQueue.has_value(), queue.building.has_value()),
              std::tuple(4, true, false, false));

    const auto field = replyWith<City::GetFieldDetailResponse>(R"({"troopInfos":[{"id":1},{"id":2}]})");
    // Sizes are compared with 2ul and the like to keep both sides of the comparison unsigned.
    EXPECT_EQ(std::pair(field.troopInfos.size(), field.gatherInfo.has_value()), std::pair(2ul, false));
    // An empty record still counts as sent: {} gives a value, and a missing key gives none.
    EXPECT_TRUE(replyWith<City::GetFieldDetailResponse>(R"({"gatherInfo":{}})").gatherInfo.has_value());

    const auto buffers = replyWith<Buffer::GetMianzhanpaiBufferResponse>(R"({"cdBuffer":{}})");
    EXPECT_EQ(std::pair(buffers.mianzhanBuffer.has_value(), buffers.cdBuffer.has_value()), std::pair(false, true));
    EXPECT_FALSE(replyWith<Trick::UseTrickRespons>("{}").troop.has_value());

    // An empty object inside a list is an entry, so blocks has size 1. An object in the place of
    // the list, as in monsters, gives no entries at all.
    const auto blocks = replyWith<World::GetMapRawBlockDataResponse>(R"({"blocks":[{}],"monsters":{"a":1}})");
    EXPECT_EQ(std::pair(blocks.blocks.size(), blocks.monsters.size()), std::pair(1ul, 0ul));
    EXPECT_TRUE(replyWith<World::GetWorldMapOverviewResponse>("{}").myCityList.empty());
    // An empty text where a list belongs is also read as an empty list.
    EXPECT_TRUE(replyWith<World::GetUnionPowersResponse>(R"({"npcPowerList":""})").npcPowerList.empty());

    const auto bosses = replyWith<Boss::GetBossListRespons>(R"({"bossList":{"a":1},"nextBossFreshTime":30})");
    EXPECT_EQ(std::pair(bosses.bossList.size(), bosses.nextBossFreshTime), std::pair(0ul, std::int64_t{30}));
    // The number 7 in place of the first list must not stop the second list or the fields after it
    // from being read.
    const auto bossRank = replyWith<Boss::GetABossUnionRankRespons>(
        R"({"unionRankList":7,"userRankList":[{}],"finalBlowUserName":"Ann","finalBlowGold":9})");
    EXPECT_EQ(std::tuple(bossRank.unionRankList.size(), bossRank.userRankList.size(), bossRank.finalBlowUserName,
                         bossRank.finalBlowGold),
              std::tuple(0ul, 1ul, "Ann", 9));

    // troop is a plain record, while hero and technics are optional and stay without a value here.
    const auto troop = replyWith<Report::GetTroopDetailResponse>(R"({"troop":{"id":3}})");
    EXPECT_EQ(std::tuple(troop.troop.id, troop.hero.has_value(), troop.technics.has_value()),
              std::tuple(3, false, false));
    // reportContent is not optional: when it is missing there is still a record, with an id of 0.
    // Code that uses it cannot ask has_value as it can for the hero above.
    const auto content = replyWith<Report::GetReportContentByBattleIdResponse>(R"({"htmlContent":"<p>","battleId":4})");
    EXPECT_EQ(std::tuple(content.htmlContent, content.battleId, content.reportContent.id), std::tuple("<p>", 4, 0));

    const auto book = replyWith<Hero::UpgradeTalentBookRespons>(R"({"talentStuff":6,"bookName":"Art"})");
    EXPECT_EQ(std::tuple(book.talentInfo.talentId, book.talentStuff, book.bookName), std::tuple(0, 6, "Art"));
    // Both an object and a bare number are tried in the place of the id list. They go into the
    // body as they are, so each must be valid JSON by itself.
    for (const char* ids : {R"({"a":1})", "4"}) {
        const auto books = replyWith<Hero::GetActiveTalentBookListRespons>(
            std::string(R"({"userBookList":[{}],"activeBookIdList":)") + ids + "}");
        EXPECT_EQ(std::pair(books.activeBookIdList.size(), books.userBookList.size()), std::pair(0ul, 1ul)) << ids;
    }

    // The hero is optional in SetCityChiefResponse but a plain record in DismissHeroResponse,
    // where a missing one shows as hid 0. A caller has to check each in its own way.
    EXPECT_FALSE(replyWith<Office::SetCityChiefResponse>("{}").hero.has_value());
    EXPECT_TRUE(replyWith<Office::SetCityChiefResponse>(R"({"hero":{}})").hero.has_value());
    EXPECT_EQ(replyWith<Office::DismissHeroResponse>("{}").hero.hid, 0);
    const auto largess =
        replyWith<Office::GetHeroListWithLargessRespons>(R"({"heroList":[{},{},{}],"largessTimeList":[1,2]})");
    EXPECT_EQ(std::pair(largess.heroList.size(), largess.largessTimeList.size()), std::pair(3ul, 2ul));

    // As with needTry, the number 1 is taken as true, and a missing key as false.
    EXPECT_TRUE(replyWith<Armor::CheckArmorSynthAvailableRespons>(R"({"couldSynth":1})").couldSynth);
    EXPECT_FALSE(replyWith<Armor::CheckArmorSynthAvailableRespons>("{}").couldSynth);
    EXPECT_TRUE(replyWith<Armor::GetUserHorseListRespons>(R"({"armorList":{"a":1}})").armorList.empty());

    const auto used = replyWith<Goods::UseGoodsResponse>(R"({"goodsList":[{},{}]})");
    EXPECT_EQ(std::tuple(used.msg, used.refreshTime, used.goodsList.size(), used.armorList.size()),
              std::tuple("", 0, 2ul, 0ul));
    EXPECT_EQ(replyWith<Goods::UseGoodsResponse>(R"({"msg":"ok"})").msg, "ok");
    const auto beer = replyWith<Goods::BeerExchangeRespons>(R"({"goodsList":{"a":1},"exchangeType":2})");
    EXPECT_EQ(std::pair(beer.goodsList.size(), beer.exchangeType), std::pair(0ul, 2));
    // With no queue sent, the typed troop is a default record with id 0 and the JSON beside it is
    // null, so isNull is the clearer sign that nothing came.
    const auto march = replyWith<Goods::UseRapidMarchResponse>("{}");
    EXPECT_EQ(std::pair(march.troop.id, march.queue.isNull()), std::pair(0, true));

    const auto invites = replyWith<Union::GetUnionApplyInviteRespons>(R"({"invites":[{"id":2},{"id":1}]})");
    EXPECT_EQ(std::pair(invites.applys.size(), invites.invites.size()), std::pair(0ul, 2ul));
    // unionTroops is looked up inside the union record, not at the top of the body. An empty union
    // gives an empty list, and the entry in the next line is found one level down.
    EXPECT_TRUE(replyWith<Union::KickUnionTroopRespons>(R"({"union":{}})").unionTroops.empty());
    EXPECT_EQ(replyWith<Union::KickUnionTroopRespons>(R"({"union":{"unionTroops":[{}]}})").unionTroops.size(), 1ul);
    const auto found = replyWith<Union::SearchUnionRespons>(R"({"unionList":[],"page":2,"pageCount":5})");
    EXPECT_EQ(std::pair(found.page, found.pageCount), std::pair(2, 5));
    const auto gifts = replyWith<Union::GetUnionGiftListRespons>(R"({"giftList":{"a":1},"lastItemIndex":8})");
    EXPECT_EQ(std::pair(gifts.giftList.size(), gifts.lastItemIndex), std::pair(0ul, 8));

    // The key is left out, sent as null and sent as an object. Each piece brings its own leading
    // comma, so the first case still closes to valid JSON after "x":0.
    for (const char* cache : {"", R"(,"chatCache":null)", R"(,"chatCache":{"a":1})"}) {
        EXPECT_TRUE(replyWith<GroupChat::EnterRoomRespons>(std::string(R"({"x":0)") + cache + "}").chatCache.empty());
    }
    EXPECT_EQ(replyWith<GroupChat::GetRoomMemberListRespons>(R"({"room":{"name":"Oak"}})").room.name, "Oak");

    const auto inbox = replyWith<Mail::GetInboxMailResponse>(R"({"totalCount":3,"lastItemIndex":2})");
    EXPECT_EQ(std::tuple(inbox.mailList.size(), inbox.totalCount, inbox.lastItemIndex), std::tuple(0ul, 3, 2));
    EXPECT_TRUE(replyWith<Event::GetEventListRespons>("{}").eventList.empty());
    // 5000000000 does not fit into 32 bits, so the score must stay a 64-bit number all the way
    // through.
    const auto pvp =
        replyWith<Event::GetPvpUnionRankRespons>(R"({"rankList":{"a":1},"myUnionBattleScore":5000000000,"myRank":4})");
    EXPECT_EQ(std::tuple(pvp.rankList.size(), pvp.myUnionBattleScore, pvp.myRank),
              std::tuple(0ul, std::int64_t{5'000'000'000}, 4));
    EXPECT_FALSE(replyWith<Event::GetCollectEventsResponse>("{}").event.has_value());
    EXPECT_EQ(replyWith<Target::GetTargetRewardResponse>("{}").thisGroup, 0);
    EXPECT_TRUE(replyWith<Shop::GetProductKeyListRespons>(R"({"keyList":{"a":"b"}})").keyList.empty());
    EXPECT_EQ(replyWith<Shop::BuyGoodsAndUseResponse>(R"({"count":2})").refreshTime, 0);

    // troopQueue is a plain record here, unlike the optional one in User::CompleteQueueResponse,
    // and its hid is compared as a 64-bit number.
    const auto check = replyWith<CrossBattle::CheckTroopQueueRespons>(R"({"needTry":true})");
    EXPECT_EQ(std::pair(check.troopQueue.hid, check.needTry), std::pair(std::int64_t{0}, true));
    const auto mine = replyWith<CrossBattle::GetCrossBattleMyInfoRespons>(R"({"troopList":{"a":1},"myScore":12})");
    EXPECT_EQ(std::pair(mine.troopList.size(), mine.myScore), std::pair(0ul, 12));
    EXPECT_TRUE(replyWith<CrossBattle::GetTroopsInWorldResponse>(R"({"troops":[]})").troops.empty());
    // Three lists are read independently: sending the middle one leaves the other two empty.
    const auto rewards = replyWith<CrossBattle::GetRankRewardListRespons>(R"({"unionRewardList":[{}]})");
    EXPECT_EQ(
        std::tuple(rewards.personRewardList.size(), rewards.unionRewardList.size(), rewards.serverRewardList.size()),
        std::tuple(0ul, 1ul, 0ul));
    // The same body is given to both replies to show that they differ. This one ignores npc and
    // player at the top level and reads 0 for both, while SetBattleOperationRespons takes them
    // from there as 3 and 4.
    const auto operation = replyWith<CrossBattle::GetBattleOperationRespons>(R"({"npc":3,"player":4})");
    EXPECT_EQ(std::pair(operation.npc, operation.player), std::pair(0, 0)) << "they belong inside battleOpration";
    const auto set = replyWith<CrossBattle::SetBattleOperationRespons>(R"({"npc":3,"player":4})");
    EXPECT_EQ(std::pair(set.npc, set.player), std::pair(3, 4));

    // A misshapen technics reads as empty, and the camp record next to it still gives its unionId.
    const auto convene =
        replyWith<NationalWar::GetConveneInfoRespons>(R"({"technics":{"a":1},"conveneCampInfo":{"unionId":9}})");
    EXPECT_EQ(std::pair(convene.technics.size(), convene.conveneCampInfo.unionId), std::pair(0ul, 9));
    const auto war = replyWith<NationalWar::getNationalWarInfoResponse>(
        R"({"description":"d","hasJoin":1,"supportCid":5,"logSize":2})");
    EXPECT_EQ(std::tuple(war.description, war.hasJoin, war.supportCid, war.logSize), std::tuple("d", 1, 5, 2));
    EXPECT_TRUE(replyWith<NationalWar::GetOfficeListRespons>(R"({"officeInfoList":{"a":1}})").officeInfoList.empty());
    // Three of the four lists are missing and so is maxCount, yet heroList and curCount must come
    // through.
    const auto privilege = replyWith<NationalWar::GetPrivilegeInfoRespons>(R"({"heroList":[{}],"curCount":2})");
    EXPECT_EQ(std::tuple(privilege.goodsList.size(), privilege.armorList.size(), privilege.armorStuffList.size(),
                         privilege.heroList.size(), privilege.curCount, privilege.maxCount),
              std::tuple(0ul, 0ul, 0ul, 1ul, 2, 0));
}

TEST(ReplyBodies, ListsAsTextAndWideNumbersReadAsSent) {
    using testing::IsEmpty;
    // An empty text has to give no ids, as the next line checks, and not a single 0.
    EXPECT_THAT(replyWith<City::GatherAllFieldsEndResponse>(R"({"wids":"12,5"})").wids, ElementsAre(12, 5));
    EXPECT_THAT(replyWith<City::GatherAllFieldsEndResponse>(R"({"wids":""})").wids, IsEmpty());
    const auto deleted = replyWith<Report::DelReportResponse>(R"({"delIds":"3,9","unDeleteIds":""})");
    EXPECT_THAT(deleted.delIds, ElementsAre(3, 9));
    EXPECT_THAT(deleted.unDeleteIds, IsEmpty());
    // An empty piece between two commas counts as 0 and keeps its place, so "4,,9" gives three
    // numbers.
    EXPECT_THAT(replyWith<CrossBattle::DelReportResponse>(R"({"delIds":"4,,9"})").delIds, ElementsAre(4, 0, 9));
    const auto none = replyWith<CrossBattle::DelReportResponse>(R"({"delIds":"","totalCount":6})");
    EXPECT_EQ(std::pair(none.delIds.size(), none.totalCount), std::pair(0ul, 6));
    const auto mails = replyWith<Mail::DeleteInboxMailResponse>(R"({"unDeleteIds":"","sysboxMids":"3,"})");
    // A comma at the end adds nothing: "3," is the one number 3, unlike the gap between commas
    // above.
    EXPECT_THAT(mails.unDeleteIds, IsEmpty());
    EXPECT_THAT(mails.sysboxMids, ElementsAre(3));
    // This list comes as a JSON array, and it is reduced to distinct ids in ascending order: 3, 1,
    // 3 become 1, 3.
    EXPECT_THAT(replyWith<Task::GetGoogleAchievementRespons>(R"({"finishTaskList":[3,1,3]})").finishTaskList,
                ElementsAre(1, 3));

    // 3000000000 is above 2147483647, the largest signed 32-bit number, so a field of that width
    // would not return the time as sent.
    EXPECT_EQ(replyWith<Hotel::RecruitHeroResponse>(R"({"freshLastTime":3000000000})").freshLastTime, 3'000'000'000);
    EXPECT_EQ(replyWith<Office::LargessHeroResponse>(R"({"largessTime":3000000000})").largessTime, 3'000'000'000);
}

TEST(ReplyBodies, PushesServerListsAndTheTestReplyReadTheirKeys) {
    const auto money = replyWith<Notify::MoneyChangedResponse>(R"({"money":500})");
    // The body holds no notifyType, so 2051 has to come from the reply class and not from what was
    // sent.
    EXPECT_EQ(std::pair(money.money, money.notifyType), std::pair(500, 2051));
    for (const char* bosses : {"{}", R"({"bossList":{"a":1}})"}) {
        EXPECT_TRUE(replyWith<Notify::BossListRefreshRespons>(bosses).bossList.empty()) << bosses;
    }
    EXPECT_FALSE(replyWith<Notify::TrickUsedResponse>(R"({"cityId":3})").troop.has_value());
    // troopIds is a text of ids separated by commas, not a JSON array.
    EXPECT_THAT(replyWith<Notify::FieldTroopDieResponse>(R"({"troopIds":"12,15"})").troopIds, ElementsAre(12, 15));

    // The HTTP client builds these itself.
    const auto servers = buildReply<Http::GetServerListResponse>(
        json::parse(R"({"lastLoginServers":null,"list":[{"port":1},{"port":2},{"port":3}]})").value());
    // serverList only refers to the reply, so servers has to stay in scope for as long as it is
    // used.
    const auto& serverList = *servers->as<Http::GetServerListResponse>();
    // A list sent as null is read as empty, just like the missing groupList of the season reply
    // below.
    EXPECT_EQ(std::pair(serverList.lastLoginServers.size(), serverList.list.size()), std::pair(0ul, 3ul));
    const auto seasons = buildReply<Http::GetSeasonListResponse>(json::parse(R"({"list":[{"port":1}]})").value());
    const auto& seasonList = *seasons->as<Http::GetSeasonListResponse>();
    EXPECT_EQ(std::pair(seasonList.groupList.size(), seasonList.list.size()), std::pair(0ul, 1ul));

    // The namespace is spelled out because a TEST body belongs to a class derived from
    // testing::Test, and a bare Test would name that class first.
    const auto test = replyWith<VTProtocol::Test::TestResponse>(R"({"ret":0,"msg":"hello"})");
    // ret and msg are read through getRetCode and getMessage, not as fields of the reply.
    EXPECT_EQ(std::pair(test.getRetCode(), test.getMessage()), std::pair(0, std::string("hello")));
}
