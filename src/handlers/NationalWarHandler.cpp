/*
 * Keeps the summary of the national war up to date from the replies, and passes marches and money
 * on to their shared functions. Each change to the summary goes through changeSummary, and each
 * reply writes only the fields it knows about, leaving the others as earlier replies set them.
 */
#include <functional>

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

/// Changes the summary of the player's alliance in the war, through the war's one writer.
void changeSummary(const std::function<void(MemNationalWarShowInfo&)>& change) {
    // Holds the change by reference, so it has to run before this function returns; the same goes
    // for the lambdas below that capture their reply.
    changeNationalWar([&](NationalWarDataManager& war) { change(war.showInfo); });
}

template <class Info>
void takeStage(MemNationalWarShowInfo& summary, const Info& info) {
    // A time that the reply does not give keeps its stored value, whereas the state is overwritten
    // every time.
    takeIfGiven(summary.starttime, info.starttime);
    takeIfGiven(summary.endtime, info.endtime);
    summary.state = info.state;
}

void onWarInfo(const getNationalWarInfoResponse& reply) {
    changeSummary([&](MemNationalWarShowInfo& summary) {
        takeStage(summary, reply.nationalWarInfo);
        summary.battleId = reply.nationalWarInfo.battleId;
        summary.supportCid = reply.supportCid;
        summary.hasJoin = reply.hasJoin;
    });
}

void onConveneInfo(const GetConveneInfoRespons& reply) {
    // Touches only the times and the state; battleId, supportCid and hasJoin stay.
    changeSummary([&](MemNationalWarShowInfo& summary) { takeStage(summary, reply.conveneCampInfo); });
}

void onJoined(const joinTheWarResponse&) {
    // The reply's contents are not needed: its arrival alone means that the player has joined.
    changeSummary([](MemNationalWarShowInfo& summary) { summary.hasJoin = 1; });
}

void onSupportCitySet(const setSupportCityResponse& reply) {
    changeSummary([&](MemNationalWarShowInfo& summary) {
        // Choosing a city to support counts as joining, so no separate joinTheWarResponse is
        // needed for the flag.
        summary.hasJoin = 1;
        summary.supportCid = reply.supportCid;
        summary.state = reply.nationalWarInfo.state;
    });
}

template <class Reply>
void onMarchStarted(const Reply& reply) {
    // Works for any reply with a troop, here convening and marching.
    startMarch(reply.troop);
}

void onGiftsSent(const SendGiftsRespons& reply) {
    // The reply gives the new total, not the amount spent, so nothing is subtracted.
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
