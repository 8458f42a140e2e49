/*
 * Handles recruiting at the hotel, both of ordinary heroes and of the star hero on offer. Every
 * reply about the star hero ends in takeStarHeroOffer, which is given the current offer and its
 * refresh time, while both kinds of recruiting share welcome for the hero count and the toast.
 */
#include "data/StarHeroState.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Hotel.h"
#include "ui/guide/GuideManager.h"

using namespace handlers;
using namespace VTProtocol::Hotel;

namespace {

void welcome(const MemHero& hero) {
    // The count is adjusted by one here, until onHeroList in OfficeHandler sets it from a full
    // list.
    addCityHeroes(1);
    toastSuccess("toast_message_hero_recruit_success", hero.name);
}

void onRecruited(const RecruitHeroResponse& reply) {
    welcome(reply.newHero);
    syncResource();
    // Only ordinary recruiting moves the guide on; the star hero sends no signal.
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
    // Two heroes come in this reply: newHero has just been recruited, and hero is the offer to
    // show from now on.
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
