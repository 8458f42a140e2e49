/*
 * Answers the three talent book replies with a toast and nothing else: no store is written and no
 * event sent, so the contents of these replies go unused here.
 */
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Hero.h"

using namespace handlers;
using namespace VTProtocol::Hero;

HeroHandler::HeroHandler()
    : BaseNetHandler("Hero", {
                                 confirm<UpgradeTalentBookRespons, "recruithall_hero_book_upgrade_success">,
                                 confirm<PutOnTalentBookRespons, "recruithall_hero_book_equip_success">,
                                 confirm<TakeOffTalentBookRespons, "recruithall_hero_book_takeoff_success">,
                             }) {}
