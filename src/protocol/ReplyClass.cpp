#include "protocol/ReplyClass.h"

#include "protocol/Armor.h"
#include "protocol/Army.h"
#include "protocol/Battle.h"
#include "protocol/Boss.h"
#include "protocol/Buffer.h"
#include "protocol/Building.h"
#include "protocol/City.h"
#include "protocol/Goods.h"
#include "protocol/Hero.h"
#include "protocol/Hotel.h"
#include "protocol/Market.h"
#include "protocol/Notify.h"
#include "protocol/Office.h"
#include "protocol/Qa.h"
#include "protocol/Report.h"
#include "protocol/School.h"
#include "protocol/Store.h"
#include "protocol/Technic.h"
#include "protocol/Test.h"
#include "protocol/Trick.h"
#include "protocol/User.h"
#include "protocol/Wall.h"
#include "protocol/World.h"

namespace VTProtocol {

const std::vector<ReplyClass>& allReplyClasses() {
    static const std::vector<ReplyClass> all = [] {
        const ReplyClasses namespaces[] = {
            Armor::replyClasses(),  Army::replyClasses(),     Battle::replyClasses(), Boss::replyClasses(),
            Buffer::replyClasses(), Building::replyClasses(), City::replyClasses(),   Goods::replyClasses(),
            Hero::replyClasses(),   Hotel::replyClasses(),    Market::replyClasses(), Notify::replyClasses(),
            Office::replyClasses(), Qa::replyClasses(),       Report::replyClasses(), School::replyClasses(),
            Store::replyClasses(),  Technic::replyClasses(),  Test::replyClasses(),   Trick::replyClasses(),
            User::replyClasses(),   Wall::replyClasses(),     World::replyClasses(),
        };
        std::vector<ReplyClass> joined;
        for (const ReplyClasses classes : namespaces) joined.insert(joined.end(), classes.begin(), classes.end());
        return joined;
    }();
    return all;
}

}  // namespace VTProtocol
