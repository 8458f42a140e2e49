#include "protocol/Donation.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Donation {

ReplyClasses replyClasses() {
    return listReplies<GetDonationListResponse, DoDonationResponse, RefreshDonationResponse,
                       GetDonationOwnerResponse>();
}

}  // namespace VTProtocol::Donation
