#include "protocol/ReplyClass.h"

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

namespace VTProtocol {

const std::vector<ReplyClass>& allReplyClasses() {
    static const std::vector<ReplyClass> all = [] {
        const ReplyClasses namespaces[] = {
            Armor::replyClasses(),         Army::replyClasses(),        Battle::replyClasses(),
            Boss::replyClasses(),          Buffer::replyClasses(),      Building::replyClasses(),
            Chat::replyClasses(),          City::replyClasses(),        CrossBattle::replyClasses(),
            CrossBattleOp::replyClasses(), Donation::replyClasses(),    Event::replyClasses(),
            Friend::replyClasses(),        Goods::replyClasses(),       GroupChat::replyClasses(),
            Hero::replyClasses(),          Hotel::replyClasses(),       Mail::replyClasses(),
            Market::replyClasses(),        NationalWar::replyClasses(), Notify::replyClasses(),
            Office::replyClasses(),        Qa::replyClasses(),          Rank::replyClasses(),
            Report::replyClasses(),        School::replyClasses(),      Shop::replyClasses(),
            Sign::replyClasses(),          Store::replyClasses(),       Target::replyClasses(),
            Task::replyClasses(),          Technic::replyClasses(),     Test::replyClasses(),
            Trick::replyClasses(),         Union::replyClasses(),       User::replyClasses(),
            Wall::replyClasses(),          World::replyClasses(),
        };
        std::vector<ReplyClass> joined;
        for (const ReplyClasses classes : namespaces) joined.insert(joined.end(), classes.begin(), classes.end());
        return joined;
    }();
    return all;
}

}  // namespace VTProtocol
