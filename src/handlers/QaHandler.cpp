/*
 * Answers the three "Qa" replies, each with a success toast. Only the reply for added resources
 * also carries a value onward, which goes to refreshCityResource before its toast appears.
 */
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Qa.h"

using namespace handlers;
using namespace VTProtocol::Qa;

namespace {

void onResourcesAdded(const AddResourceResponse& reply) {
    refreshCityResource(reply.resource);
    showToast(ToastType::Success, "Qa::AddResource Success!");
}

void onGoodsAdded(const AddAllGoodsResponse&) {
    showToast(ToastType::Success, "Qa::AddAllGoods Success!");
}

void onSoldiersAdded(const AddSoldierResponse&) {
    showToast(ToastType::Success, "Qa::AddSoldier Success!");
}

}  // namespace

QaHandler::QaHandler() : BaseNetHandler("Qa", {onResourcesAdded, onGoodsAdded, onSoldiersAdded}) {}
