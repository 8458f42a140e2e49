#include "app/events/City.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Donation.h"
#include "ui/GoodsUtil.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Donation;

namespace {

void onDonated(const DoDonationResponse& reply) {
    GoodsUtil::toastResourcesGoods(reply.rewardList.resources, reply.rewardList.goods);
    MemBuildingLevelUpInfo gains;
    for (const MemResourceGood& resource : reply.rewardList.resources) {
        if (resource.type == ResourceType::Prestige) gains.prestigeAdd = resource.count;
    }
    trigger<BuildingLevelGranted>(gains);
}

void onRefreshed(const RefreshDonationResponse& reply) {
    constexpr int kAdvancedRefresh = 1;
    if (reply.refreshType == kAdvancedRefresh) CountlyPlatform::sendEventAdvanceRefreshDonation();
    toastSuccess("toast_donation_refresh_success");
}

}  // namespace

DonationHandler::DonationHandler() : BaseNetHandler("Donation", {onDonated, onRefreshed}) {}
