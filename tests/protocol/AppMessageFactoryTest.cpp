/*
 * Checks how messages become JSON text and how received JSON becomes objects of the right reply
 * class. Single cases fix the rules for choosing a class, for input that yields nothing and for
 * input that throws. Two further tests go through the whole list of reply classes with an example
 * of each. The last of them turns built messages back into JSON through a visitor, so that the
 * results of two ways of reading can be compared as text.
 */
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/AllReplies.h"
#include "protocol/AppMessageFactory.h"
#include "protocol/Building.h"
#include "protocol/ErrorResponse.h"
#include "protocol/Event.h"
#include "protocol/Mail.h"
#include "protocol/MessageText.h"
#include "protocol/Notify.h"
#include "protocol/ReplyClass.h"
#include "protocol/Report.h"
#include "protocol/Sign.h"
#include "protocol/Technic.h"
#include "protocol/User.h"
#include "support/protocol/ReplyExamples.h"
#include "util/json/JsonPlainWriter.h"
#include "util/json/ScalarObject.h"

using namespace VTProtocol;
using namespace messageText;

static_assert(std::is_same_v<ReplyOf<Report::GetEnemyTroopsRequest>, Report::GetEnemyTroopResponse>);
// A request may have no reply class; it then still counts as a request, but not as an answered
// one.
static_assert(AnyRequest<User::SetGameToBackgroundRequest> && !AnsweredRequest<User::SetGameToBackgroundRequest>);
static_assert(!AnyRequest<User::DoLoginResponse>);

TEST(AppMessageFactory, WritesTheBodyBesideTheEnvelopeInByteOrder) {
    EXPECT_EQ(textOf(Building::UpgradeRequest{.cityId = 1203, .x = 2, .y = 3, .buildingId = 7, .inner = 1}),
              R"({"action":"upgrade","buildingId":7,"cityId":1203,"inner":1,"type":"Building","x":2,"y":3})");
    EXPECT_EQ(textOf(User::SetGameToBackgroundRequest{}), R"({"action":"setGameToBackground","type":"User"})");
}

TEST(AppMessageFactory, WritesAndReadsFromAnOffset) {
    std::vector<std::uint8_t> bytes(500, '#');
    // Writing starts at index 2, keeps the bytes before it and cuts the vector at the end of the
    // text: 38 bytes are written, so 500 shrink to 40. Below, an offset beyond the end yields
    // null.
    const std::size_t length = AppMessageFactory::serialize(User::EndVacationRequest{}, bytes, 2);

    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"(##{"action":"endVacation","type":"User"})");
    EXPECT_EQ(length, bytes.size() - 2);
    EXPECT_NE(AppMessageFactory::create(bytes, 2), nullptr);
    EXPECT_EQ(AppMessageFactory::create(bytes, bytes.size() + 1), nullptr);
}

TEST(AppMessageFactory, ChoosesTheClassByErrorThenPushCodeThenPair) {
    // A numeric "ret" other than 0 gives an error, even for an unknown pair or a known push code.
    // The text "7" does not count as one. A push code matters for the pair Notify/Notify and is
    // ignored beside doLogin. The same action under two types gives two classes, as with
    // signToday.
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
        {R"({"type":"Goods","action":"useGoods","ret":900001})", typeid(ErrorResponse)},
        {R"({"type":"Event","action":"signToday"})", typeid(Event::SignTodayResponse)},
        {R"({"type":"Sign","action":"signToday"})", typeid(Sign::SignTodayResponse)},
        {R"({"type":"Mail","action":"sendUnionMail"})", typeid(Mail::SendUnionMailRespons)},
    };
    for (const auto& c : cases) {
        const AppMessagePtr message = receive(c.text);
        ASSERT_NE(message, nullptr) << c.text;
        // typeid gives the class of the object itself when applied to a reference to a polymorphic
        // type.
        const AppMessage& built = *message;
        EXPECT_STREQ(typeid(built).name(), c.expected.name()) << c.text;
    }
}

TEST(AppMessageFactory, BuildsNothingFromWhatItDoesNotKnow) {
    // Names are matched by case, so "user" is unknown. A push needs the pair Notify/Notify
    // together with a listed code. Valid JSON that is not an object gives null as well, without an
    // exception.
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
    // The exception leaves the factory, so whoever passes in received text must be ready to catch
    // it.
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
    // The loop indexes both lists with one counter, so they must have the same length and order.
    ASSERT_EQ(examples.size(), allReplyClasses().size());
    for (std::size_t index = 0; index < examples.size(); ++index) {
        const ReplyClass& entry = allReplyClasses()[index];
        const ReplyExample& example = examples[index];
        Json::Value envelope;
        envelope["type"] = std::string(entry.type);
        envelope["action"] = std::string(entry.action);
        if (entry.notifyType) envelope["notifyType"] = *entry.notifyType;
        SCOPED_TRACE(JsonPlainWriter::write(envelope));

        // emplace() reports false for a triple already seen, so two classes with the same type,
        // action and code fail here.
        EXPECT_TRUE(seen.emplace(entry.type, entry.action, entry.notifyType).second);
        const AppMessagePtr message = AppMessageFactory::createFromJson(envelope);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getType(), entry.type);
        EXPECT_EQ(message->getAction(), entry.action);
        const auto* push = message->as<Notify::NotifyResponse>();
        // A reply that is no push must have no code in the list either.
        EXPECT_EQ(push ? std::optional(push->notifyType) : std::nullopt, entry.notifyType);
        EXPECT_EQ(std::tie(example.type, example.action, example.notifyType),
                  std::tie(entry.type, entry.action, entry.notifyType));
        EXPECT_NO_THROW(entry.build(example.body()));
    }
}

namespace {

/// What a record holds, member by member, written as JSON.
template <class T>
Json::Value contentsOf(const T& value);

// visitFields() calls transfer() for the fields of a record, and contentsOf() calls back into this
// visitor for nested records. That is why the template is declared ahead of it.
struct ContentsWriter : json::detail::Visitor<ContentsWriter> {
    Json::Value& object;

    template <class T, class Form>
    void transfer(std::string_view key, const json::detail::Field<T, Form>& field) {
        object[std::string(key)] = contentsOf(field.member);
    }
};

template <class T>
Json::Value contentsOf(const T& value) {
    // The order of the branches matters. To the type traits bool is unsigned and floating-point
    // types are signed, so both must be caught before the integer branches. Strings, JSON values
    // and maps have begin() too, and have to be handled before the general range.
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Json::Value>) {
        return value;
    } else if constexpr (std::is_enum_v<T> || std::is_signed_v<T>) {
        return static_cast<Json::Int64>(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        return static_cast<Json::UInt64>(value);
    } else if constexpr (json::detail::kIs<T, std::optional>) {
        // Keeps an empty optional apart from one that holds a zero, an empty text or null.
        return value ? contentsOf(*value) : Json::Value("absent");
    } else if constexpr (json::detail::kIs<T, std::map>) {
        Json::Value object(Json::objectValue);
        for (const auto& [key, mapped] : value) object[fmt::format("{}", key)] = contentsOf(mapped);
        return object;
    } else if constexpr (requires { value.begin(); }) {
        Json::Value array(Json::arrayValue);
        for (const auto& element : value) array.append(contentsOf(element));
        return array;
    } else if constexpr (json::detail::ListsFields<T>) {
        Json::Value object(Json::objectValue);
        ContentsWriter writer{{}, object};
        // visitFields() needs a mutable object, but this visitor just reads the members.
        const_cast<T&>(value).visitFields(writer);
        return object;
    } else {
        // The same text for any value, so such members play no part in the comparison.
        return "read by its hook";
    }
}

using Encoder = Json::Value (*)(const AppMessage&);

template <class Reply>
Json::Value encoded(const AppMessage& message) {
    // Valid only if the message really is a Reply. The table ensures this, as it files the
    // function under that class's own type.
    return contentsOf(static_cast<const Reply&>(message));
}

template <class... Replies>
void addEncoders(std::map<std::type_index, Encoder>& encoders, ReplyList<Replies...>) {
    (encoders.emplace(typeid(Replies), &encoded<Replies>), ...);
}

const std::map<std::type_index, Encoder>& allEncoders() {
    static const auto all = [] {
        std::map<std::type_index, Encoder> encoders;
// Expanded for each reply namespace, whose Replies list supplies the template arguments.
#define VT_ENCODERS_OF(Namespace) addEncoders(encoders, Namespace::Replies{});
        VT_REPLY_NAMESPACES(VT_ENCODERS_OF)
#undef VT_ENCODERS_OF
        return encoders;
    }();
    return all;
}

/// The class and the contents of what `make` builds, or how it fails.
template <class Make>
std::string outcomeOf(Make make) {
    // Null becomes "nothing" and a wrong value type becomes "type error", so that failures can be
    // compared like results. Other exceptions pass through and fail the test.
    try {
        const AppMessagePtr message = make();
        if (!message) return "nothing";
        const AppMessage& built = *message;
        Json::Value contents;
        if (const auto* error = message->as<ErrorResponse>()) {
            contents = error->getData();
        } else {
            // at() throws for a class without an encoder, so a gap in the table cannot go
            // unnoticed.
            contents = allEncoders().at(typeid(built))(built);
        }
        return std::string(typeid(built).name()) + " " + JsonPlainWriter::write(contents);
    } catch (const json::TypeError&) {
        return "type error";
    }
}

}  // namespace

TEST(AppMessageFactory, AFlatTextOfEveryClassIsBuiltAsItsParsedObjectIs) {
    // Each listed key of each class's example in turn holds each of these, in texts flat enough to be read without a
    // tree, and each is built as the parsed object is: the same class and contents, or the same failure.
    const char* const scalars[] = {"1",     "-7",      "4294967296", "18446744073709551615",
                                   "2.5",   R"("12")", R"("")",      "true",
                                   "false", "null",    R"("1,2,3")"};
    // The eleven values include 2^32, one more than 32 unsigned bits hold, and 2^64 - 1, the most
    // that 64 hold.
    constexpr std::size_t kScalars = std::size(scalars);
    const std::vector<ReplyExample>& examples = allReplyExamples();
    std::size_t texts = 0;
    std::size_t built = 0;
    for (const ReplyExample& example : examples) {
        const Json::Value body = example.body();
        for (std::size_t turn = 0; turn < kScalars; ++turn) {
            std::string text = fmt::format(R"({{"type":"{}","action":"{}")", example.type, example.action);
            if (example.notifyType) text += fmt::format(R"(,"notifyType":{})", *example.notifyType);
            // Counts the envelope's members first, since they add to the total that is compared
            // with kMaxMembers.
            std::size_t members = example.notifyType ? 3 : 2;
            for (const std::string& key : body.getMemberNames()) {
                if (key == "type" || key == "action" || key == "notifyType") continue;
                // Neighbouring keys get neighbouring values, and a turn shifts them all by one.
                // Without a push code the first key gets scalars[2] in turn 0 and, as 12 % 11 is
                // 1, scalars[1] in turn 10. Over the eleven turns a key thus meets each value
                // once.
                text += fmt::format(R"(,"{}":{})", key, scalars[(turn + members++) % kScalars]);
            }
            text += "}";
            SCOPED_TRACE(text);
            // The longest lists are left to the parser.
            ASSERT_EQ(json::ScalarObject().read(text), members <= json::ScalarObject::kMaxMembers);
            const std::string fromScalars = outcomeOf([&] { return receive(text); });
            // Parsing first forces the way through a tree, which serves as the measure for the
            // flat reading.
            const std::string fromTree =
                outcomeOf([&] { return AppMessageFactory::createFromJson(*json::parse(text)); });
            EXPECT_EQ(fromScalars, fromTree);
            ++texts;
            built += fromScalars != "nothing" && fromScalars != "type error";
        }
    }
    EXPECT_EQ(texts, examples.size() * kScalars);
    // Most turns give each key a value that it reads.
    EXPECT_GT(built, texts / 2);
}
