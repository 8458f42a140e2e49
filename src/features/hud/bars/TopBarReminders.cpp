/*
 * Drives the top bar's reminders of food, of a hero with points to assign, of troops and of the
 * national war. build() finds and hides them, starts the pulses and connects taps and events;
 * refresh() then sets food and war for the time it is given. The hero reminder follows the front
 * of pointHeroIdList: requestHeroDetail() asks for that hero, and onHeroDetail() shows or hides
 * the reminder. A tap asks once more, with openHeroWhenReplied_ set so that the reply opens the
 * hero's screen.
 */
#include "features/hud/bars/TopBarReminders.h"

#include "app/events/City.h"
#include "app/events/Heroes.h"
#include "app/events/World.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "engine/actions/Actions.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/bars/TopBarDialogs.h"
#include "handlers/asks/Player.h"
#include "protocol/Office.h"
#include "routes/CrossBattle.h"
#include "routes/Heroes.h"
#include "routes/NationalWar.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr const char* kHeroButton = "img_hero_back/btn_remind_hero";
constexpr float kFadeSeconds = 0.8333f;
constexpr int kFadedOpacity = 110;
constexpr float kScaleSeconds = 0.5f;
constexpr float kSmall = 0.8f;
/// The hero reminder makes room for the food reminder.
constexpr float kHeroXWithFood = 366;
constexpr float kHeroX = 430;
/// The city that supported the national war is reminded of it for two hours after the war.
constexpr std::int64_t kNationalAfterEnd = 7200;
/// A hero in this state or later is away, and has no points to assign here.
constexpr int kBusyHeroState = 2;
/// How long a tap on the hero reminder waits for the hero before the reminder takes taps again.
constexpr const char* kHeroWait = "hero";
constexpr float kHeroWaitSeconds = 20;

}  // namespace

void TopBarReminders::build(GameWidget& bar) {
    bar_ = &bar;
    food_ = bar.child("img_resource_back");
    hero_ = bar.child("img_hero_back");
    national_ = bar.child("img_national_back");
    for (Widget* back : {food_, hero_, national_, bar.child("img_troop_back")}) back->setEnabled(false);
    startPulses();
    bar.onTap(kHeroButton, [this] { onTapHero(); });
    bar.onTap("img_resource_back/btn_remind_food", [this] { onTapFood(); });
    bar.onTap("img_troop_back/btn_remind_troop", routes::showCallBackCrossTroops);
    bar.onTap("img_national_back/btn_remind_national",
              [this] { routes::showNationalWarSupportTip(national_->convertToWorldSpace({})); });
    // The war is read once here, since the listeners added next hear only later changes.
    takeNationalWar();
    listenToEvents();
}

void TopBarReminders::startPulses() {
    // A picture takes two fades of 0.8333 seconds, about 1.67 in all, and a button two scalings of
    // 0.5, so the two pulses run at different paces.
    for (const char* image :
         {"img_resource_back/img_remind_food", "img_hero_back/img_remind_hero", "img_troop_back/img_remind_troop"}) {
        bar_->child(image)->runAction(
            repeatForever(sequence(fadeTo(kFadeSeconds, kFadedOpacity), fadeTo(kFadeSeconds, 255))));
    }
    for (const char* button : {"img_resource_back/btn_remind_food", kHeroButton, "img_troop_back/btn_remind_troop"}) {
        bar_->child(button)->runAction(
            repeatForever(sequence(scaleTo(kScaleSeconds, kSmall), scaleTo(kScaleSeconds, 1))));
    }
    bar_->child("img_national_back/btn_remind_national");
}

void TopBarReminders::listenToEvents() {
    bar_->listenToAll<NationalWarChanged, CitySwitched>([this] {
        takeNationalWar();
        refreshNational(serverSeconds());
    });
    bar_->listen<HeroDismissed>([this] {
        if (playerStore().pointHeroIdList.empty()) hero_->setEnabled(false);
    });
    bar_->listen<HeroPointsChanged>([this](const MemHero& hero) {
        // The points are all assigned when the three sums add up to the level: 5 + 4 + 3 at level
        // 12 is done, while 5 + 4 + 2 is not, and that hero keeps its place in the list.
        if (hero.affairsAdd + hero.braveryAdd + hero.wisdomAdd != hero.level) return;
        // The finished hero has to leave the list first, or askAfterNextHero() would ask for the
        // same one again.
        asks::dropFirstPointHero();
        askAfterNextHero();
    });
    bar_->listen<HeroLevelledUp>([this](int cityId) {
        // A level gained in a city other than the current one leaves the reminder as it is.
        if (cityId == cityStore().getCurrentCityId()) askAfterNextHero();
    });
}

void TopBarReminders::prepareShow() {
    if (!playerStore().pointHeroIdList.empty()) requestHeroDetail(playerStore().pointHeroIdList.front());
}

void TopBarReminders::refresh(std::int64_t now) {
    const bool hungry = bars::isFoodShort(cityStore().cityResource);
    food_->setEnabled(hungry);
    hero_->setPositionX(hungry ? kHeroXWithFood : kHeroX);
    refreshNational(now);
}

void TopBarReminders::takeNationalWar() {
    const NationalWarDataManager& war = worldStore().nationalWar();
    supportsWar_ = war.showInfo.supportCid == cityStore().getCurrentCityId();
    warEnd_ = war.endTime;
}

void TopBarReminders::refreshNational(std::int64_t now) {
    // For a supporting city, a war that ended at 10000 keeps its reminder through 17199 and loses
    // it at 17200.
    national_->setEnabled(supportsWar_ && now < warEnd_ + kNationalAfterEnd);
}

void TopBarReminders::askAfterNextHero() {
    const auto& heroes = playerStore().pointHeroIdList;
    if (heroes.empty()) return hero_->setEnabled(false);
    requestHeroDetail(heroes.front());
}

/// In the background, but for the tap, which the player waits for behind the busy overlay. The first reply of the kind
/// answers the tap, whichever request it was for.
void TopBarReminders::requestHeroDetail(std::int64_t heroId, bool busy) {
    bar_->request(VTProtocol::Office::GetHeroDetailRequest{.hid = heroId},
                  [this](const VTProtocol::Office::GetHeroDetailResponse& reply) { onHeroDetail(reply.hero); },
                  {.busy = busy, .onFailure = [this] {
                       if (openHeroWhenReplied_) stopWaitingForHero();
                   }});
}

void TopBarReminders::onHeroDetail(const MemHero& hero) {
    if (hero.state >= kBusyHeroState) {
        // A busy hero hides the reminder and is not stored, so storedHero_ keeps the last hero the
        // reminder was shown for, which is the one a tap asks about.
        hero_->setEnabled(false);
    } else {
        storedHero_ = hero;
        hero_->setEnabled(true);
    }
    if (!openHeroWhenReplied_) return;
    // Ends the wait before the screen opens: the timer is cancelled and the flag cleared, so
    // another reply does not open the screen a second time.
    stopWaitingForHero();
    routes::showHeroDetail(storedHero_, hero_->convertToWorldSpace({}));
}

void TopBarReminders::onTapHero() {
    // The button is switched off and the flag set before the request, so a second tap cannot send
    // another and the reply finds the flag up. A reply after the 20 seconds finds it cleared and
    // only updates the reminder.
    bar_->setUsable(kHeroButton, false);
    openHeroWhenReplied_ = true;
    requestHeroDetail(storedHero_.hid, true);
    bar_->scheduleOnce(kHeroWait, kHeroWaitSeconds, [this](float) { stopWaitingForHero(); });
}

/// The reminder takes taps again, with a reply or after silence, or it would stay dead.
void TopBarReminders::stopWaitingForHero() {
    bar_->unschedule(kHeroWait);
    openHeroWhenReplied_ = false;
    bar_->setUsable(kHeroButton, true);
}

void TopBarReminders::onTapFood() {
    auto* warning = prepareDialog<FoodWarningDialog>();
    if (!warning) return;
    // Set before the dialog is shown, so that its entrance starts from the food reminder.
    warning->setEnterAnimateOriginPosition(food_->convertToWorldSpace({}));
    ViewController::getInstance().showDialog(warning);
}
