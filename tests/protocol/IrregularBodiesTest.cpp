#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Army.h"
#include "protocol/Goods.h"
#include "protocol/Hotel.h"
#include "protocol/Http.h"
#include "protocol/Market.h"
#include "protocol/MessageText.h"
#include "protocol/ReplyClass.h"
#include "protocol/Report.h"
#include "protocol/School.h"
#include "protocol/User.h"
#include "protocol/World.h"

using namespace VTProtocol;
using namespace messageText;
using testing::ElementsAre;
using testing::Field;

TEST(RequestBodies, AreWrittenAsTheServerReadsThem) {
    const struct {
        OutgoingMessage request;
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

TEST(RequestBodies, TacticsGoBackWithTheNumbersTheyCameWith) {
    const std::string resist =
        R"({"cityId":7,"defences":[{"action":1,"stype":15,"target":2}],)"
        R"("deinvades":[{"action":1,"action2":2,"join":1,"stype":4,"target":5,"target2":6}],)"
        R"("depatrolAction":2,"depatrolJoin":1,"deplunders":[{"action":3,"join":1,"stype":2,"target":4}]})";
    const auto resistTactic = json::read<MemResistTactic>(replyWith<School::GetResistTacticsRespons>(resist).data);
    EXPECT_EQ(resistTactic.defences.at(0).stype, 3);
    EXPECT_EQ(bodyOf(School::SetResistTacticsRequest{.cityId = 7, .tactic = resistTactic}), resist);

    const std::string attack = R"({"cityId":7,"field":[{"action":1,"stype":2,"target":3}],)"
                               R"("invades":[{"action":1,"action2":2,"stype":4,"target":5,"target2":6}],)"
                               R"("patrolAction":2,"plunders":[{"action":3,"stype":2,"target":4}]})";
    const auto attackTactic = json::read<MemAttackTactic>(replyWith<School::GetAttackTacticsRespons>(attack).data);
    EXPECT_EQ(bodyOf(School::SetAttackTacticsRequest{.cityId = 7, .tactic = attackTactic}), attack);
}

TEST(ReplyBodies, AKeptReplyHoldsEverythingBesideItsOwnFields) {
    const auto reply = replyWith<Army::DraftQueueImmediatelyRespons>(R"({"money":12,"extra":[1]})");
    EXPECT_EQ(reply.money, 12);
    EXPECT_EQ(JsonPlainWriter::write(reply.getData()),
              R"({"action":"draftQueueImmediately","extra":[1],"money":12,"type":"Army"})");
}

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
        SCOPED_TRACE(c.body);
        const auto pay = replyWith<User::MidasPayRespons>(c.body);
        EXPECT_EQ(pay.balance, c.balance);
        EXPECT_EQ(pay.retCode, c.retCode);
        EXPECT_EQ(pay.price, 6);
        EXPECT_EQ(pay.dollar, 2);
        EXPECT_EQ(replyWith<User::MidasBalanceRespons>(c.body).balance, c.balance);
    }
}

TEST(ReplyBodies, NobilityFillsInWhatIsLeftOut) {
    const auto top = replyWith<User::GetNobilityInfoRespons>(R"({"nobilityInfo":{"name":"King"}})");
    EXPECT_EQ(top.nextNobility.name, "King");
    EXPECT_FALSE(top.hasNobilityBuffer);
    EXPECT_EQ(top.nobilityBuffer.endtime, -1);
    EXPECT_EQ(top.nobilityBuffer.gid, -1);

    const auto rising = replyWith<User::GetNobilityInfoRespons>(
        R"({"nobilityInfo":{"name":"Earl"},"nextNobility":{"name":"Duke"},"nobilityBuffer":{"endtime":90}})");
    EXPECT_EQ(rising.nextNobility.name, "Duke");
    EXPECT_TRUE(rising.hasNobilityBuffer);
    EXPECT_EQ(rising.nobilityBuffer.endtime, 90);
}

TEST(ReplyBodies, AllianceTagsSurviveAnEmptyLastTagAndAWrongCount) {
    const struct {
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
        const auto reply = replyWith<World::GetUnionPowersResponse>(R"({"cid2UnionTag":")" + c.text + R"("})");
        EXPECT_EQ(reply.cid2UnionTag, c.tags) << c.text;
    }
}

TEST(ReplyBodies, RumourQuestionsAreLatestFirstAndOtherwiseInOrder) {
    const auto reply =
        replyWith<Hotel::GetRumorRespons>(R"({"askTimeList":[{"id":1,"time":5},{"id":2,"time":9},{"id":3,"time":5}]})");
    const auto id = &MemAskTimeInfo::id;
    EXPECT_THAT(reply.askTimeList, ElementsAre(Field(id, 2), Field(id, 1), Field(id, 3)));
}

TEST(ReplyBodies, ASpedUpMarchIsBothReadAndKept) {
    const auto reply = replyWith<Goods::UseRapidMarchResponse>(R"({"queue":{"id":44}})");
    EXPECT_EQ(reply.troop.id, 44);
    EXPECT_EQ(reply.queue["id"], 44);
}

TEST(ReplyBodies, ASharedBodyIsReadThroughItsBase) {
    EXPECT_EQ(replyWith<Report::GetGuideBattleReportResponse>(R"({"reportId":17})").reportId, 17);
}

TEST(ReplyBodies, TheOldServerListIsABareArray) {
    const auto message = buildReply<Http::GetServerListOldResponse>(json::parse(R"([{"port":1},{"port":2}])").value());
    const auto port = &ServerItem::port;
    EXPECT_THAT(message->as<Http::GetServerListOldResponse>()->list, ElementsAre(Field(port, 1), Field(port, 2)));
}
