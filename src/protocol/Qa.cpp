#include "protocol/Qa.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Qa {

ReplyClasses replyClasses() {
    return listReplies<AddResourceResponse, AddAllGoodsResponse, CompleteTaskRespons, AddSoldierResponse>();
}

}  // namespace VTProtocol::Qa
