#include "protocol/Trick.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Trick {

ReplyClasses replyClasses() {
    return listReplies<GetTrickListRespons, UseTrickRespons>();
}

}  // namespace VTProtocol::Trick
