#include "protocol/Wall.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Wall {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Wall
