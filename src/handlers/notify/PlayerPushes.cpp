/*
 * Takes the pushes about the player: money, rank, state, tasks, heroes' progress and wars. Values
 * with a shared setter in `handlers` go through it, and the rest are written to the player's store
 * here, in most cases with an event or a toast after them. `addPlayerPushes` registers the
 * handlers.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/events/App.h"
#include "app/events/Events.h"
#include "app/events/Heroes.h"
#include "app/events/Player.h"
#include "app/events/Troops.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "protocol/Task.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

void onMoney(const MoneyChangedResponse& push) {
    setMoney(push.money);
}

void onPrestige(const PrestigeChangedResponse& push) {
    writablePlayer().user.prestige = push.prestige;
}

void onRank(const RankChangeResponse& push) {
    // `changeTo` writes the value and tells whether it differed, so a repeated push of the same
    // rank triggers nothing.
    if (changeTo(writablePlayer().user.rank, push.rank)) trigger<RankChanged>(push.rank);
}

void onState(const UserStateChangeResponse& push) {
    writablePlayer().user.state = push.state;
    // The event goes out for every state, but only the two below have a toast.
    trigger<UserStateChanged>(push.state);
    if (push.state == UserState::Normal) showToast(ToastType::Rank, tr("toast_message_user_state_change_to_normal"));
    if (push.state == UserState::NewcomerProtection)
        showToast(ToastType::Rank, tr("toast_message_user_state_change_to_protect"));
}

void onVip(const VipLevelChangeRespons& push) {
    setVip(push.vipLevel, push.endTime);
}

void onNobility(const NobilityChangedRespons& push) {
    writablePlayer().nobilityInfo = push.nobility;
    trigger<NobilityChanged>();
}

void onTaskCount(const TaskResponse& push) {
    // An unchanged count ends here, which saves a request. A new one makes the list of tasks out
    // of date, so it is loaded again.
    if (!changeTo(writablePlayer().taskCompleteCount, push.taskComplete)) return;
    trigger<TaskCountsChanged>();
    sendRequest(VTProtocol::Task::GetTaskInfoListRequest{});
}

void onTargetsFinished(const TargetFinishRespons&) {
    writablePlayer().isAllTargetFinish = true;
    trigger<TargetReached>();
}

void onNewDay(const NewDayClearResponse&) {
    trigger<NewDayBegan>();
    writablePlayer().loginShowInfoPending = true;
}

void onHeroLevel(const HeroLevelUpResponse& push) {
    // The list of heroes with points covers the current city only, so a hero elsewhere is skipped,
    // toast included.
    if (!isCurrentCity(push.heroCityId)) return;
    std::vector<std::int64_t>& withPoints = writablePlayer().pointHeroIdList;
    // A hero who gains two levels before the points are assigned must be listed once, as
    // `asks::dropFirstPointHero` removes a single entry. The second push finds the id and only
    // shows the toast.
    if (std::find(withPoints.begin(), withPoints.end(), push.heroId) == withPoints.end()) {
        withPoints.push_back(push.heroId);
        trigger<HeroLevelledUp>(push.heroCityId);
    }
    toastSuccess("toast_message_hero_level_up", push.heroName, push.heroLevel);
}

void onHeroExperience(const HeroExpChangeResponse& push) {
    // These are the numbers of `fromType`, counted on from 1: Defences is 2, Training 3, CityOrder
    // 4 and Research 5. Changing the order would give pushes the wrong toast.
    enum Source { Building = 1, Defences, Training, CityOrder, Research };
    const auto toast = [&](std::string_view key) {
        toastSuccess(key, push.cityName, push.fromName, push.heroName, push.expAdd);
    };
    switch (push.fromType) {
        case Building: return toast("toast_message_hero_exp_change_building");
        case Defences: return toast("toast_message_hero_exp_change_defence");
        case Training: return toast("toast_message_hero_exp_change_train");
        case Research: return toast("toast_message_hero_exp_change_technic");
        case CityOrder:
            // The text for a city order takes no `fromName`, so this case passes three values
            // where the others pass four.
            return toastSuccess("toast_message_hero_exp_change_cityorder", push.cityName, push.heroName, push.expAdd);
        default: return;
    }
}

/// Both sides get the same record, in which "my" is the one who declared the war.
void toastWar(const MemDeclareWar& war) {
    // These are the numbers of `war.state`, 0 and 1; any other state shows no toast.
    enum { Declared, Entered };
    // The toast names the opponent. If player 7 declares war on player 9, then 9 is the target and
    // reads the "my" fields, 7 reads the "another" fields, and player 8 is told nothing.
    const bool isTarget = war.targetuid == playerStore().user.uid;
    if (!isTarget && war.uid != playerStore().user.uid) return;
    const std::string& name = isTarget ? war.myName : war.anotherName;
    const std::string& tag = isTarget ? war.myUnionTag : war.anotherUnionTag;
    const auto toast = [&](std::string_view withTag, std::string_view withoutTag) {
        // An opponent without an alliance has an empty tag, and gets the text that has no place
        // for one.
        showToast(ToastType::Alert, tag.empty() ? tr(withoutTag, name) : tr(withTag, tag, name));
    };
    // Entering a war has the same text for both sides; a declaration has one for each.
    if (war.state == Entered) {
        toast("toast_message_other_enter_war_to_you", "toast_message_other_enter_war_to_you_nounion");
    } else if (war.state == Declared && isTarget) {
        toast("toast_message_other_declare_war_to_you", "toast_message_other_declare_war_to_you_nounion");
    } else if (war.state == Declared) {
        toast("toast_message_you_declare_war_to_other", "toast_message_you_declare_war_to_other_nounion");
    }
}

void onWar(const War2UserResponse& push) {
    // The war state is set before the event, so listeners of `WarDeclared` read the new one.
    setAtWar(true);
    toastWar(push.war);
    trigger<WarDeclared>(push.war.uid, push.war.targetuid, push.war.state);
}

}  // namespace

void addPlayerPushes(BaseNetHandler& handler) {
    handler.add({
        onMoney,
        onPrestige,
        onRank,
        onState,
        onVip,
        onNobility,
        onTaskCount,
        onTargetsFinished,
        onNewDay,
        onHeroLevel,
        onHeroExperience,
        onWar,
    });
}
