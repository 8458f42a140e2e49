/*
 * Hands the factory the reply types of the donation messages.
 */
#include "protocol/Donation.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Donation {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Donation
