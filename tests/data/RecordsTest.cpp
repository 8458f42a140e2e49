/*
 * Turns small JSON texts into record structs and checks the values that come out. One helper
 * decodes into a fresh record and shows the defaults, the other decodes over a filled one and
 * shows what a reply overwrites, clears or leaves alone. The cases cover packed numbers,
 * comma-separated lists, content that depends on a type field, missing or mistyped fields, and
 * numeric width. Most texts carry just the fields under test, so the decoders have to cope with
 * nearly empty objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/TilePosition.h"
#include "data/records/Battle.h"
#include "data/records/Building.h"
#include "data/records/Chat.h"
#include "data/records/City.h"
#include "data/records/CrossBattle.h"
#include "data/records/Equipment.h"
#include "data/records/Event.h"
#include "data/records/Exchange.h"
#include "data/records/Hero.h"
#include "data/records/Mail.h"
#include "data/records/NationalWar.h"
#include "data/records/Queue.h"
#include "data/records/Rank.h"
#include "data/records/Shop.h"
#include "data/records/Sign.h"
#include "data/records/Soldier.h"
#include "data/records/Tactic.h"
#include "data/records/Task.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "data/records/User.h"
#include "data/records/World.h"
#include "util/json/Parse.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// The text has to be well-formed JSON, because the parse result is unwrapped without a check.
template <class Record>
Record record(std::string_view text) {
    return json::read<Record>(json::parse(text).value());
}

/// `earlier` read again from `text`, in place.
template <class Record>
Record reread(Record earlier, std::string_view text) {
    // Decoding writes into the by-value copy, so a field the decoder does not touch still holds
    // what the caller put there.
    json::decode(json::parse(text).value(), earlier);
    return earlier;
}

TEST(Records, PackedNumbersComeApart) {
    // The decimal digits are the parts: 213 is inner 2, x 1, y 3. A later test reads 7 as 0, 0, 7,
    // so missing leading digits count as 0.
    const auto building = record<MemBuilding>(R"({"xy":213})");
    EXPECT_EQ(std::tuple(building.inner, building.x, building.y), std::tuple(2, 1, 3));
    // A tile id is y * 1000 + x, so 123045 is x 45, y 123. The grid id puts the tens of y and x
    // first and their units last: 12, 04, 3, 5 gives 120435.
    EXPECT_EQ(TilePosition::fromTileId(123045).gridId(), 120435);
    EXPECT_EQ(TilePosition::fromGridId(120435), (TilePosition{45, 123}));
}

TEST(Records, CountsAreNotTrustedPastThePiecesPresent) {
    // The leading 9 announces more entries than follow. Just 1,100 becomes an entry and the final
    // 4 adds none. The resource list has a fixed five places, and those without a piece stay 0.
    const auto troop = record<MemReportTroop>(R"({"soldiers":"9,1,100,4","resource":"5,6"})");
    EXPECT_EQ(troop.soldiers, (IntMap{{1, 100}}));
    EXPECT_THAT(troop.resource, ElementsAre(5, 6, 0, 0, 0));
    // An entry here takes more than two pieces, otherwise 5,3 would have become a second one. The
    // incomplete rest is dropped.
    EXPECT_EQ(record<MemBattleMainInfo>(R"({"resistdefence":"9,1,10,5,3,4"})").resistdefence, (IntMap{{1, 10}}));
}

TEST(Records, ContentFollowsItsType) {
    // Type 1 sends `extra` to the armor member, and the goods and stuff members keep their -1 ids.
    // In the attribute text key 1 occurs twice and the first value, 100, stays; the unpaired 3 at
    // the end is dropped.
    const auto offer = record<MemVipShopInfo>(
        R"({"type":1,"extra":{"aid":5,"attribute":"1,100,1,7,3","attriBaseGrowth":"2,1.25","needStuffList":[{}]}})");
    EXPECT_EQ(std::tuple(offer.extraGoods.gid, offer.extraArmor.aid, offer.extraStuff.cfgId), std::tuple(-1, 5, -1));
    EXPECT_EQ(offer.extraArmor.attributeMap, (IntMap{{1, 100}}));
    EXPECT_EQ(offer.extraArmor.attriBaseGrowthMap.at(2), 1.25);

    // With both lists present the soldiers decide the donation type. A reward holding goods and
    // res is filed under goods alone, and an empty reward under neither.
    const auto donation =
        record<MemDonation>(R"({"goodsList":[{}],"soldierList":[{}],"rewardList":[{"goods":{},"res":{}},{}]})");
    EXPECT_EQ(donation.donationType, MemDonation::Type::Soldiers);
    EXPECT_EQ(std::pair(donation.rewardGoodsList.size(), donation.rewardResList.size()), std::pair(1ul, 0ul));

    // The share type decides how `data` is read. For 4 it is a tile id, so 123045 yields y 123;
    // for 7 the channel becomes Union whatever number was sent; for 10 redGid replaces gid.
    EXPECT_EQ(record<MemChatMessageItem>(R"({"shareType":4,"data":123045})").shareY, 123);
    EXPECT_EQ(record<MemChatMessageItem>(R"({"shareType":7,"channel":0})").channel, ChatChannelType::Union);
    EXPECT_EQ(record<MemChatMessageItem>(R"({"shareType":10,"data":{"gid":1,"redGid":77}})").packetGood.gid, 77);
}

TEST(Records, WhatIsAbsentIsKeptOrMarked) {
    // An explicit sid wins, did stands in when sid is missing, and with neither the earlier value
    // survives.
    EXPECT_EQ(reread(MemBarrackQueue{.sid = 4}, R"({"did":2,"sid":3})").sid, 3);
    EXPECT_EQ(reread(MemBarrackQueue{.sid = 4}, R"({"did":2})").sid, 2);
    EXPECT_EQ(reread(MemBarrackQueue{.sid = 4}, "{}").sid, 4);
    // favourType comes from the `comments` text, and a value that is not accepted, such as 4,
    // leaves the earlier one in place.
    EXPECT_EQ(reread(MemWildFavour{.favourType = 1}, R"({"comments":"2"})").favourType, 2);
    EXPECT_EQ(reread(MemWildFavour{.favourType = 1}, R"({"comments":"4"})").favourType, 1);
    // Unlike the fields above, the monsters are reset by a reply that omits them, so level 3 does
    // not linger.
    EXPECT_EQ(reread(MemWorldGridInfo{.monsters = {.wid = 1, .sid = 2, .level = 3}}, "{}").monsters.level, 0);

    const auto gift = record<MemUnionGift>(R"({"goods":{"gid":6}})");
    // A gift without res is marked by ResourceType::None and one without goods by gid -1, so
    // callers can tell which kind they hold.
    EXPECT_EQ(std::pair(gift.res.type, gift.goods.gid), std::pair(ResourceType::None, 6));
    EXPECT_EQ(record<MemUnionGift>("{}").goods.gid, -1);

    // A relationType of -1 is turned into 3 while 0 stays 0. The top-level id and name are also
    // copied into the nested rank item.
    const auto found = record<MemSearchUnionListItem>(R"({"id":5,"name":"Oak","relationType":-1})");
    EXPECT_EQ(std::tuple(found.relationType, found.rankItem.uid, found.rankItem.name), std::tuple(3, 5, "Oak"));
    EXPECT_EQ(record<MemSearchUnionListItem>(R"({"relationType":0})").relationType, 0);

    // A hero object counts only if it has content; an empty one is treated like a missing one.
    for (const auto& [text, hasHero] :
         {std::pair(R"({"hero":{"hid":4}})", true), std::pair(R"({"hero":{}})", false), std::pair("{}", false)}) {
        EXPECT_EQ(record<MemCrossBattleStrongPointTroopInfo>(text).hasHero, hasHero) << text;
    }
}

TEST(Records, TasksAreOrderedAndKnowTheirGroup) {
    const std::string groups =
        R"([{"taskGroup":{"name":"City"},"taskDetailList":[{"tid":1},{"tid":2},{"tid":3,"score":5}]}])";
    // The groups may arrive as a bare array or wrapped in an object under taskInfos, and both
    // forms must give the same result.
    for (const std::string& text : {groups, R"({"taskInfos":)" + groups + "}"}) {
        const auto tasks = record<MemTaskInfos>(text).taskInfos.at(0).taskDetailList;
        // The task with a score comes first. The two without one come out as 2 then 1, the reverse
        // of their order in the text.
        EXPECT_EQ(std::tuple(tasks.at(0).tid, tasks.at(1).tid, tasks.at(2).tid), std::tuple(3, 2, 1));
        EXPECT_EQ(tasks.at(2).groupName, "City");
    }
}

TEST(Records, AMarchKeepsTheNamesThatAnUpdateLacks) {
    auto troop = record<MemReportTroop>(R"({"username":"Ada","fromcity":"Old"})");
    // The update has no username, so "Ada" stays, while the fields it does bring replace the old
    // ones.
    troop.refresh(record<MemReportTroop>(R"({"fromcity":"New","endtime":9})"));
    EXPECT_EQ(std::tuple(troop.username, troop.fromcity, troop.endtime), std::tuple("Ada", "New", 9));
}

TEST(Records, NumbersTakeTheWidthAndTruthOfTheirField) {
    // 4294967298 is 2^32 + 2, so a 32-bit field keeps the low half, 2. The checks that follow read
    // large numbers into wider fields, where nothing may be cut off.
    const auto building = record<MemBuilding>(R"({"xy":7,"stateEndtime":4294967298})");
    EXPECT_EQ(std::tuple(building.inner, building.x, building.y, building.stateEndtime), std::tuple(0, 0, 7, 2));
    EXPECT_EQ(record<MemTechnicQueue>(R"({"stateEndtime":4294967298})").stateEndtime, 4'294'967'298);
    EXPECT_EQ(record<MemStoreInfo>(R"({"foodBase":4294967298})").foodBase, 4'294'967'298);
    EXPECT_EQ(record<MemUnionRank>(R"({"damage":3000000000})").damage, 3'000'000'000);
    const auto fighter = record<MemRankUserItem>("{}");
    EXPECT_EQ(std::tuple(fighter.winCount, fighter.loseCount, fighter.drawCount), std::tuple(0, 0, 0));

    const auto resources = record<MemCityResource>(R"({"foodArmyUseRate":5,"food":10.5})");
    EXPECT_EQ(std::pair(resources.foodArmyUseRate, resources.food), std::pair(5.0f, 10.5f));
    // Missing and null differ: a missing field keeps the default -1, a null is read as 0.
    EXPECT_EQ(record<MemPacifyPeopleInfo>("{}").lastAction, -1);
    EXPECT_EQ(record<MemPacifyPeopleInfo>(R"({"lastAction":null})").lastAction, 0);

    // Flags follow one of two rules. These are true for any number other than 0, whereas
    // `favourite` and `read` below are true for 1 but not for 2.
    EXPECT_TRUE(record<MemShopInfo>(R"({"onsale":2})").onsale);
    EXPECT_FALSE(record<MemShopInfo>(R"({"onsale":0})").onsale);
    EXPECT_TRUE(record<MemSummonHeroCondition>(R"({"matchCondition":2})").matchCondition);
    EXPECT_FALSE(record<MemBarrackArmyCondition>("{}").collegeBuilding);

    const auto report = record<MemReport>(R"({"favourite":2,"type":"3"})");
    EXPECT_EQ(std::pair(report.favourite, report.type), std::pair(false, 3));
    // Text that holds no number is read as 0 instead of failing the whole record.
    const auto other = record<MemReport>(R"({"favourite":1,"type":"x"})");
    EXPECT_EQ(std::pair(other.favourite, other.type), std::pair(true, 0));
    const auto mail = record<MemMail>(R"({"read":2,"goodsGet":2})");
    EXPECT_EQ(std::pair(mail.read, mail.goodsGet), std::pair(false, true));
}

TEST(Records, AccountsAndServersReadWhatIsThere) {
    // An empty email neither binds the account nor erases the stored address, and a missing google
    // field likewise leaves "g" in place while its bound flag is false.
    const auto binding = reread(MemAccountBinding{.email = "old@x", .google = "g"}, R"({"email":"","password":"pw"})");
    EXPECT_EQ(std::tuple(binding.emailBound, binding.googleBound, binding.email, binding.google, binding.password),
              std::tuple(false, false, "old@x", "g", "pw"));
    const auto server = record<ServerItem>(R"({"hasRecord":true})");
    EXPECT_EQ(std::tuple(server.hasRecord, server.ip, server.port), std::tuple(true, "", 0));
}

TEST(Records, ListsThatAreNoArraysLeaveNothingBehind) {
    // An object in place of an array yields an empty list, not a list of one.
    const auto hero = record<MemHero>(R"({"armorList":{"aid":1}})");
    EXPECT_EQ(std::pair(hero.armorList.size(), hero.icTalentList.size()), std::pair(0ul, 0ul));
    EXPECT_TRUE(record<MemEventLog>(R"({"eventList":{"a":"b"}})").eventList.empty());
    EXPECT_TRUE(record<CfgMoneyShop>("{}").armorList.empty());
    EXPECT_TRUE(record<MemSignCountReward>(R"({"heroList":{"a":1}})").heroList.empty());
    // Here the earlier record already has an entry. A value that is not an array must clear it, or
    // old entries would pass for current ones.
    EXPECT_TRUE(reread(MemHorseQueue{.horseList = {{.aid = 4}}}, R"({"horseList":{"aid":5}})").horseList.empty());
    EXPECT_TRUE(reread(MemConveneCampInfo{.userSoldierList = {{.uid = 4}}}, R"({"userSoldierList":7})")
                    .userSoldierList.empty());

    const auto detail = record<MemTaskDetail>(R"({"goalList":[],"rewardList":[{"tid":1},{"tid":2}]})");
    EXPECT_TRUE(detail.goalList.empty());
    EXPECT_THAT(detail.rewardList,
                ElementsAre(Field(&MemTaskDetailRewardInfo::tid, 1), Field(&MemTaskDetailRewardInfo::tid, 2)));
    // Decoding the same two groups over themselves must give two; appending would give four.
    const std::string twoGroups = R"([{"taskGroup":{"id":1}},{"taskGroup":{"id":2}}])";
    EXPECT_EQ(reread(record<MemTaskInfos>(twoGroups), twoGroups).taskInfos.size(), 2ul) << "read again, not added to";
}

TEST(Records, TextsOfNumbersComeApart) {
    // The raw text is kept beside the parsed kinds, and the set folds the repeated 4 into one.
    const auto talent = record<MemHeroTalent>(R"({"soldiersEffect":"1,4,4"})");
    EXPECT_EQ(talent.soldiersEffect, "1,4,4");
    EXPECT_EQ(talent.soldierKinds, (std::set<int>{1, 4}));
    EXPECT_TRUE(record<MemHeroTalent>("{}").activeBookIdList.empty());

    const auto armor = record<MemUserArmorInfo>(R"({"attribute":"1,100,2,50,3","attriBaseGrowth":"1,0.5,2,1.25"})");
    EXPECT_EQ(armor.attributeMap, (IntMap{{1, 100}, {2, 50}}));
    EXPECT_EQ(armor.attriBaseGrowthMap, (std::map<int, double>{{1, 0.5}, {2, 1.25}}));

    // There are ten places: the eleventh number is ignored, and a shorter list leaves the
    // remaining places at 0.
    const auto forge = json::read<MemArmorSynthPropParam>(json::parse("[1,2,3,4,5,6,7,8,9,10,11]").value());
    EXPECT_EQ(forge.values.back(), 10.0f) << "the first ten";
    const auto shortForge = json::read<MemArmorSynthPropParam>(json::parse("[1,2]").value());
    EXPECT_EQ(std::pair(shortForge.values[1], shortForge.values[2]), std::pair(2.0f, 0.0f));
}

}  // namespace
