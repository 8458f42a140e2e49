/*
 * Carries out the effects that several goods share, so that handlers calling these functions leave
 * the same stores and events behind. The functions keep no state of their own.
 */
#include "handlers/GoodsEffects.h"

#include "app/events/Heroes.h"
#include "app/events/Troops.h"
#include "data/EquipmentSynthStuffDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "routes/Heroes.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;

namespace handlers {

void clearAttackAlerts() {
    trigger<EnemyInfoRead>();
    // Emptied after the event, so whoever reads the list while EnemyInfoRead is being triggered
    // still finds the entries.
    writablePlayer().attackTroopList.clear();
}

void gainMaterials(const std::vector<MemStuff>& materials) {
    routes::addMaterialsToOpenSynthesis(materials);
    EquipmentSynthStuffDataManager::getInstance().addStuff(materials);
    // Comes last, when both the open synthesis and the material manager have been given the gain.
    trigger<StuffGoodsChanged>();
}

void announceHeroExp(const MemHero& hero) {
    toastSuccess("toast_message_hero_addexp_success", hero.name);
    trigger<HeroExpAdded>(hero);
}

void announceHeroBuff(const MemHero& hero) {
    toastSuccess("toast_message_hero_add_buffer_success");
    trigger<HeroBuffed>(hero, serverSeconds());
}

}  // namespace handlers
