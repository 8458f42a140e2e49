/*
 * Checks the heroes' life in the sandbox: lists and counts, points, hiring, experience, gifts,
 * buffs and talent books. Heroes are looked up by name in a freshly fetched list, and the id found
 * is then used in the requests. Actions go through the client's requests, while withPlayer sets up
 * exact values that would be slow to reach by play and reads stocks directly. Cooldowns, offers
 * and buffs follow the sandbox clock, so a test moves it with pass between the steps.
 */
#include <algorithm>
#include <cstdint>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {
namespace {

class SandboxHeroes : public SandboxTest {
protected:
    // The tavern's id is read from the player's city, so the server must be running and the player
    // logged in by then.
    void SetUp() override {
        launch(Start::Developed);
        login();
        server->withPlayer([&](Player& player) { tavernId = buildingOf(player.city, Bid::Tavern).id; });
    }
    Json::Value heroes() { return get("Office.getHeroListWithLargessTime")["heroList"]; }
    // Returns a copy as of this call; changes made later do not show in it. An unknown name gives
    // null, which the tests use to see that a hero is gone.
    Json::Value heroNamed(const std::string& name) {
        for (const Json::Value& hero : heroes()) {
            if (hero["name"] == name) return hero;
        }
        return {};
    }
    // Fetches the tavern each time, so after a hire it names a hero who is still on offer.
    int offeredHeroId() { return tavern()["recruitHeros"][0]["id"].asInt(); }
    Json::Value tavern() { return get("Building.getBuildingInfo", {{"uniqueId", tavernId}}); }

    int tavernId = 0;
};

TEST_F(SandboxHeroes, TheCityListsItsCaptiveButNotItsExileAndTheRecallListTheExileUntilItsDeadline) {
    const Json::Value listed = heroes();
    // State 5 marks a captive, who stays in the list but is not in service.
    EXPECT_TRUE(std::ranges::any_of(listed, [](const Json::Value& hero) { return hero["state"] == 5; }));
    EXPECT_FALSE(std::ranges::any_of(listed, [](const Json::Value& hero) { return hero["name"] == "Maelis"; }));
    EXPECT_EQ(heroNamed("Rowan")["state"], 1);
    EXPECT_EQ(heroNamed("Brienne")["state"], 2);

    const Json::Value exiles = get("Office.getCallbackHeroList")["callbackHeroList"];
    ASSERT_EQ(exiles.size(), 1u);
    EXPECT_GT(exiles[0]["time"].asInt64(), kStartTime);
    // Three days are enough to pass the exile's deadline, after which he drops out of the recall
    // list.
    pass(3 * 24 * 60 * 60);
    EXPECT_EQ(get("Office.getCallbackHeroList")["callbackHeroList"].size(), 0u);
}

TEST_F(SandboxHeroes, TheLordAndHisCityCountTheHeroesInServiceAsTheHallDoes) {
    const auto inService = std::ranges::count_if(heroes(), [](const Json::Value& hero) { return hero["state"] != 5; });
    // Without a captive, counting everyone and counting those in service would give the same
    // number, and the checks below could not tell them apart.
    ASSERT_LT(inService, heroes().size()) << "the city holds a captive";
    const Json::Value account = login();
    EXPECT_EQ(account["totalHeroCount"], static_cast<int>(inService));
    EXPECT_EQ(account["city"]["currentCityHeroCount"], static_cast<int>(inService));
}

TEST_F(SandboxHeroes, AHeroIdBeyond32BitsIsListedAndFoundWhole) {
    // The low 32 bits are 5000000123 - 4294967296 = 705032827, which also fits an int.
    constexpr std::int64_t kWide = 5'000'000'123;
    server->withPlayer([&](Player& player) {
        for (Hero& hero : player.heroes) {
            if (hero.name == "Wynne") hero.hid = kWide;
        }
    });
    EXPECT_EQ(heroNamed("Wynne")["hid"].asInt64(), kWide);
    const Json::Value detail = get("Office.getHeroDetail", {{"hid", kWide}});
    EXPECT_EQ(detail["hero"]["hid"].asInt64(), kWide);
    EXPECT_EQ(detail["hero"]["name"], "Wynne");
    // The cast keeps just 705032827. If the lookup cut ids to 32 bits, it would take this for
    // Wynne.
    EXPECT_EQ(refusal("Office.getHeroDetail", {{"hid", static_cast<int>(kWide)}}), Code::NotFound)
        << "the low 32 bits name no hero";
}

TEST_F(SandboxHeroes, PointsGoUpToTheLevelAndComeBackForAScrollAPerTenLevels) {
    const Json::Value wynne = heroNamed("Wynne");
    const int hid = wynne["hid"].asInt();
    // The request takes the totals wanted, not the points to add, so base and points already given
    // are summed first.
    const int affairs = wynne["affairsBase"].asInt() + wynne["affairsAdd"].asInt();
    const Json::Value added = get("Office.addHeroPoint", {{"hid", hid},
                                                          {"affairs", affairs + 3},
                                                          {"bravery", wynne["braveryBase"].asInt() + 2},
                                                          {"wisdom", wynne["wisdomBase"].asInt() + 1}});
    // Three points were there and three are added. With 2 on bravery and 1 on wisdom that makes 9
    // in all.
    EXPECT_EQ(added["hero"]["affairsAdd"], 6);
    // One point more would make 10, which is over what Wynne may spend.
    EXPECT_EQ(refusal("Office.addHeroPoint", {{"hid", hid},
                                              {"affairs", affairs + 4},
                                              {"bravery", wynne["braveryBase"].asInt() + 2},
                                              {"wisdom", wynne["wisdomBase"].asInt() + 1}}),
              Code::NotAllowed);

    // Counted before the clearing, so that the scroll it costs can be seen.
    const int before = get("Goods.getSingleGoods", {{"gid", 22}})["goods"]["count"].asInt();
    EXPECT_EQ(get("Office.clearHeroPoint", {{"hid", hid}})["hero"]["affairsAdd"], 0);
    EXPECT_EQ(get("Goods.getSingleGoods", {{"gid", 22}})["goods"]["count"], before - 1);
    // Brienne is away on a march.
    EXPECT_EQ(refusal("Office.clearHeroPoint", {{"hid", heroNamed("Brienne")["hid"]}}), Code::NotAllowed);
}

TEST_F(SandboxHeroes, TheTavernHiresIntoTheHallsLastRoomThenRefuses) {
    const Json::Value offer = tavern();
    EXPECT_EQ(offer["recruitHeros"].size(), 6u) << "as many as the level-6 tavern says it offers";
    // The next renewal still lies ahead, so the offer does not change by itself during this test.
    EXPECT_GT(offer["freshLastTime"].asInt64() + offer["freshUnitTime"].asInt64(), kStartTime);

    const Json::Value hired = get("Hotel.recruitHero", {{"heroId", offeredHeroId()}});
    EXPECT_EQ(hired["recruitHeros"].size(), 5u);
    EXPECT_EQ(heroNamed(hired["newHero"]["name"].asString())["hid"], hired["newHero"]["hid"]);
    // The id is taken from the current offer, so the refusal is for the full hall and not for a
    // hero already hired.
    EXPECT_EQ(refusal("Hotel.recruitHero", {{"heroId", offeredHeroId()}}), Code::ConditionsNotMet);

    get("Office.dismissHero", {{"hid", heroNamed("Osric")["hid"]}});
    EXPECT_TRUE(heroNamed("Osric").isNull());
    get("Office.releaseHero", {{"hid", heroNamed("Garrick the Red")["hid"]}});
    EXPECT_TRUE(heroNamed("Garrick the Red").isNull());
}

TEST_F(SandboxHeroes, TheOfferRenewsAfterItsPeriodOrForABell) {
    const Json::Value first = tavern();
    // One second more than the two-hour period.
    pass(2 * 60 * 60 + 1);
    const Json::Value renewed = tavern();
    EXPECT_NE(renewed["recruitHeros"][0]["id"], first["recruitHeros"][0]["id"]);
    // The renewal time moves by the period, 7200 seconds, not by the 7201 that passed: it is
    // reckoned from the last renewal, not from the request.
    EXPECT_EQ(renewed["freshLastTime"].asInt64(), first["freshLastTime"].asInt64() + 2 * 60 * 60);
    const Json::Value rung = get("Hotel.resetRecruitHero");
    EXPECT_NE(rung["recruitHeros"][0]["id"], renewed["recruitHeros"][0]["id"]);

    // A bell or a horn bought and used at once says what it renewed, and the goods' own count is kept.
    const auto buyAndUse = [&](int gid) {
        return get("Shop.buyGoodsAndUse", {{"id", gid}, {"count", 1}, {"buyType", 1}, {"hid", 0}});
    };
    const Json::Value bell = buyAndUse(23);
    EXPECT_EQ(bell["goods"]["gid"], 23);
    EXPECT_NE(bell["recruitHeros"][0]["id"], rung["recruitHeros"][0]["id"]);
    // Fetched before the horn is used, to have a star hero to compare with. The bell renews the
    // tavern's offer, the horn this hero.
    const Json::Value star = get("Hotel.getStarHero");
    const Json::Value horn = buyAndUse(39);
    EXPECT_EQ(horn["goods"]["gid"], 39);
    EXPECT_GT(horn["freshTime"].asInt(), 0);
    EXPECT_NE(horn["hero"]["id"], star["hero"]["id"]);
}

TEST_F(SandboxHeroes, ExperienceBooksRaiseTheLevelAndOneNotOwnedIsBoughtAndUsed) {
    const int hid = heroNamed("Wynne")["hid"].asInt();
    // Wynne stands 100 short of level 10.
    server->withPlayer([&](Player& player) { heroOf(player, hid).exp = 100 * 9 * 10 * 19 / 6 - 100; });
    // The experience set above is 100 * 9 * 10 * 19 / 6 - 100 = 28400. The first part, 28500, is a
    // hundred times the sum of the squares from 1 to 9, and level 10 begins there, so a book worth
    // 100 or more is enough.
    const Json::Value books = get("Goods.getHeroExpGoodsList")["goodsList"];
    ASSERT_EQ(books.size(), 3u);
    const Json::Value used = get("Goods.useAddHeroExpBook", {{"hid", hid}, {"gid", 113}});
    EXPECT_EQ(used["hero"]["level"], 10);
    EXPECT_EQ(used["goods"]["count"], 2);
    // The general request names no hero, and the book is refused there though two are still held.
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", 113}}), Code::NotAllowed);
    // None of the annals is owned: buying one spends gems and gives its experience at once.
    EXPECT_EQ(refusal("Goods.useAddHeroExpBook", {{"hid", hid}, {"gid", 115}}), Code::NotEnoughGoods);
    std::int64_t gems = 0;
    server->withPlayer([&](Player& player) { gems = player.user.money; });
    const Json::Value bought =
        get("Shop.buyGoodsAndUse", {{"id", 115}, {"count", 1}, {"buyType", 1}, {"cityId", 0}, {"hid", hid}});
    // Compared with the experience after the first book, so the gain is that of the bought book
    // alone.
    EXPECT_GT(bought["hero"]["exp"].asInt(), used["hero"]["exp"].asInt() + 49'000);
    server->withPlayer([&](Player& player) {
        EXPECT_LT(player.user.money, gems);
        // The bought book is used up in the same request and never stays among the goods.
        EXPECT_EQ(countOf(player.goods, 115), 0);
    });
}

TEST_F(SandboxHeroes, LargessRaisesLoyaltyToAHundredThenWaitsForItsCoolDown) {
    const Json::Value osric = heroNamed("Osric");
    const int hid = osric["hid"].asInt();
    const Json::Value gifts = get("Office.getLargessInfo", {{"hid", hid}})["infoList"];
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]["gid"], 0);
    const Json::Value given = get("Office.largessHero", {{"hid", hid}, {"typeIndex", 0}});
    // Ten points are added but loyalty stops at 100: 85 becomes 95, and 95 becomes 100.
    EXPECT_EQ(given["hero"]["loyalty"], std::min(100, osric["loyalty"].asInt() + 10));
    // The other gift is refused as well, so the wait belongs to the hero and not to the kind of
    // gift.
    EXPECT_EQ(refusal("Office.largessHero", {{"hid", hid}, {"typeIndex", 1}}), Code::NotAllowed);
    EXPECT_EQ(get("Buffer.getHeroBuffer", {{"hid", hid}})["heroOtherInfo"]["largessCdTime"], kLargessSeconds);

    // Waiting exactly the cooldown is enough; no second more is needed.
    pass(kLargessSeconds);
    // Loyalty is lowered so that the second gift has something to raise.
    server->withPlayer([&](Player& player) { heroOf(player, hid).loyalty = 90; });
    EXPECT_EQ(get("Office.largessHero", {{"hid", hid}, {"typeIndex", 1}})["hero"]["loyalty"], 100);
    server->withPlayer([&](Player& player) { EXPECT_EQ(countOf(player.goods, 40), 2); });
}

TEST_F(SandboxHeroes, BuffGoodsGiveTheHeroABuffThatRunsOut) {
    const int hid = heroNamed("Wynne")["hid"].asInt();
    EXPECT_EQ(get("Office.getHeroBufferGoods", {{"hid", hid}})["infoList"].size(), 4u);
    EXPECT_EQ(get("Buffer.getHeroBuffer", {{"hid", hid}})["bufferList"].size(), 0u);
    get("Goods.useHeroBufferGoods", {{"hid", hid}, {"gid", 26}});
    const Json::Value buffs = get("Buffer.getHeroBuffer", {{"hid", hid}})["bufferList"];
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0]["gid"], 26);
    EXPECT_GT(buffs[0]["endtime"].asInt64(), kStartTime);
    // The chief's two buffs from the start are listed too, until they end.
    const int chief = heroNamed("Rowan")["hid"].asInt();
    EXPECT_EQ(get("Buffer.getHeroBuffer", {{"hid", chief}})["bufferList"].size(), 2u);
    // Nine hours are longer than the buff lasts, and an ended buff leaves the list without any
    // further request.
    pass(9 * 60 * 60);
    EXPECT_EQ(get("Buffer.getHeroBuffer", {{"hid", hid}})["bufferList"].size(), 0u);
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

// Works on the hero with hid 1 from the developed start, whose two talent slots differ: one is
// empty, the other holds a book.
class SandboxTalents : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    // Fetches the list anew, so a book just put on shows up. If hero 1 were missing, the null
    // returned would have size 0 and fail the size assert.
    Json::Value talentsOfChief() {
        const Json::Value list = get("Office.getHeroListWithLargessTime")["heroList"];
        for (const Json::Value& hero : list) {
            if (hero["hid"] == 1) return hero["icTalentList"];
        }
        return {};
    }
};

TEST_F(SandboxTalents, ABookFitsOnlyItsOwnSkillWhileFreeAndTheSlotTakesItsLevel) {
    const Json::Value talents = talentsOfChief();
    ASSERT_EQ(talents.size(), 2u);
    EXPECT_EQ(talents[0]["talentId"], 104001);
    // A sysBookId of 0 stands for an empty slot.
    EXPECT_EQ(talents[0]["sysBookId"], 0) << "no book of its kind on the chief";
    EXPECT_EQ(talents[1]["sysBookId"], 5);
    EXPECT_EQ(talents[1]["level"], 10);

    const Json::Value offered = get("Hero.getActiveTalentBookList", {{"talentId", 104001}});
    EXPECT_EQ(offered["activeBookIdList"][0], 40201);
    ASSERT_EQ(offered["userBookList"].size(), 1u) << "books of the fitting kind only";

    // The slot is still empty here, so the refusal can only concern the book's kind.
    EXPECT_EQ(refusal("Hero.putOnTalentBook", {{"hid", 1}, {"talentId", 104001}, {"bookSysId", 2}}), Code::NotAllowed)
        << "a book of another kind";
    const Json::Value put = get("Hero.putOnTalentBook", {{"hid", 1}, {"talentId", 104001}, {"bookSysId", 4}});
    EXPECT_EQ(put["heroTalent"]["sysBookId"], 4);
    // The slot had no book; its level now comes from the one put on.
    EXPECT_EQ(put["heroTalent"]["level"], 2);
    EXPECT_EQ(refusal("Hero.putOnTalentBook", {{"hid", 1}, {"talentId", 104001}, {"bookSysId", 4}}), Code::NotAllowed)
        << "a book already held";
    // The talent is unknown, which gives NotFound instead of the NotAllowed for a book that does
    // not fit.
    EXPECT_EQ(refusal("Hero.putOnTalentBook", {{"hid", 1}, {"talentId", 999}, {"bookSysId", 3}}), Code::NotFound);
    // Read again from the hero list, to see that the book was stored and not merely echoed in the
    // reply.
    EXPECT_EQ(talentsOfChief()[0]["sysBookId"], 4);

    EXPECT_EQ(get("Hero.getTalentLevelInfoList", {{"talentId", 104001}})["levelList"].size(), 10u);
}

}  // namespace
}  // namespace sandbox
