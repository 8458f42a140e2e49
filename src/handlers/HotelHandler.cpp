#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Hotel.h"
#include "ui/guide/GuideManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace VTProtocol::Hotel;

namespace {

constexpr int kHotelLevelForStarHeroes = 5;
/// An offer of fewer stars gets no badge on the hotel.
constexpr int kStarsWorthNotice = 4;

void takeStarHeroOffer(const MemHotelStarHero& hero, int secondsLeft) {
    const MemBuilding* hotel = data().getFirstBuildingInCity(BuildingKind::Hotel);
    const bool isOffered = hotel && hotel->level >= kHotelLevelForStarHeroes;
    MemBuildingState& state = data().buildingStateInfo;
    state.starHeroAppears = isOffered && hero.star >= kStarsWorthNotice ? 1 : 0;
    state.starHeroNextTime = isOffered ? saturatedSum(static_cast<int>(serverSeconds()), secondsLeft) : 0;
}

void welcome(const MemHero& hero) {
    addCityHeroes(1);
    toastSuccess("toast_message_hero_recruit_success", hero.name);
}

void onRecruited(const RecruitHeroResponse& reply) {
    welcome(reply.newHero);
    syncResource();
    guideSignal("recruit_a_hero");
}

void onStarHero(const GetStarHeroRespons& reply) {
    takeStarHeroOffer(reply.hero, reply.freshTime);
}

void onStarHeroReset(const ResetStarHeroRespons& reply) {
    toastSuccess("hotel_recruit_reset_star_hero_success");
    takeStarHeroOffer(reply.hero, reply.freshTime);
}

void onStarHeroRecruited(const RecruitStarHeroRespons& reply) {
    welcome(reply.newHero);
    CountlyPlatform::sendEventRecruitStartHero();
    takeStarHeroOffer(reply.hero, reply.freshTime);
}

void onInquiry(const AskDetailRespons& reply) {
    toastSuccess("toast_message_start_hero_ask_detail_success");
    refreshUser(reply.user);
    syncResource();
    CountlyPlatform::sendEventAskHero();
}

}  // namespace

HotelHandler::HotelHandler()
    : BaseNetHandler("Hotel", {
                                  onRecruited,
                                  onStarHero,
                                  onStarHeroReset,
                                  onStarHeroRecruited,
                                  onInquiry,
                                  confirm<ResetRecruitHeroResponse, "toast_message_hero_reset_recruit_success">,
                              }) {}
