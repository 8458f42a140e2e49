// The donation list, the owner's counts, a donation and the refresh for gold.

#include "sandbox/game/Donations.h"
#include "sandbox/game/Economy.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

// Passed below as both the lowest and the highest "refreshType", which leaves 1 as the one kind of
// refresh.
constexpr int kForGold = 1;

Json::Value getUserDonationList(Call& call) {
    return donationList(call.player());
}

Json::Value getDonationOwner(Call& call) {
    return object(
        {{"count", donationOwned(call.player(), call.city(), call.number("donationType"), call.number("typeId"))}});
}

Json::Value doDonation(Call& call) {
    return donate(call.player(), call.city(), call.number("donationId"));
}

Json::Value refreshDonation(Call& call) {
    Player& player = call.player();
    const int type = call.number("refreshType", kForGold, kForGold);
    // Paid before the new list is dealt: if the payment throws, the old donations stay.
    spendMoney(player, advancedDonationRefreshPrice());
    // The reply is the newly dealt list itself, with the refresh type added so that the client can
    // tell what it asked for.
    return with(dealDonationsNow(player), {{"refreshType", type}});
}

}  // namespace

Replies repliesOfDonation() {
    return {
        {"getUserDonationList", getUserDonationList},
        {"getDonationOwner", getDonationOwner},
        {"doDonation", doDonation},
        {"refreshDonation", refreshDonation},
    };
}

}  // namespace sandbox
