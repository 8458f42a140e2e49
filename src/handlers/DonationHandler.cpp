/*
 * Shows what a donation earned and charges gold for an advanced refresh of the list. onRefreshed
 * takes the price that onListed stored, so a list reply has to come before it.
 */
#include "app/events/City.h"
#include "data/records/Building.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Donation.h"
#include "ui/GoodsUtil.h"
#include "util/Saturate.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Donation;

namespace {

void onDonated(const DoDonationResponse& reply) {
    GoodsUtil::toastResourcesGoods(reply.rewardList.resources, reply.rewardList.goods);
    MemBuildingLevelUpInfo gains;
    for (const MemResourceGood& resource : reply.rewardList.resources) {
        // Of the rewards only prestige passes into the gains. The event goes out even when there
        // is none.
        if (resource.type == ResourceType::Prestige) gains.prestigeAdd = resource.count;
    }
    trigger<BuildingLevelGranted>(gains);
}

void onListed(const GetDonationListResponse& reply) {
    writablePlayer().donationAdvancedRefreshPrice = reply.freshTypeAdvanceMoney;
}

/// The reply does not tell the gold left, so a refresh for gold takes the price that the list told.
void onRefreshed(const RefreshDonationResponse& reply) {
    constexpr int kAdvancedRefresh = 1;
    if (reply.refreshType == kAdvancedRefresh) {
        // The subtraction runs in double so that it cannot overflow an int, and the result is then
        // brought back into int range. With 500 gold and a price of 20, setMoney gets 480.
        setMoney(
            saturatedInt(static_cast<double>(playerStore().user.money) - playerStore().donationAdvancedRefreshPrice));
        CountlyPlatform::sendEventAdvanceRefreshDonation();
    }
    toastSuccess("toast_donation_refresh_success");
}

}  // namespace

DonationHandler::DonationHandler() : BaseNetHandler("Donation", {onListed, onDonated, onRefreshed}) {}
