#include "protocol/ReplyClass.h"

#include "protocol/Test.h"

namespace VTProtocol {

const std::vector<ReplyClass>& allReplyClasses() {
    static const std::vector<ReplyClass> all = [] {
        const ReplyClasses namespaces[] = {
            Test::replyClasses(),
        };
        std::vector<ReplyClass> joined;
        for (const ReplyClasses classes : namespaces) joined.insert(joined.end(), classes.begin(), classes.end());
        return joined;
    }();
    return all;
}

}  // namespace VTProtocol
