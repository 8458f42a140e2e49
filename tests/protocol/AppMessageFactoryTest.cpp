#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AppMessageFactory.h"
#include "protocol/Building.h"
#include "protocol/ErrorResponse.h"
#include "protocol/MessageText.h"
#include "protocol/Notify.h"
#include "protocol/ReplyClass.h"
#include "protocol/Report.h"
#include "protocol/Technic.h"
#include "protocol/User.h"
#include "support/protocol/ReplyExamples.h"

using namespace VTProtocol;
using namespace messageText;

static_assert(std::is_same_v<ReplyOf<Report::GetEnemyTroopsRequest>, Report::GetEnemyTroopResponse>);
static_assert(AnyRequest<User::SetGameToBackgroundRequest> && !AnsweredRequest<User::SetGameToBackgroundRequest>);
static_assert(!AnyRequest<User::DoLoginResponse>);

TEST(AppMessageFactory, WritesTheBodyBesideTheEnvelopeInByteOrder) {
    EXPECT_EQ(textOf(Building::UpgradeRequest{.cityId = 1203, .x = 2, .y = 3, .buildingId = 7, .inner = 1}),
              R"({"action":"upgrade","buildingId":7,"cityId":1203,"inner":1,"type":"Building","x":2,"y":3})");
    EXPECT_EQ(textOf(User::SetGameToBackgroundRequest{}), R"({"action":"setGameToBackground","type":"User"})");
}

TEST(AppMessageFactory, WritesAndReadsFromAnOffset) {
    std::vector<std::uint8_t> bytes(500, '#');
    const std::size_t length = AppMessageFactory::serialize(User::EndVacationRequest{}, bytes, 2);

    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"(##{"action":"endVacation","type":"User"})");
    EXPECT_EQ(length, bytes.size() - 2);
    EXPECT_NE(AppMessageFactory::create(bytes, 2), nullptr);
    EXPECT_EQ(AppMessageFactory::create(bytes, bytes.size() + 1), nullptr);
}

TEST(AppMessageFactory, ChoosesTheClassByErrorThenPushCodeThenPair) {
    const struct {
        const char* text;
        const std::type_info& expected;
    } cases[] = {
        {R"({"type":"User","action":"doLogin","ret":0})", typeid(User::DoLoginResponse)},
        {R"({"type":"User","action":"doLogin","notifyType":2051})", typeid(User::DoLoginResponse)},
        {R"({"type":"User","action":"doLogin","ret":"7"})", typeid(User::DoLoginResponse)},
        {R"({"type":"Building","action":"upgradeImmediately"})", typeid(Building::UpgradeImmediatelyResponse)},
        {R"({"type":"Technic","action":"upgradeImmediately"})", typeid(Technic::UpgradeImmediatelyRespons)},
        {R"({"type":"Notify","action":"Notify","notifyType":2051})", typeid(Notify::MoneyChangedResponse)},
        {R"({"type":"Notify","action":"Notify","notifyType":2051,"ret":-1})", typeid(ErrorResponse)},
        {R"({"type":"Nowhere","action":"nothing","ret":5})", typeid(ErrorResponse)},
    };
    for (const auto& c : cases) {
        const AppMessagePtr message = receive(c.text);
        ASSERT_NE(message, nullptr) << c.text;
        const AppMessage& built = *message;
        EXPECT_STREQ(typeid(built).name(), c.expected.name()) << c.text;
    }
}

TEST(AppMessageFactory, BuildsNothingFromWhatItDoesNotKnow) {
    for (const char* text : {
             "",
             "not JSON",
             "[1,2]",
             "7",
             R"({"action":"doLogin"})",
             R"({"type":"user","action":"doLogin"})",
             R"({"type":"Notify","action":"Notify"})",
             R"({"type":"Notify","action":"Notify","notifyType":1005})",
             R"({"type":"Notify","action":"other","notifyType":2051})",
             R"({"type":"Http","action":"getServerList"})",
             R"({"type":"Ground","action":"setAttackTactics"})",
         }) {
        EXPECT_EQ(receive(text), nullptr) << text;
    }
}

TEST(AppMessageFactory, ReportsAValueOfTheWrongTypeToItsCaller) {
    EXPECT_THROW(receive(R"({"type":1,"action":"doLogin"})"), json::TypeError);
    EXPECT_THROW(receive(R"({"type":"User","action":"changeUserName","newName":[]})"), json::TypeError);
}

TEST(AppMessageFactory, AnErrorHasTheFailedReplysPairButIsNotThatReply) {
    const auto message = receive(R"({"type":"User","action":"doLogin","ret":900001,"msg":"no"})");
    const auto* error = message->as<ErrorResponse>();

    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getType(), "User");
    EXPECT_EQ(error->getAction(), "doLogin");
    EXPECT_EQ(error->getRetCode(), 900001);
    EXPECT_EQ(error->getData()["msg"], "no");
    EXPECT_EQ(message->as<User::DoLoginResponse>(), nullptr);
}

TEST(AppMessageFactory, EveryListedClassIsUniqueAndBuiltFromItsBareEnvelopeAndReadsItsExample) {
    std::set<std::tuple<std::string_view, std::string_view, std::optional<int>>> seen;
    const std::vector<ReplyExample>& examples = allReplyExamples();
    ASSERT_EQ(examples.size(), allReplyClasses().size());
    for (std::size_t index = 0; index < examples.size(); ++index) {
        const ReplyClass& entry = allReplyClasses()[index];
        const ReplyExample& example = examples[index];
        Json::Value envelope;
        envelope["type"] = std::string(entry.type);
        envelope["action"] = std::string(entry.action);
        if (entry.notifyType) envelope["notifyType"] = *entry.notifyType;
        SCOPED_TRACE(JsonPlainWriter::write(envelope));

        EXPECT_TRUE(seen.emplace(entry.type, entry.action, entry.notifyType).second);
        const AppMessagePtr message = AppMessageFactory::createFromJson(envelope);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getType(), entry.type);
        EXPECT_EQ(message->getAction(), entry.action);
        const auto* push = message->as<Notify::NotifyResponse>();
        EXPECT_EQ(push ? std::optional(push->notifyType) : std::nullopt, entry.notifyType);
        EXPECT_EQ(std::tie(example.type, example.action, example.notifyType),
                  std::tie(entry.type, entry.action, entry.notifyType));
        EXPECT_NO_THROW(entry.build(example.body()));
    }
}
