#include "protocol/Sign.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Sign {

ReplyClasses replyClasses() {
    return listReplies<GetSignInfoResponse, SignTodayResponse>();
}

}  // namespace VTProtocol::Sign
