/*
 * Builds the city reply classes from the header's Replies list.
 */
#include "protocol/City.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::City {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::City
