#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include <json/json.h>

#include "protocol/AppMessage.h"
#include "util/json/Fields.h"

/// The forms in which messages are declared. A reply names its type and action; its request names the reply. Bodies
/// are listed with VT_FIELDS (util/json/Fields.h).
///
///     struct LevyResourceResponse : Response<"City", "levyResource"> {
///         MemCityResource cityResource;
///         VT_FIELDS(cityResource);
///     };
///     struct LevyResourceRequest : RequestFor<LevyResourceResponse> {
///         int cityId = 0;
///         int resourceId = 0;
///         VT_FIELDS(cityId, resourceId);
///     };
///
/// Requests are aggregates, built by name: `City::LevyResourceRequest{.cityId = id, .resourceId = kind}`.
///
/// Replies that carry the same body share it as a base, which brings its VT_FIELDS along; one that adds fields of its
/// own lists the base among them with `json::base`:
///
///     struct GiftLevel { int currentLevel = 0; VT_FIELDS(currentLevel); };
///     struct OpenAllUnionGiftRespons : Response<"Union", "openAllUnionGift">, GiftLevel {
///         std::vector<MemUnionGift> openedGiftList;
///         VT_FIELDS(json::base<GiftLevel>(*this), openedGiftList);
///     };
///
/// Requests hold all their fields themselves, even where several are alike, so that they can still be built by name.
///
/// Each namespace has a header, which ends with `Replies`, the list of every reply and push that the game builds, and a
/// source file with its hand-written bodies and its `replyClasses()`, from which the factory learns what to build
/// (ReplyClass.h). A reply left out of its list is never built; a test says which.
namespace VTProtocol {

/// A string literal as a template argument.
template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }

    /// Without the closing null.
    constexpr std::string_view view() const { return {text, Size - 1}; }

    char text[Size]{};
};

/// A reply to a request.
template <Literal Type, Literal Action, class Base = AppMessage>
struct Response : Base {
    static constexpr std::string_view kType = Type.view();
    static constexpr std::string_view kAction = Action.view();

    Response() : Base(kType, kAction) {}
};

/// What the replies that are kept whole have in common. One that also lists fields begins with `json::whole(data)`.
struct WholeReply : AppMessage {
    /// All that the server sent, with "type", "action" and "ret".
    Json::Value data;
    VT_FIELDS(json::whole(data));

    const Json::Value& getData() const { return data; }

protected:
    using AppMessage::AppMessage;
};

/// A reply that is kept whole, for its receivers to read.
template <Literal Type, Literal Action>
using WholeResponse = Response<Type, Action, WholeReply>;

/// A request that the server answers with `ReplyMessage`.
template <class ReplyMessage>
struct RequestFor {
    using Reply = ReplyMessage;
    static constexpr std::string_view kType = Reply::kType;
    static constexpr std::string_view kAction = Reply::kAction;
};

/// A request for which no reply is ever built, so that nothing can wait for one.
template <Literal Type, Literal Action>
struct Request {
    using Reply = void;
    static constexpr std::string_view kType = Type.view();
    static constexpr std::string_view kAction = Action.view();
};

template <class T>
concept AnyRequest = requires {
    typename T::Reply;
};
template <class T>
concept AnsweredRequest = AnyRequest<T> && !std::is_void_v<typename T::Reply>;
template <AnsweredRequest T>
using ReplyOf = typename T::Reply;

namespace Notify {

/// What the server sends unasked. All pushes share one type and action, and are told apart by their code.
struct NotifyResponse : Response<"Notify", "Notify"> {
    int notifyType = 0;
};

template <int Code>
struct Push : NotifyResponse {
    static constexpr int kNotifyType = Code;

    Push() { notifyType = Code; }
};

}  // namespace Notify

/// A namespace's `Replies`.
template <class... Replies>
struct ReplyList {};

struct ReplyClass;
using ReplyClasses = std::span<const ReplyClass>;

}  // namespace VTProtocol
