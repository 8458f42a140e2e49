#include "data/NationalWarDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/NationalWar.h"

using namespace handlers;
using namespace VTProtocol::NationalWar;

namespace {

MemNationalWarShowInfo& summary() {
    return writableWorld().nationalWar().showInfo;
}

template <class Info>
void takeStage(const Info& info) {
    takeIfGiven(summary().starttime, info.starttime);
    takeIfGiven(summary().endtime, info.endtime);
    summary().state = info.state;
}

void onWarInfo(const getNationalWarInfoResponse& reply) {
    takeStage(reply.nationalWarInfo);
    summary().battleId = reply.nationalWarInfo.battleId;
    summary().supportCid = reply.supportCid;
    summary().hasJoin = reply.hasJoin;
}

void onConveneInfo(const GetConveneInfoRespons& reply) {
    takeStage(reply.conveneCampInfo);
}

void onJoined(const joinTheWarResponse&) {
    summary().hasJoin = 1;
}

void onSupportCitySet(const setSupportCityResponse& reply) {
    summary().hasJoin = 1;
    summary().supportCid = reply.supportCid;
    summary().state = reply.nationalWarInfo.state;
}

template <class Reply>
void onMarchStarted(const Reply& reply) {
    startMarch(reply.troop);
}

void onGiftsSent(const SendGiftsRespons& reply) {
    setMoney(reply.money);
}

}  // namespace

NationalWarHandler::NationalWarHandler()
    : BaseNetHandler("NationalWar", {
                                        onWarInfo,
                                        onConveneInfo,
                                        onJoined,
                                        onSupportCitySet,
                                        onMarchStarted<StartConveneDispatchRespons>,
                                        onMarchStarted<StartMarchingRespons>,
                                        onGiftsSent,
                                    }) {}
