/*
 * Decides whether a march order suits its target and words the refusal. checkTargetOrder finds the
 * order's own wrong-target error, then passes it with the city's relation and the player's
 * newcomer shield to checkPeaceful for transport and dispatch, or to checkHostile for the other
 * orders in the table. The first test that fails decides the error, so the order of the tests also
 * decides which message a player reads. getErrorMsgByType then turns that error into translated
 * text.
 */
#include "data/StartTroopUtil.h"

#include "data/records/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "util/LocalizationManager.h"
#include "util/LookUp.h"

namespace {

using Error = StartTroopErrorType;

constexpr std::pair<Error, const char*> kMessageKeys[] = {
    {Error::TargetIsStart, "start_troop_error_magtargetisstarterror"},
    {Error::TransportTarget, "start_troop_error_magtransporttargeterror"},
    {Error::DispatchTarget, "start_troop_error_magdispatchtargeterror"},
    {Error::ScoutTarget, "start_troop_error_magdetecttargeterror"},
    {Error::OccupyTarget, "start_troop_error_magoccupytargeterror"},
    {Error::PlunderTarget, "start_troop_error_magplundertargeterror"},
    {Error::WarNotStarted, "start_troop_error_maginwarnotstarterror"},
    {Error::UnderNewcomerShield, "start_troop_error_magyouareinrecruitshielderror"},
    {Error::NewcomerToFriend, "start_troop_error_magfreshuserdispatchtofrienderror"},
    {Error::NoMilitarySchool, "start_troop_error_maggroundlevelzeroerror"},
    {Error::UnderAttack, "start_troop_error_magunderattackerror"},
    {Error::UnderTrick, "start_troop_error_magundertrickerror"},
    {Error::NoScouts, "start_troop_error_magdetectnoscouterror"},
    {Error::OccupyWithOnlyScouts, "start_troop_error_magoccupyonlyscouterror"},
    {Error::PlunderWithOnlyScouts, "start_troop_error_magplunderonlyscouterror"},
    {Error::NoSoldiers, "start_troop_error_magnosoldierselecterror"},
    {Error::TooManySoldiers, "start_troop_error_magsoldierlimitederror"},
    {Error::Overloaded, "start_troop_error_magoverloaderror"},
    {Error::NotEnoughFood, "start_troop_error_magfoodnotenougherror"},
    {Error::NeedsHero, "start_troop_error_magmusttakeheroerror"},
    {Error::NothingToTransport, "start_troop_error_magtransportnoresourceerror"},
    {Error::TooFarToScout, "start_troop_error_magdetecttoofarerror"},
};

// An order missing here has no rule about the target's relation, so checkTargetOrder lets it
// through to a city other than the start.
constexpr std::pair<StartTroopOrder, Error> kWrongTarget[] = {
    {StartTroopOrder::Transport, Error::TransportTarget}, {StartTroopOrder::Dispatch, Error::DispatchTarget},
    {StartTroopOrder::Scout, Error::ScoutTarget},         {StartTroopOrder::Plunder, Error::PlunderTarget},
    {StartTroopOrder::Occupy, Error::OccupyTarget},
};

// Under the shield a player may send to their own cities alone, and other targets get the newcomer
// message whatever their relation. Without it the comparison relies on the enumerators' order:
// relations up to Allied are accepted.
Error checkPeaceful(CityRelation flag, bool shielded, Error wrongTarget) {
    if (shielded) return flag == CityRelation::Own ? Error::None : Error::NewcomerToFriend;
    return flag > CityRelation::Allied ? wrongTarget : Error::None;
}

Error checkHostile(CityRelation flag, bool shielded, Error wrongTarget) {
    // The shield is tested first, so a shielded player reads this reason whatever the target is.
    if (shielded) return Error::UnderNewcomerShield;
    // A declared war gets its own message instead of the general wrong-target error.
    if (flag == CityRelation::WarDeclared) return Error::WarNotStarted;
    if (flag == CityRelation::Own || flag == CityRelation::Allied) return Error::ScoutTarget;
    // An enemy's city, a town of the system and a city at war may be attacked.
    const bool attackable = flag >= CityRelation::Enemy && flag <= CityRelation::WarEntered;
    return attackable ? Error::None : wrongTarget;
}

}  // namespace

std::string StartTroopUtil::getErrorMsgByType(StartTroopErrorType error) {
    const char* key = lookUp(kMessageKeys, error);
    return key ? tr(key) : "";
}

StartTroopErrorType StartTroopUtil::checkTargetOrder(StartTroopOrder order, int startCid,
                                                     const MemWorldCityInfo* target) {
    const bool peaceful = order == StartTroopOrder::Transport || order == StartTroopOrder::Dispatch;
    const Error wrongTarget = lookUp(kWrongTarget, order);
    // An empty place can receive neither a transport nor a dispatch, while the other orders may go
    // there. Returning here also keeps the lines below from reading a null target.
    if (!target) return peaceful ? wrongTarget : Error::None;
    // This precedes the test for orders without a rule, so a march to its own start is refused for
    // those too.
    if (target->cid == startCid) return Error::TargetIsStart;
    if (wrongTarget == Error::None) return Error::None;
    // This is the state of the player who sends the march, not of the target's owner.
    const bool shielded = writablePlayer().user.state == UserState::NewcomerProtection;
    return peaceful ? checkPeaceful(target->flag, shielded, wrongTarget)
                    : checkHostile(target->flag, shielded, wrongTarget);
}
