#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Hero.h"

using namespace handlers;
using namespace VTProtocol::Hero;

namespace {

void onBookUpgraded(const UpgradeTalentBookRespons&) {
    toastSuccess("recruithall_hero_book_upgrade_success");
}

void onBookPutOn(const PutOnTalentBookRespons&) {
    toastSuccess("recruithall_hero_book_equip_success");
}

void onBookTakenOff(const TakeOffTalentBookRespons&) {
    toastSuccess("recruithall_hero_book_takeoff_success");
}

}  // namespace

HeroHandler::HeroHandler() : BaseNetHandler("Hero", {onBookUpgraded, onBookPutOn, onBookTakenOff}) {}
