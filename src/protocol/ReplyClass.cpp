/*
 * Joins the descriptors of the namespaces named by `VT_REPLY_NAMESPACES` into one vector, which is
 * built on the first call and shared by later ones.
 */
#include "protocol/ReplyClass.h"

#include "protocol/AllReplies.h"

namespace VTProtocol {

const std::vector<ReplyClass>& allReplyClasses() {
    // A local static is initialised once, even if several threads make the first call together.
    static const std::vector<ReplyClass> all = [] {
// The trailing comma makes each expansion an array element of its own.
#define VT_CLASSES_OF(Namespace) Namespace::replyClasses(),
        const ReplyClasses namespaces[] = {VT_REPLY_NAMESPACES(VT_CLASSES_OF)};
#undef VT_CLASSES_OF
        std::vector<ReplyClass> joined;
        for (const ReplyClasses classes : namespaces) joined.insert(joined.end(), classes.begin(), classes.end());
        return joined;
    }();
    return all;
}

}  // namespace VTProtocol
