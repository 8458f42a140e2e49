/*
 * Defines the messages for listing, carrying out and refreshing donations, each request taking its
 * type and action from its reply. getUserDonationList brings the full state, and the later replies
 * renew only parts of it.
 */
#pragma once

#include <vector>

#include "data/records/Exchange.h"
#include "protocol/Message.h"
#include "protocol/RewardList.h"

/// Tasks in which the player hands in goods or resources for a reward.
namespace VTProtocol::Donation {

// The action is "getUserDonationList", which differs from the struct's name.
struct GetDonationListResponse : Response<"Donation", "getUserDonationList"> {
    std::vector<MemDonation> donationList;
    MemDonationInfo donationInfo;
    int freshTypeNormalMoney = 0;
    int freshTypeAdvanceMoney = 0;
    int donationTotalCount = 0;
    VT_FIELDS(donationList, donationInfo, freshTypeNormalMoney, freshTypeAdvanceMoney, donationTotalCount);
};
struct GetDonationListRequest : RequestFor<GetDonationListResponse> {};

struct DoDonationResponse : Response<"Donation", "doDonation"> {
    int donationId = 0;
    // Comes with the reward, so the remaining count can be updated without fetching the list
    // again.
    int leftDonationCount = 0;
    RewardList rewardList;
    VT_FIELDS(donationId, leftDonationCount, rewardList);
};
struct DoDonationRequest : RequestFor<DoDonationResponse> {
    int cityId = 0;
    int donationId = 0;
    VT_FIELDS(cityId, donationId);
};

// Brings a new donationList but no donationInfo, prices or total count, so those have to be kept
// from the last getUserDonationList.
struct RefreshDonationResponse : Response<"Donation", "refreshDonation"> {
    int refreshType = 0;
    int refreshTime = 0;
    std::vector<MemDonation> donationList;
    VT_FIELDS(refreshType, refreshTime, donationList);
};
struct RefreshDonationRequest : RequestFor<RefreshDonationResponse> {
    int refreshType = 0;
    VT_FIELDS(refreshType);
};

struct GetDonationOwnerResponse : Response<"Donation", "getDonationOwner"> {
    int count = 0;
    VT_FIELDS(count);
};
struct GetDonationOwnerRequest : RequestFor<GetDonationOwnerResponse> {
    int cityId = 0;
    int typeId = 0;
    int donationType = 0;
    VT_FIELDS(cityId, typeId, donationType);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<GetDonationListResponse, DoDonationResponse, RefreshDonationResponse, GetDonationOwnerResponse>;
// Covers exactly the types named in Replies.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Donation
