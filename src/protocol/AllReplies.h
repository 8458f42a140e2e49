#pragma once

// Every namespace of replies, named once for the tables that cover them all.

#include "protocol/Armor.h"
#include "protocol/Army.h"
#include "protocol/Battle.h"
#include "protocol/Boss.h"
#include "protocol/Buffer.h"
#include "protocol/Building.h"
#include "protocol/Chat.h"
#include "protocol/City.h"
#include "protocol/CrossBattle.h"
#include "protocol/CrossBattleOp.h"
#include "protocol/Donation.h"
#include "protocol/Event.h"
#include "protocol/Friend.h"
#include "protocol/Goods.h"
#include "protocol/GroupChat.h"
#include "protocol/Hero.h"
#include "protocol/Hotel.h"
#include "protocol/Mail.h"
#include "protocol/Market.h"
#include "protocol/NationalWar.h"
#include "protocol/Notify.h"
#include "protocol/Office.h"
#include "protocol/Qa.h"
#include "protocol/Rank.h"
#include "protocol/Report.h"
#include "protocol/School.h"
#include "protocol/Shop.h"
#include "protocol/Sign.h"
#include "protocol/Store.h"
#include "protocol/Target.h"
#include "protocol/Task.h"
#include "protocol/Technic.h"
#include "protocol/Test.h"
#include "protocol/Trick.h"
#include "protocol/Union.h"
#include "protocol/User.h"
#include "protocol/Wall.h"
#include "protocol/World.h"

/// Calls `Visit(Namespace)` for each namespace, as a list of the expressions it makes.
#define VT_REPLY_NAMESPACES(Visit)                                                                                   \
    Visit(Armor) Visit(Army) Visit(Battle) Visit(Boss) Visit(Buffer) Visit(Building) Visit(Chat) Visit(City)         \
        Visit(CrossBattle) Visit(CrossBattleOp) Visit(Donation) Visit(Event) Visit(Friend) Visit(Goods)              \
            Visit(GroupChat) Visit(Hero) Visit(Hotel) Visit(Mail) Visit(Market) Visit(NationalWar) Visit(Notify)     \
                Visit(Office) Visit(Qa) Visit(Rank) Visit(Report) Visit(School) Visit(Shop) Visit(Sign) Visit(Store) \
                    Visit(Target) Visit(Task) Visit(Technic) Visit(Test) Visit(Trick) Visit(Union) Visit(User)       \
                        Visit(Wall) Visit(World)
