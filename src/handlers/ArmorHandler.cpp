/*
 * Reacts to two armour replies: a breakdown shows the returned item in a toast and then announces
 * the armour's id, while a forging is only reported to the statistics with its type.
 */
#include "app/events/Heroes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Armor.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Armor;

namespace {

void onBrokenDown(const BrokenDownRespons& reply) {
    showToast(ToastType::Success, tr("task_txt_you_got") + reply.backStuff.name + " X1");
    trigger<EquipmentBrokenDown>(reply.aid);
}

void onForged(const SynthArmorRespons& reply) {
    CountlyPlatform::sendEventCraftEquipment(reply.armor.type);
}

}  // namespace

ArmorHandler::ArmorHandler() : BaseNetHandler("Armor", {onBrokenDown, onForged}) {}
