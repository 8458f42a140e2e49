// What the resource screens promise, with real touches against the sandbox: a chief appointed in the recruit hall shows
// in the resource details and in the gain an hour, the heroes' pay is charged, and an hour later the city holds what
// the details said it would. Every reply that spends or gives gems leaves the count as the sandbox keeps it.

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "data/RecruitUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/ResourceBoosts.h"
#include "features/cityadmin/ResourcePanel.h"
#include "features/heroes/Appoint.h"
#include "features/heroes/RecruitHall.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "protocol/Donation.h"
#include "protocol/Event.h"
#include "protocol/Office.h"
#include "protocol/Shop.h"
#include "protocol/User.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Player.h"
#include "support/game/Ask.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kTotalBonus = "CityInfoDialog/listview_stats/ResourceDetailInfoItem/btn_add_buff";
constexpr int kCaptive = 5;
// Places in the rows of the buff dialog, read with at(). They have to follow the order in which
// the dialog lists its bonuses.
constexpr int kResearchRow = 0;
constexpr int kOfficialRow = 1;

/// What the details show of food and of silver.
struct Details {
    std::string foodTitle;
    int research = 0;
    int official = 0;
    // A copy of the figures behind the food tab, so that it outlives the dialog and two readings
    // can be compared.
    ProductInfo product;
    std::string silverTitle;
    /// The silver tab's rows, by their names.
    std::map<std::string, std::string> silverRows;
};

// The cast is to a reference, so a node that is not a widget throws std::bad_cast instead of
// giving null.
engine::Widget& widgetOf(const Screen::Item& item) {
    return dynamic_cast<engine::Widget&>(*item.node);
}

// Keyed by the text of the name label: if two rows had the same name, the later one would replace
// the earlier.
std::map<std::string, std::string> shownRows() {
    const Screen screen;
    std::map<std::string, std::string> rows;
    for (const Screen::Item* item : screen.findAll("CityInfoDialog/listview_stats/ResourceDetailInfoItem")) {
        rows[widgetOf(*item).find<engine::Label>("label_name")->text()] =
            widgetOf(*item).find<engine::Label>("text_value")->text();
    }
    return rows;
}

// Walks through the details once and closes them again, so it can be called before and after a
// change. It has to start from the city with its top bar free to tap. The food title and figures
// are read first, then the bonus rows in their own dialog, then the silver tab.
Details readDetails(GameDriver& game) {
    game.tap("CityTopBar/panel_resource_detail");
    game.wait("CityInfoDialog/text_final_add");
    game.sleep(1);
    Details details;
    details.foodTitle = game.text("CityInfoDialog/text_final_add");
    details.product = game.find<CityInfoDialog>("CityInfoDialog").panel()->product();
    game.tap(kTotalBonus);
    game.wait("NewResourceBuffDetailDialog/btn_boost");
    game.sleep(1);
    // These rows belong to the dialog, so both percentages are copied out before it is closed.
    const auto& rows = game.find<NewResourceBuffDetailDialog>("NewResourceBuffDetailDialog").rows();
    details.research = rows.at(kResearchRow).percent;
    details.official = rows.at(kOfficialRow).percent;
    game.tap("NewResourceBuffDetailDialog/btn_close");
    game.waitGone("NewResourceBuffDetailDialog");
    game.tap("CityInfoDialog/btn_silver");
    game.sleep(0.5);
    // The same label as for food above: it shows the gain of the tab that is open, so the order of
    // the taps decides which one is read.
    details.silverTitle = game.text("CityInfoDialog/text_final_add");
    details.silverRows = shownRows();
    game.back();
    game.waitGone("CityInfoDialog");
    return details;
}

// For example, 12500 becomes "12,500/h", the form in which the screens are expected to write it.
std::string perHour(std::int64_t value) {
    return StringUtil::formatIntWithComma(value) + "/h";
}

/// The city as the sandbox tells it now, with the time up to which it has grown.
MemCityResource synchronised(GameDriver& game) {
    // The reply's lastupdate lets a caller work out how much time lies between two readings,
    // whatever the requests themselves took.
    return ask(game, VTProtocol::City::SynchCityResourceRequest{.cityId = writableCity().getCurrentCityId()}).cityRes;
}

using EconomyJourneyTest = CityJourneyTest;

TEST_F(EconomyJourneyTest, AnAppointedChiefShowsInTheDetailsAndTheCityGrowsByTheGainLessTheHeroesPay) {
    std::int64_t hid = 0;
    int research = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        // Without a chief the official bonus starts at 0, so the whole of it after the appointment
        // comes from the chosen hero.
        player.city.chiefhid = 0;
        // Nothing that ends within the hour, so that the gain stays as shown.
        player.city.orders.clear();
        player.marches.clear();
        for (sandbox::Building& building : player.city.buildings) building.work = {};
        for (sandbox::Building& building : player.city.buildings) building.state = sandbox::Building::State::Idle;
        hid = player.heroes.at(1).hid;
        // Ten percent a level: at level 3 the details have to show 30.
        research = 10 * player.technics[1];
    });
    // Leaves the client a second to take in what was changed directly in the sandbox.
    game.sleep(1);

    const Details before = readDetails(game);
    EXPECT_EQ(before.official, 0);
    EXPECT_EQ(before.research, research) << "a tenth for each level of the food technology";

    // The hall's hero list, and the appointment from it.
    journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Office));
    game.wait("RecruitHallDialog/btn_tab_2");
    game.sleep(1);
    game.tap("RecruitHallDialog/btn_tab_2");
    game.wait("RecruitHallDialog/btn_assign_chief");
    game.sleep(1);
    game.tap("RecruitHallDialog/btn_assign_chief");
    game.wait("AppointHeroItem/btn_assign");
    game.sleep(1);
    const auto& candidates = game.find<AppointHeroDialog>("AppointHeroDialog").candidates();
    const auto found = std::ranges::find(candidates, hid, &MemHero::hid);
    // Fatal, because the iterator is dereferenced on the next line.
    ASSERT_NE(found, candidates.end());
    // Copied, as the dialog that owns the list is closed before the hero's figures are last used.
    const MemHero chosen = *found;
    const Screen rows;
    for (const Screen::Item* row : rows.findAll("AppointHeroItem")) {
        // The label has the name followed by a bracket. Including the bracket in the prefix keeps
        // a hero called Leo from matching a row that begins "Leon(".
        if (widgetOf(*row).find<engine::Label>("label_hero_name")->text().starts_with(chosen.name + "(")) {
            game.tap(*widgetOf(*row).find<engine::Widget>("btn_assign"));
            break;
        }
    }
    const int affairs = RecruitUtil::getActualAffairs(chosen);
    // Waits for the client's store, not the sandbox, because the screens read next draw on what
    // the client knows.
    game.waitUntil("the new chief", [&] { return writableCity().city.chiefhid == hid; });
    game.sleep(1);
    EXPECT_EQ(game.text("AppointHeroDialog/text_resourceadd"), "+" + std::to_string(affairs) + "%");
    game.back();
    game.waitGone("AppointHeroDialog");
    game.sleep(1);
    // Copied while the panel is still open, since the pay is added up after the hall is closed.
    const std::vector<MemHero> heroes = game.find<ManageHeroPanel>("ManageHeroPanel").heroes();
    game.back();
    game.waitGone("RecruitHallDialog");

    const Details after = readDetails(game);
    EXPECT_EQ(after.official, affairs) << "the chief's shown affairs";
    EXPECT_EQ(after.research, research);
    const ProductInfo& product = after.product;
    // The five bonuses are percentages that are added together before they are applied, not
    // multiplied one after the other.
    const int total = product.foodAddRateTechnic + product.foodAddRateVip + product.chiefAdd +
                      product.cityResAdd.fieldFoodAdd + product.cityResAdd.goodsFoodAdd;
    // Widened before the multiplication so that a large base cannot overflow an int, and then cut
    // to a whole number: a base of 333 with 10 percent gives 36,630 / 100 = 366.
    EXPECT_EQ(product.foodAddFinal, static_cast<std::int64_t>(product.foodAddBase) * (100 + total) / 100);
    // Off by one is allowed because each figure is cut on its own. With a base of 199, other
    // bonuses of 10 and affairs of 51, the gain goes from 218 to 320, a difference of 102, while
    // 199 * 51 / 100 gives 101.
    EXPECT_NEAR(product.foodAddFinal - before.product.foodAddFinal, product.foodAddBase * affairs / 100, 1);
    // What the army eats comes off after the bonuses, so it is not scaled by them.
    const std::int64_t foodGain = product.foodAddFinal - product.foodArmyUse;
    EXPECT_EQ(after.foodTitle, "Gain: " + perHour(foodGain));

    // Every hero in the city's service is paid as its page says.
    std::int64_t pay = 0;
    // Captives are in the panel's list but draw no pay. For the others each ability counts with
    // its base and its added points together.
    for (const MemHero& hero : heroes) {
        if (hero.state != kCaptive)
            pay += RecruitUtil::getSalary(hero.level, hero.affairsBase + hero.affairsAdd,
                                          hero.braveryBase + hero.braveryAdd, hero.wisdomBase + hero.wisdomAdd);
    }
    // Guards the next check: with no hero paid, a row of zero would prove nothing.
    EXPECT_GT(pay, 0);
    EXPECT_EQ(after.silverRows.at("Heroes' pay"), perHour(pay));

    // An hour of the sandbox's clock, in which no enemy comes to change what the city eats.
    hudJourney::turnBackEnemyMarches(game);
    const MemCityResource start = synchronised(game);
    game.sleep(3600);
    const MemCityResource end = synchronised(game);
    // The hours are taken from the two lastupdate times and not assumed to be one, as the requests
    // take time as well: 3,618 seconds make 1.005 hours.
    const double hours = static_cast<double>(end.lastupdate - start.lastupdate) / 3600;
    // At least 3,564 seconds must have counted, so that the growth compared below is really that
    // of about an hour.
    EXPECT_GT(hours, 0.99);
    EXPECT_NEAR(end.food, start.food + static_cast<double>(foodGain) * hours, 1.0);
    // Tax times people is formed in 64 bits, and the two factors together take a hundredth of it.
    // A tax of 20 on 5,000 people gives 100,000 and so a base of 1,000.
    const auto base =
        static_cast<std::int64_t>(static_cast<double>(std::int64_t{start.tax} * start.people) * 0.001 * 10.0);
    // goldRate works as a percentage of that base: at 110 a base of 1,000 yields 1,100, from which
    // the heroes' pay is then taken.
    const std::int64_t silverGain = product.goldRate * base / 100 - pay;
    EXPECT_EQ(after.silverTitle, "Gain: " + perHour(silverGain));
    EXPECT_NEAR(end.gold, start.gold + static_cast<double>(silverGain) * hours, 1.0);
}

/// A reply that spends or gives gems, and what the sandbox needs for it to go through.
struct GemsCase {
    // Names the case in the failure messages, through SCOPED_TRACE.
    const char* what;
    // Run inside withPlayer just before the request, so it changes the sandbox's own player. It
    // does nothing where no preparation is needed.
    std::function<void(sandbox::Player&)> arrange;
    /// With the city and a hero at home in it.
    std::function<void(GameDriver&, int, std::int64_t)> send;
};

constexpr int kBuffGoods = 26;

// The cases run in this order in one session and share one player, so gems spent by one are
// missing for the next.
const GemsCase kGemsCases[] = {
    {"a purse of gems given to a hero", [](sandbox::Player&) {},
     [](GameDriver& game, int cid, std::int64_t hid) {
         ask(game, VTProtocol::Office::LargessHeroRequest{.cityId = cid, .hid = hid, .typeIndex = 0});
     }},
    {"stamina refilled", [](sandbox::Player& player) { player.parts.world.stamina = 0; },
     [](GameDriver& game, int, std::int64_t) { ask(game, VTProtocol::User::recoverUserPhFullRequest{}); }},
    {"gold for a rating of the game, whose reply is not read", [](sandbox::Player&) {},
     [](GameDriver&, int, std::int64_t) { sendRequest(VTProtocol::Event::AddGoldByGooglePlayScoreRequest{}); }},
    {"the donations dealt anew for gems", [](sandbox::Player&) {},
     [](GameDriver& game, int, std::int64_t) {
         ask(game, VTProtocol::Donation::GetDonationListRequest{});
         ask(game, VTProtocol::Donation::RefreshDonationRequest{.refreshType = 1});
     }},
    {"goods bought", [](sandbox::Player&) {},
     [](GameDriver& game, int, std::int64_t) {
         ask(game, VTProtocol::Shop::BuyGoodsRequest{.id = kBuffGoods, .count = 2, .buyType = 1});
     }},
    {"a hero's buff bought and used", [](sandbox::Player&) {},
     [](GameDriver& game, int cid, std::int64_t hid) {
         ask(game, VTProtocol::Shop::BuyGoodsAndUseRequest{
                       .id = kBuffGoods, .count = 1, .buyType = 1, .cityId = cid, .hid = hid});
     }},
};

int sandboxGems(GameDriver& game) {
    int money = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { money = player.user.money; });
    return money;
}

TEST_F(EconomyJourneyTest, EveryReplyThatSpendsOrGivesGemsLeavesTheCountAsTheSandboxKeepsIt) {
    std::int64_t hid = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        // Plenty for all the cases, as the sum is set once and not topped up between them.
        player.user.money = 100'000;
        for (sandbox::Hero& hero : player.heroes) {
            // Only the first free hero is taken. If there is none, hid stays 0 and the check after
            // the block ends the test.
            if (sandbox::stateOf(player, hero) == sandbox::HeroState::Free) {
                hid = hero.hid;
                hero.lastLargess = 0;
                break;
            }
        }
    });
    ASSERT_NE(hid, 0);
    // Logging in anew brings the client the gems that were written straight into the sandbox.
    // Otherwise the two counts would differ before the first case.
    game.launchAndLogIn();
    const int cid = writableCity().getCurrentCityId();
    for (const GemsCase& row : kGemsCases) {
        SCOPED_TRACE(row.what);
        game.sandbox().withPlayer(row.arrange);
        // Read after the arrangement, so the difference comes from the request alone.
        const int before = sandboxGems(game);
        row.send(game, cid, hid);
        // Needed above all for the case that sends its request without waiting for a reply.
        game.sleep(1);
        const int after = sandboxGems(game);
        // Without a change in the sandbox, the comparison of the two counts would pass even for a
        // client that ignores the reply.
        EXPECT_NE(after, before) << "the sandbox took or gave no gems";
        EXPECT_EQ(playerStore().user.money, after);
    }
}
/// A hero of the city, taken out of it as `state`, that the request brings back for silver.
struct SilverCase {
    const char* what;
    int state;
    // Gets the city's id and then the hero's, like the gem cases, and waits for its reply through
    // ask.
    std::function<void(GameDriver&, int, std::int64_t)> send;
};

const SilverCase kSilverCases[] = {
    {"an exile called back", sandbox::HeroState::Exiled,
     [](GameDriver& game, int cid, std::int64_t hid) {
         ask(game, VTProtocol::Office::SureCallbackHeroRequest{.cityId = cid, .hid = hid});
     }},
    {"a captive summoned", sandbox::HeroState::Captive,
     [](GameDriver& game, int cid, std::int64_t hid) {
         ask(game, VTProtocol::Office::SureSummonHeroRequest{.cityId = cid, .hid = hid});
     }},
};

TEST_F(EconomyJourneyTest, EveryReplyThatSpendsSilverLeavesTheCityAsTheSandboxKeepsIt) {
    // The city goes on earning silver between the readings, so up to 20 is allowed for. From
    // 500,000 the stock must fall below 499,980 to show that a price was paid.
    constexpr double kGrowthMeanwhile = 20;
    const int cid = writableCity().getCurrentCityId();
    for (const SilverCase& row : kSilverCases) {
        SCOPED_TRACE(row.what);
        std::int64_t hid = 0;
        double before = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            player.city.stock.gold = 500'000;
            for (sandbox::Hero& hero : player.heroes) {
                // Looks for a free hero anew in each case and puts him into the state that the
                // request undoes.
                if (sandbox::stateOf(player, hero) != sandbox::HeroState::Free) continue;
                hid = hero.hid;
                hero.state = row.state;
                hero.deadline = 0;
                break;
            }
        });
        ASSERT_NE(hid, 0);
        // The city as the sandbox has it, before the price is taken.
        synchronised(game);
        // Read after the synchronisation, so that growth up to that point is already in the figure
        // and is not set against the price.
        game.sandbox().withPlayer([&](sandbox::Player& player) { before = player.city.stock.gold; });
        row.send(game, cid, hid);
        game.sleep(1);
        double after = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { after = player.city.stock.gold; });
        EXPECT_LT(after, before - kGrowthMeanwhile) << "the sandbox took no silver";
        // Compared within the allowance, as the client's figure and the sandbox's need not be of
        // the same instant.
        EXPECT_NEAR(writableCity().cityResource.gold, after, kGrowthMeanwhile);
    }
}

}  // namespace
