/*
 * Hands the national-war reply types in `Replies` to the factory.
 */
#include "protocol/NationalWar.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::NationalWar {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::NationalWar
