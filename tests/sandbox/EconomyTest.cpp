/*
 * Checks that the production, food use and pay that the city's screens show are what its stock
 * really grows by. A fixture strips the developed city of its bonuses, and each test adds back
 * just what it examines. The tests read the shown rates, work out the gain with the same
 * whole-number steps as the client, let an hour pass and compare the stock. Salaries are also
 * checked directly, without a server.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

constexpr int kFood = 1;
constexpr int kSilver = 0;
// The key of a hero's buff; the value stored under it is the time when the buff ends.
constexpr int kAffairsBuff = 27;

/// Level 10, so that each is paid the sum of its three attributes: 187 and 149 an hour.
Hero steward(std::int64_t hid, int affairs) {
    // Affairs are left to the caller, as they decide what a chief adds. With 60 the pay is 60 + 62
    // + 65 = 187; the other two attributes stay fixed.
    return {.hid = hid, .name = "Steward", .level = 10, .affairsBase = affairs, .braveryBase = 62, .wisdomBase = 65};
}
Hero clerk(std::int64_t hid) {
    return {.hid = hid, .name = "Clerk", .level = 10, .affairsBase = 50, .braveryBase = 49, .wisdomBase = 50};
}

/// The developed city with nothing that raises its production: no research, VIP, chief, boost or field, and no heroes;
/// and no work under way that would change it within the hour.
class SandboxEconomy : public SandboxTest {
protected:
    // Also called by a test itself to start again from a fresh server, so it must set up
    // everything that a test could have changed.
    void SetUp() override {
        launch(Start::Developed);
        home = login()["city"]["cid"].asInt();
        server->withPlayer([](Player& player) {
            player.technics.clear();
            player.vipEnd = 0;
            player.parts.cityAdmin.boosts.clear();
            player.heroes.clear();
            // Reset together with the heroes, so that the seat does not name a hero who is gone.
            player.city.chiefhid = 0;
            player.city.stock.food = 1000;
            player.city.stock.gold = 1000;
            player.city.orders.clear();
            player.marches.clear();
            careOf(player, player.city).fields.clear();
            // Rebuilds each building from its id, kind, place and level; the remaining members
            // fall back to their defaults, which drops any work recorded in them.
            for (Building& building : player.city.buildings)
                building = {building.id, building.bid, building.xy, building.level};
        });
    }
    Json::Value product() { return get("City.getCityProduct", {{"cityId", home}})["productInfo"]; }
    Json::Value resources(int cid) { return get("City.synchCityResource", {{"cityId", cid}})["cityRes"]; }

    int home = 0;
};

// Each case gives the city a single field and looks at four resources, so a field that raised the
// wrong one would show too.
TEST_F(SandboxEconomy, AHeldFieldRaisesItsCitysProductionByTheFigureThatItsPopUpShows) {
    struct Case {
        int kind, level;
        const char* resource;
        int percent;
    };
    // Several kinds raise food, each by its own figure, and a kind 1 field raises nothing even at
    // level 5.
    const Case cases[] = {
        {2, 4, "Rock", 11}, {3, 2, "Wood", 7}, {4, 3, "Food", 5}, {5, 4, "Iron", 11},
        {6, 4, "Food", 17}, {7, 1, "Food", 5}, {1, 5, "Food", 0},
    };
    // Taken before any field is held; the expected results are reckoned from these base figures.
    const Json::Value bare = product();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} level {}", c.kind, c.level));
        server->withPlayer([&](Player& player) {
            // The assignment replaces the whole list, so the field of the case before does not add
            // to this one.
            careOf(player, player.city).fields = {{.wid = 1, .type = c.kind, .level = c.level}};
        });
        const Json::Value shown = product();
        for (const char* resource : {"Food", "Wood", "Rock", "Iron"}) {
            const bool raised = std::string(resource) == c.resource;
            EXPECT_EQ(shown["cityResAdd"][fmt::format("field{}Add", resource)], raised ? c.percent : 0) << resource;
            // The keys differ in case between the two parts of the reply: "Rock" is in
            // fieldRockAdd, but also in rockAddBase and rockAddFinal.
            std::string key = resource;
            key[0] = static_cast<char>(std::tolower(key[0]));
            const int base = bare[key + "AddBase"].asInt();
            // The division comes last and drops the fraction: a base of 333 raised by 11 gives 333
            // * 111 / 100 = 369.
            EXPECT_EQ(shown[key + "AddFinal"].asInt(), base * (100 + (raised ? c.percent : 0)) / 100) << resource;
        }
    }
}

// At level 10 the pay equals the sum, as in 50 + 60 + 70 = 180. At level 40 it is higher: 300, 200
// and 100 add up to 600 but are paid 2000.
TEST(SandboxSalary, IsTheHeroScreensSumAndNeverLessThanTheThreeAttributes) {
    struct Case {
        int level, affairs, bravery, wisdom, salary;
    };
    for (const Case& c : {Case{10, 50, 60, 70, 180}, Case{40, 300, 200, 100, 2000}, Case{40, 120, 80, 60, 560},
                          Case{10, 30, 20, 10, 60}, Case{10, 60, 62, 65, 187}, Case{10, 50, 49, 50, 149}}) {
        // The points given count; a buff of goods does not.
        Hero hero{.level = c.level,
                  .affairsBase = c.affairs - 5,
                  .braveryBase = c.bravery,
                  .wisdomBase = c.wisdom,
                  .affairsAdd = 5,
                  .buffs = {{kAffairsBuff, 1LL << 40}}};
        EXPECT_EQ(salaryOf(hero), c.salary) << c.level << " " << c.affairs << " " << c.bravery << " " << c.wisdom;
    }
}

// Each case names the bonus expected from each source, and the sources left out must stay at 0.
// The shown rate is then tested against the stock's growth over an hour.
TEST_F(SandboxEconomy, EachBonusShowsByItsSourceAndTheCityGrowsByTheGainShown) {
    struct Case {
        std::string name;
        std::function<void(Player&)> arrange;
        int technic, vip, chief, goods, silverGoods;
    };
    // Makes a case's arrangement: a chief in the seat and a clerk who is paid but adds nothing.
    // The inner lambda copies its values, because it runs long after this call has returned.
    const auto chief = [](int affairs, int state = 0, bool buffed = false) {
        return [=](Player& player) {
            Hero hero = steward(11, affairs);
            hero.state = state;
            // The buff raises affairs by a tenth, so a chief with 70 adds 77. It lasts eight
            // hours, well beyond the hour that the test lets pass.
            if (buffed) hero.buffs[kAffairsBuff] = player.now + kHour * 8;
            player.heroes = {hero, clerk(12)};
            player.city.chiefhid = 11;
        };
    };
    const std::vector<Case> cases = {
        {"nothing", [](Player&) {}, 0, 0, 0, 0, 0},
        {"a chief", chief(70), 0, 0, 70, 0, 0},
        {"a chief with a buff of affairs", chief(70, 0, true), 0, 0, 77, 0, 0},
        {"a captive in the chief's seat", chief(70, HeroState::Captive), 0, 0, 0, 0, 0},
        {"two levels of research", [](Player& player) { player.technics[kFood] = 2; }, 20, 0, 0, 0, 0},
        {"research of another resource", [](Player& player) { player.technics[3] = 4; }, 0, 0, 0, 0, 0},
        {"VIP 3",
         [](Player& player) {
             // The points set the level and vipEnd decides whether it counts: the same 1200 points
             // add 6 here and nothing in the case where the end lies in the past.
             player.vipPoints = 1200;
             player.vipEnd = player.now + kDay;
         },
         0, 6, 0, 0, 0},
        {"VIP run out",
         [](Player& player) {
             player.vipPoints = 1200;
             player.vipEnd = player.now - 1;
         },
         0, 0, 0, 0, 0},
        {"a food boost and a silver boost",
         [](Player& player) {
             player.parts.cityAdmin.boosts[kFood] = player.now + 2 * kHour;
             player.parts.cityAdmin.boosts[kSilver] = player.now + 2 * kHour;
         },
         0, 0, 0, 25, 25},
        {"all together",
         [&](Player& player) {
             // Calls the arrangement at once on this player, then adds the rest. The percentages
             // are summed, not multiplied: 10 + 6 + 77 + 25 = 118, so the base is multiplied by
             // 218 / 100.
             chief(70, 0, true)(player);
             player.technics[kFood] = 1;
             player.vipPoints = 1200;
             player.vipEnd = player.now + kDay;
             player.parts.cityAdmin.boosts[kFood] = player.now + 2 * kHour;
         },
         10, 6, 77, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case; otherwise the boosts, research and hour of the case before
        // would remain.
        SetUp();
        server->withPlayer(c.arrange);
        const Json::Value shown = product();
        EXPECT_EQ(shown["foodAddRateTechnic"], c.technic);
        EXPECT_EQ(shown["foodAddRateVip"], c.vip);
        EXPECT_EQ(shown["chiefAdd"], c.chief);
        EXPECT_EQ(shown["cityResAdd"]["goodsFoodAdd"], c.goods);
        EXPECT_EQ(shown["cityResAdd"]["fieldFoodAdd"], 0);
        const int total = c.technic + c.vip + c.chief + c.goods;
        EXPECT_EQ(shown["foodAddFinal"].asInt(), shown["foodAddBase"].asInt() * (100 + total) / 100);
        EXPECT_EQ(shown["goldAddRateVip"], c.vip);
        // Silver takes VIP and its own boost but neither the chief nor the food research: 100 + 6
        // = 106 with VIP 3, and 125 with the silver boost.
        EXPECT_EQ(shown["goldRate"], 100 + c.vip + c.silverGoods);

        // The titles of the food and silver tabs, as the client reckons them.
        const Json::Value before = resources(home);
        const int foodGain = shown["foodAddFinal"].asInt() - shown["foodArmyUse"].asInt();
        // Each division drops its fraction, so the order of the steps counts. With a tax of 20 and
        // 1234 people the base is 246, and a rate of 106 makes 106 * 246 / 100 = 260 before the
        // heroes' pay.
        const int base = before["tax"].asInt() * before["people"].asInt() / 100;
        const int silverGain = shown["goldRate"].asInt() * base / 100 - before["heroFee"].asInt();
        // Both gains must be above zero, or the comparison after the hour would not show the stock
        // growing.
        EXPECT_GT(foodGain, 0);
        EXPECT_GT(silverGain, 0);
        // The rates are hourly, so one hour adds each gain exactly once.
        pass(static_cast<int>(kHour));
        const Json::Value after = resources(home);
        EXPECT_EQ(after["food"].asInt(), before["food"].asInt() + foodGain);
        EXPECT_EQ(after["gold"].asInt(), before["gold"].asInt() + silverGain);
    }
}

// Food use has three parts, the soldiers at home, those on the march and the allies' guests. Each
// screen must give the same figures, and no part may be counted twice.
TEST_F(SandboxEconomy, TheArmyAtHomeItsMarchesAndTheAlliesWhoStayAreFedOnceByEveryScreenAndByTheGrowth) {
    double atHome = 0;
    double marching = 0;
    double allies = 0;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        const March out{.id = 1,
                        .uid = player.user.uid,
                        .cid = player.city.cid,
                        .soldiers = {{1, 300}, {4, 100}},
                        .work = Work::lasting(player.now, 10 * kHour)};
        // A copy of the first march that sets out from the outpost. Its food belongs to that city,
        // so the home city must count the 300 and 100 soldiers once although the player has two
        // such marches.
        March elsewhere = out;
        elsewhere.cid = foundOutpost(realm, player).cid;
        player.marches = {out, elsewhere};
        for (const auto& [sid, count] : player.city.soldiers) atHome += soldierKind(sid).foodUse * count;
        marching = soldierKind(1).foodUse * 300 + soldierKind(4).foodUse * 100;
        // The guests come with the developed start; the test adds none.
        for (const March& guest : player.city.guests) {
            for (const auto& [sid, count] : guest.soldiers) allies += soldierKind(sid).foodUse * count;
        }
    });
    // With no guests the allies' part would be 0, and the checks on it would prove nothing.
    ASSERT_GT(allies, 0);
    const Json::Value shown = product();
    EXPECT_EQ(shown["foodArmyUse"].asDouble(), atHome + marching + allies);
    EXPECT_EQ(shown["foodUseInUnionMemberTroops"].asDouble(), allies);
    const Json::Value before = resources(home);
    EXPECT_EQ(before["foodArmyUse"].asDouble(), atHome + marching + allies);
    const Json::Value cities = get("City.getCityFoodInfo")["foodInfoList"];
    Json::Value fed;
    for (const Json::Value& city : cities) {
        if (city["cid"] == home)
            fed = city;
        else
            EXPECT_EQ(city["myTroopFoodUse"].asDouble(), marching) << "the march from the outpost";
    }
    // This message gives the three parts separately, where the two before it give their sum.
    EXPECT_EQ(fed["cityArmyFoodUse"].asDouble(), atHome);
    EXPECT_EQ(fed["myTroopFoodUse"].asDouble(), marching);
    EXPECT_EQ(fed["unionTroopFoodUse"].asDouble(), allies);
    const int gain = shown["foodAddFinal"].asInt() - shown["foodArmyUse"].asInt();
    EXPECT_EQ(fed["foodAdd"].asInt(), gain);
    pass(static_cast<int>(kHour));
    // The growth has to match the shown gain, so the army's food is taken off once here as well.
    EXPECT_EQ(resources(home)["food"].asInt(), before["food"].asInt() + gain);
}

// Two heroes serve and two do not, and a second city is founded, so pay given to the wrong hero or
// charged in both cities would change the figures.
TEST_F(SandboxEconomy, TheHeroesInServiceArePaidByTheFirstCityOnly) {
    int outpost = 0;
    server->withRealm([&](Realm& realm) {
        Player& player = *realm.find(realm.lastLoginUid);
        player.heroes = {steward(11, 60), clerk(12), steward(13, 60), steward(14, 60)};
        // Captive and exiled heroes draw no pay. Each would add another 187 to the 336 expected if
        // counted.
        player.heroes[2].state = HeroState::Captive;
        player.heroes[3].state = HeroState::Exiled;
        outpost = foundOutpost(realm, player).cid;
    });
    EXPECT_EQ(resources(home)["heroFee"].asInt(), 187 + 149);
    // The outpost shows no pay at all; the heroes are neither shared out between the cities nor
    // charged twice.
    EXPECT_EQ(resources(outpost)["heroFee"].asInt(), 0);
    // Also while the outpost is the city that the lord is in.
    EXPECT_EQ(get("City.getCityList")["citys"][1]["heroFee"].asInt(), 187 + 149);

    const Json::Value before = resources(home);
    const Json::Value rate = product();
    pass(static_cast<int>(kHour));
    // The pay comes off after the rate has been applied and the fraction dropped, so no bonus to
    // silver changes the 336 paid in the hour.
    const int base = before["tax"].asInt() * before["people"].asInt() / 100;
    EXPECT_EQ(resources(home)["gold"].asInt(),
              before["gold"].asInt() + rate["goldRate"].asInt() * base / 100 - (187 + 149));
}

}  // namespace
}  // namespace sandbox
