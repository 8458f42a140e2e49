/*
 * Expands each reply list that VT_REPLY_NAMESPACES passes on into one table of examples, built at
 * the first call and shared from then on.
 */
#include "support/protocol/ReplyExamples.h"

#include "protocol/AllReplies.h"
#include "protocol/ReplyClass.h"
#include "util/json/Example.h"

namespace VTProtocol {
namespace {

// The fold over the comma operator runs from left to right, so the examples keep the order of the
// list.
template <class... Replies>
void append(std::vector<ReplyExample>& examples, ReplyList<Replies...>) {
    (examples.push_back({Replies::kType, Replies::kAction, notifyTypeOf<Replies>(), &json::example<Replies>}), ...);
}

}  // namespace

const std::vector<ReplyExample>& allReplyExamples() {
    static const std::vector<ReplyExample> all = [] {
        std::vector<ReplyExample> examples;
#define VT_EXAMPLES_OF(Namespace) append(examples, Namespace::Replies{});
        VT_REPLY_NAMESPACES(VT_EXAMPLES_OF)
#undef VT_EXAMPLES_OF
        return examples;
    }();
    return all;
}

}  // namespace VTProtocol
