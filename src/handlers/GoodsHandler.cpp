/*
 * Turns "Goods" replies into store writes, queue refreshes, events and toasts. The table in the
 * constructor at the end lists a function for each reply type, and the functions share no state
 * except the stores and the queue controller. Where the reply names the goods spent, GoodsUsed
 * carries them; speed-ups, burning down and ennobling send it with null. City moves, field
 * conversion, the flag letter and the hero goods do not send it from here at all.
 */
#include "app/events/City.h"
#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Shop.h"
#include "data/GoodsIds.h"
#include "data/PacketGoodsManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/GoodsEffects.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Goods;

namespace {

// Bounds the lookup of rank names, not the rank itself: 0 to 11 have a name of their own.
constexpr int kHighestNobility = 11;

// The values of a speed-up's `useType`.
enum WorkQueue { Construction, Research };
// Both enums count from 0 and the order of the names is the value in the reply, so 0 means
// Construction in one reply and Soldiers in the other. Neither may be reordered.
enum TrainingQueue { Soldiers, Defences };

/// For the replies that do not say which goods were spent.
void announceUse() {
    // Subscribers to GoodsUsed must therefore check the pointer before reading it.
    trigger<GoodsUsed>(nullptr);
}

// ---- From the bag

void onUsed(const UseGoodsResponse& reply) {
    // The value is passed on unparsed, since its meaning depends on the goods; only the VIP
    // branches below read it as a number.
    GoodsUtil::showUseGoods(reply.itemType, reply.value, reply.msg);
    const int gid = reply.goods.gid;
    if (gid == GoodsIds::kTruce) clearAttackAlerts();
    if (gid == GoodsIds::kDonationRefresh) CountlyPlatform::sendEventNormalRefreshDonation();
    if (gid == GoodsIds::kAnniversaryTreasure) CountlyPlatform::sendEventOneYearExchangeTreasure();
    if (GoodsIds::kVipPoints.contains(gid)) trigger<VipPointsGained>(json::toInt(reply.value));
    // The level goes back in as it stands, because these goods change only the time.
    if (GoodsIds::kVipTime.contains(gid)) setVip(playerStore().vipLevel, json::toInt(reply.value));
    syncResource();
    // Points into the reply, so a subscriber that needs the goods after the reply is gone has to
    // copy them.
    trigger<GoodsUsed>(&reply.goods);
}

void onUsedInBatch(const UseGoodsInBatchResponse& reply) {
    GoodsUtil::showUseGoods(reply.itemType, reply.value, reply.msg);
    if (GoodsIds::kVipPoints.contains(reply.goods.gid)) trigger<VipPointsGained>(json::toInt(reply.value));
    // The list may as well hold goods or resources, which have no material's id.
    auto materials = json::read<std::vector<MemStuff>>(reply.value);
    // With ids 3, 0 and 3 the middle entry is dropped here, and mergeStuff then folds the other
    // two into the one entry for each material that gainMaterials expects.
    std::erase_if(materials, [](const MemStuff& material) { return material.cfgId == 0; });
    // Runs even when nothing is left in the list, so StuffGoodsChanged follows every batch.
    gainMaterials(GoodsUtil::mergeStuff(materials));
    syncResource();
    trigger<GoodsUsed>(&reply.goods);
}

void onGemBoxesOpened(const OpenListResponse& reply) {
    // The reply for any other goods is dropped without a word to the player.
    if (GoodsIds::kGemBoxes.contains(reply.gid)) GoodsUtil::showChest(reply.goodsList);
}

void onRedPackets(const GetRedPacketGoodsRespons& reply) {
    PacketGoodsManager::getInstance().refreshAllGoods(reply.goodsList);
}

// ---- Speed-ups

void speedUpConstruction(MemBuilding building) {
    // The helpId already in the queue is kept over the one in the reply, as the refresh below
    // passes on the whole record. Without a stored queue the reply's own helpId stays. The
    // parameter is a copy so that it can be changed here.
    if (const MemBuilding* queue = queueStore().getBuildingQueue(building.id)) building.helpId = queue->helpId;
    queues().refreshBuildingQueue(building, false);
    // Replaces the whole stored building, helpId included. A building that the city store does not
    // hold is skipped.
    if (MemBuilding* stored = writableCity().getBuilding(building.id)) *stored = building;
}

void speedUpResearch(MemTechnicQueue research) {
    // Same rule as for buildings: a helpId already stored wins over the reply's.
    if (const MemTechnicQueue* queue = queueStore().getTechnicQueue(research.id)) research.helpId = queue->helpId;
    queues().refreshTechnicQueue(research, false);
    trigger<TechnicQueueSpedUp>(research);
}

void onWorkSpedUp(const UseMojiaGoodsResponse& reply) {
    // What the queue field holds depends on useType, so it is parsed only once the type is known.
    // An unknown type refreshes nothing but is still announced.
    if (reply.useType == Construction) speedUpConstruction(json::read<MemBuilding>(reply.queue));
    if (reply.useType == Research) speedUpResearch(json::read<MemTechnicQueue>(reply.queue));
    announceUse();
}

void onTrainingSpedUp(const UseTrainerResponse& reply) {
    if (reply.useType == Soldiers) {
        const auto queue = json::read<MemBarrackQueue>(reply.queue);
        // The queue is refreshed before the event, so subscribers that look it up find the new
        // times.
        queues().refreshBarrackQueue(queue, false);
        trigger<BarrackQueueSpedUp>(queue);
    } else if (reply.useType == Defences) {
        const auto queue = json::read<MemDefenceQueue>(reply.queue);
        queues().refreshDefenceQueue(queue, false);
        trigger<DefenceQueueSpedUp>(queue);
    }
    announceUse();
}

void onMarchSpedUp(const UseRapidMarchResponse& reply) {
    const MemReportTroop* stored = queueStore().getTroopQueue(reply.troop.id);
    // A copy, not the pointer, so the event shows the old march even if a subscriber alters the
    // queue store. It is empty when the march was not stored, and the event then gets null.
    const auto before = stored ? std::optional(*stored) : std::nullopt;
    trigger<TroopQueueCompleted>(before ? &*before : nullptr, &reply.troop);
    // Must follow the event: until here the store still holds the march as it was before the
    // speed-up.
    queues().refreshTroopQueue(reply.troop, false);
    announceUse();
}

// ---- The city

template <class Reply>
void onCityMoved(const Reply& reply) {
    // Serves three reply types, which need nothing in common but targetCid.
    trigger<CitySwitched>(CitySwitch{.cityId = reply.targetCid});
}

void onFieldConverted(const ChangeResourceBuildingResponse& reply) {
    const auto kind = static_cast<BuildingKind>(reply.targetType);
    // An unknown kind or a building that is not in the store leaves the city as it was; the toast
    // below appears all the same.
    if (MemBuilding* stored = writableCity().getBuilding(reply.buildingId); stored && isKnownKind(kind)) {
        stored->bid = kind;
        trigger<BuildingKindChanged>(MemBuilding(*stored));
    }
    toastSuccess("toast_change_building_success");
}

void onBurntDown(const UseFireBarrelResponse& reply) {
    if (MemBuilding* stored = writableCity().getBuilding(reply.buildingId)) {
        // Razing the College also clears the technic being upgraded. The kind is read from the
        // stored record.
        if (stored->bid == BuildingKind::College) writableCity().buildingStateInfo.upgradingTechnic.tid = 0;
        stored->level = 0;
        // Copied after the level is set to 0, so the event and the queue calls below all see a
        // building of level 0, whatever subscribers do to the store.
        const MemBuilding building = *stored;
        trigger<BuildingWorkFinished>(BuildingOperation::Demolish, building);
        queues().removeRazedBuilding(building);
        queues().removeBuildingQueue(building.id);
    }
    announceUse();
}

// ---- The player and the heroes

void onEnnobled(const UseTuiEnLingGoodsResponse& reply) {
    writablePlayer().user.nobility = reply.nobility;
    // Guards the name only. A nobility of 12 is stored as 12 but announced with the name at index
    // 0.
    const bool hasName = reply.nobility >= 0 && reply.nobility <= kHighestNobility;
    toastSuccess("toast_message_nobility_promoted", trAt("rank_name", hasName ? reply.nobility : 0));
    announceUse();
}

void onFlagLetterChanged(const ChangeUserFlagCharResponse& reply) {
    writablePlayer().user.flagchar = reply.newchar;
    toastSuccess("toast_message_flagchar_changed");
}

void onHeroExpAdded(const UseAddHeroExpBookResponse& reply) {
    announceHeroExp(reply.hero);
}

void onHeroBuffed(const UseHeroBufferGoodsResponse& reply) {
    announceHeroBuff(reply.hero);
}

}  // namespace

// The onCityMoved entries spell out their reply type, as each one needs its own instance of the
// template.
GoodsHandler::GoodsHandler()
    : BaseNetHandler("Goods", {onUsed, onUsedInBatch, onGemBoxesOpened, onRedPackets, onWorkSpedUp, onTrainingSpedUp,
                               onMarchSpedUp, onCityMoved<ChangeCityPositionResponse>,
                               onCityMoved<ChangeCityPositionPointingResponse>,
                               onCityMoved<ChangeCityPositionPointingNoLimitResponse>, onFieldConverted, onBurntDown,
                               onEnnobled, onFlagLetterChanged, onHeroExpAdded, onHeroBuffed}) {}
