/*
 * Follows research from its start to a stop or a finish. Starting, stopping and researching at
 * once take the listed technologies from the reply's raw data, while a normal finish updates a
 * single technology from its queue record. Queue, resources and building state are refreshed
 * alongside, as far as each case touches them.
 */
#include "app/audio/AudioManager.h"
#include "app/events/CityAdmin.h"
#include "data/CollegeUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Technic.h"
#include "util/CheckedFormat.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Technic;

namespace {

void refreshTechnologies(const Json::Value& reply) {
    // The reply's records are of another type than the store takes, so cid, level and tid are
    // copied over and any other field keeps its default.
    std::vector<MemSysTechnic> technics;
    for (const auto& listed : json::get<std::vector<MemCollegeTech>>(reply, "techList")) {
        technics.push_back({.cid = listed.cid, .level = listed.level, .tid = listed.tid});
    }
    writableCity().refreshSysTech(technics);
}

void onStarted(const StartUpgradeTechnicRespons& reply) {
    playEffect("music/research_start.ogg");
    // If the reply holds no queue object, only the queue refresh is skipped; resources, buildings
    // and technologies are still brought up to date.
    if (const Json::Value& queue = json::member(reply.data, "queue"); queue.isObject()) {
        queues().refreshTechnicQueue(json::read<MemTechnicQueue>(queue), true);
    }
    syncResource();
    requestBuildingState();
    refreshTechnologies(reply.data);
}

void onStopped(const StopUpgradeTechnicRespons& reply) {
    queues().removeTechnicQueueByTid(json::get<int>(reply.data, "stopedTid"));
    syncResource();
    requestBuildingState();
    refreshTechnologies(reply.data);
}

void onFinished(const FinishTechnicResponse& reply) {
    const MemTechnicQueue& research = reply.technic;
    // The new level is stored before the event, so that listeners find the research already
    // finished in the city store.
    writableCity().refreshSysTech(research.cid, research.id, research.level, research.tid);
    trigger<TechnicFinishedAtOnce>(research.tid);
    queues().refreshTechnicQueue(research, false);
    setMoney(reply.userMoney);
    requestBuildingState();
}

template <class Reply>
void onResearchedAtOnce(const Reply& reply) {
    setMoney(json::get<int>(reply.data, "money"));
    syncResource();
    refreshTechnologies(reply.data);
    // The name comes from upgradeNowTid, which is set outside this handler. It must still point to
    // the technology just researched when the reply arrives, or the toast names another one.
    const std::string name = CollegeUtil::getTechName(CollegeUtil::upgradeNowTid);
    showToast(ToastType::Success, trPrintf("toast_message_technic_upgrade_success", name));
}

}  // namespace

TechnicHandler::TechnicHandler()
    : BaseNetHandler("Technic", {onStarted, onStopped, onFinished, onResearchedAtOnce<UpgradeImmediatelyRespons>,
                                 onResearchedAtOnce<UpgradeImmediatelyLackResRespons>}) {}
