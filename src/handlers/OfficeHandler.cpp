/*
 * Handles what the player does with heroes in the office: appointing a chief, dismissing,
 * releasing, summoning, calling back, adding points and giving largess. The city store holds
 * separate counts of heroes and captives, which single replies move by one and onHeroList sets
 * afresh from a full list. The hero events let the screens follow, and some replies also ask for
 * the building state or the resources again.
 */
#include <algorithm>
#include <vector>

#include "app/events/Heroes.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Office.h"
#include "ui/guide/GuideManager.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Office;

namespace {

void onChiefSet(const SetCityChiefResponse& reply) {
    // A reply without a hero means that the chief has stepped down: chiefhid becomes 0, the other
    // toast is shown and the event gets null.
    writableCity().city.chiefhid = reply.hero ? reply.hero->hid : 0;
    toastSuccess(reply.hero ? "toast_message_hero_assign_chief_success" : "toast_message_hero_resign_chief_success");
    syncResource();
    // The pointer leads into the reply and is good only as long as the reply lives.
    trigger<CityChiefAppointed>(reply.hero ? &*reply.hero : nullptr);
    guideSignal("assign_an_officer");
}

void onDismissed(const DismissHeroResponse& reply) {
    toastSuccess("toast_message_hero_dismiss_success", reply.hero.name);
    addCityHeroes(-1);
    trigger<HeroDismissed>(reply.hero.hid);
    std::vector<std::int64_t>& withPoints = writablePlayer().pointHeroIdList;
    const auto listed = std::find(withPoints.begin(), withPoints.end(), reply.hero.hid);
    // The hero may not be in the list, and erasing the end iterator would be undefined behaviour,
    // hence the check. Only the first match is removed.
    if (listed != withPoints.end()) withPoints.erase(listed);
}

void onReleased(const ReleaseHeroResponse& reply) {
    toastSuccess("toast_message_hero_release_success", reply.hero.name);
    trigger<HeroReleased>(reply.hero.hid);
    requestBuildingState();
}

void onSummoned(const SureSummonHeroResponse& reply) {
    addCityHeroes(1);
    // A captive joins the city's own heroes, so one count rises as the other falls. The check
    // keeps a count that is already 0 from turning negative.
    if (int& captives = writableCity().city.currentCityCaptiveHeroCount; captives > 0) --captives;
    toastSuccess("toast_message_hero_summon_success", reply.hero.name);
    trigger<HeroSummoned>(reply.hero);
    requestBuildingState();
    syncResource();  // it cost silver
}

void onCalledBack(const SureCallbackHeroResponse& reply) {
    // Calling a hero back raises the count of heroes but leaves the captives alone, as the hero
    // was not one of them.
    addCityHeroes(1);
    toastSuccess("toast_message_hero_callback_success", reply.hero.name);
    trigger<HeroRecalled>(reply.hero);
    requestBuildingState();
    syncResource();  // it cost silver
}

void onPointsAdded(const AddHeroPointResponse& reply) {
    toastSuccess("toast_message_hero_add_point_success", reply.hero.name);
    trigger<HeroPointsChanged>(reply.hero);
}

void onPointsCleared(const ClearHeroPointResponse& reply) {
    toastSuccess("toast_message_hero_reset_attributes_success", reply.hero.name);
    // The same event as for adding points: subscribers get the hero as it now is and need not know
    // which way the points went.
    trigger<HeroPointsChanged>(reply.hero);
}

void onHeroList(const GetHeroListWithLargessRespons& reply) {
    constexpr int kCaptiveState = 5;
    const auto captives = std::count_if(reply.heroList.begin(), reply.heroList.end(),
                                        [](const MemHero& hero) { return hero.state == kCaptiveState; });
    // Absolute values, which replace whatever the steps of one had added up to. For a list of 8
    // heroes with 2 in state 5, the captives become 2 and the heroes 6; an empty list sets both to
    // 0.
    writableCity().city.currentCityCaptiveHeroCount = static_cast<int>(captives);
    writableCity().city.currentCityHeroCount = static_cast<int>(std::ssize(reply.heroList) - captives);
}

void onLargess(const LargessHeroResponse& reply) {
    toastSuccess("toast_message_hero_largess_success");
    // The time comes from the reply, whereas announceHeroBuff has to take it from the server
    // clock.
    trigger<HeroBuffed>(reply.hero, reply.largessTime);
}

}  // namespace

OfficeHandler::OfficeHandler()
    : BaseNetHandler("Office", {
                                   onChiefSet,
                                   onDismissed,
                                   onReleased,
                                   onSummoned,
                                   onCalledBack,
                                   onPointsAdded,
                                   onPointsCleared,
                                   onHeroList,
                                   onLargess,
                               }) {}
