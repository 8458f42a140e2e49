// A city's resources, its garrison and its place on the map.

#include <algorithm>
#include <vector>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Starts.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

Json::Value synchCityResource(Call& call) {
    return with(describeClock(call.player()), {{"cityRes", describeResources(call.player())}});
}

Json::Value dummyChangePosition(Call& call) {
    City& city = call.city();
    city.formerCid = std::exchange(city.cid, freeTileNear(call.realm, homeTile(call.player())));
    return object({{"targetCid", city.cid}});
}

Json::Value garrison(Call& call) {
    return object({{"soldierList", describeSoldiers(call.city())},
                   {"defenceList", describeDefences(call.city())},
                   {"cityRes", describeResources(call.player())}});
}

/// The current city first, then the others in the order of their founding.
Json::Value getCityList(Call& call) {
    Player& player = call.player();
    std::vector<Json::Value> entries;
    forEachCityInTurn(player, [&](bool) {
        const City& city = player.city;
        const Hero* chief = findBy(player.heroes, &Hero::hid, city.chiefhid);
        entries.push_back(with(describeResources(player), {{"name", city.name},
                                                           {"chiefname", chief ? chief->name : ""},
                                                           {"province", 1},
                                                           {"govermentLevel", levelOf(city, Bid::TownHall)}}));
    });
    std::rotate(entries.rbegin(), entries.rbegin() + 1, entries.rend());
    return object({{"citys", arrayOf(entries, [](const Json::Value& entry) { return entry; })}});
}

Json::Value kickBackFieldTroop(Call& call) {
    auto& guests = call.city().guests;
    March march = getBy(guests, &March::id, call.number("troopId"), "army");
    std::erase_if(guests, [&](const March& guest) { return guest.id == march.id; });
    march.state = March::State::Back;
    march.work = Work::lasting(call.now, march.pathtime);
    return object({{"troop", describe(march)}});
}

/// The city's own soldiers and defences, those of its marches, and the allies' who stay.
Json::Value getMilitaryOfCity(Call& call) {
    const City& city = call.city();
    Json::Value out = array();
    for (const March& march : call.player().marches) {
        if (march.cid != city.cid) continue;
        for (const auto& [sid, count] : march.soldiers)
            out.append(object({{"cid", city.cid}, {"id", march.id}, {"sid", sid}, {"count", count}}));
    }
    Json::Value allies = array();
    for (const March& guest : city.guests) {
        for (const auto& [sid, count] : guest.soldiers)
            allies.append(object({{"cid", city.cid}, {"id", guest.id}, {"sid", sid}, {"count", count}}));
    }
    return object({{"soldierList", describeSoldiers(city)},
                   {"defenceList", describeDefences(city)},
                   {"myOutTroopList", out},
                   {"unionStayTroopList", allies}});
}

/// A march and the food that it eats in an hour.
Json::Value eating(const March& march) {
    double food = 0;
    for (const auto& [sid, count] : march.soldiers) food += static_cast<double>(soldierKind(sid).foodUse) * count;
    return object(
        {{"id", march.id}, {"cid", march.cid}, {"targetcid", march.targetcid}, {"fooduse", static_cast<int>(food)}});
}

double eaten(const Json::Value& marches) {
    double total = 0;
    for (const Json::Value& march : marches) total += march["fooduse"].asDouble();
    return total;
}

/// Each city's food in an hour: what it makes, less what its army eats at home and on the march.
Json::Value getCityFoodInfo(Call& call) {
    Player& player = call.player();
    Json::Value cities = array();
    forEachCityInTurn(player, [&](bool) {
        const City& city = player.city;
        Json::Value out = array();
        for (const March& march : player.marches) {
            if (march.cid == city.cid) out.append(eating(march));
        }
        Json::Value allies = array();
        for (const March& guest : city.guests) allies.append(eating(guest));
        const double home = armyFoodUse(city);
        int government = 0;
        for (const Building& building : city.buildings) {
            if (building.bid == Bid::TownHall) government = std::max(government, building.level);
        }
        cities.append(object({{"cid", city.cid},
                              {"cityName", city.name},
                              {"type", 0},
                              {"govermentLevel", government},
                              {"foodAdd", production(player, kResources[1]) - home - eaten(out)},
                              {"cityArmyFoodUse", home},
                              {"myTroopFoodUse", eaten(out)},
                              {"unionTroopFoodUse", eaten(allies)},
                              {"myTroops", out},
                              {"unionTroops", allies}}));
    });
    return object({{"foodInfoList", cities}});
}

Json::Value getCityProduct(Call& call) {
    return object({{"productInfo", describeProduct(call.player())}});
}

/// Another city's soldiers and resources, looked at without making it the current one.
Json::Value otherGarrison(Call& call) {
    Player& player = call.player();
    City* city = ownCity(player, call.number("cityId"));
    require(city, Code::NotAllowed, "That is not your city.");
    if (city != &player.city) std::swap(player.city, *city);
    const Json::Value described = garrison(call);
    if (city != &player.city) std::swap(player.city, *city);
    return described;
}

// ---- Governing

Json::Value changeTax(Call& call) {
    call.city().tax = call.number("newTax", 0, 100);
    return object({});
}

Json::Value getLevyInfo(Call& call) {
    call.city();
    return object({{"levyInfo", describeLevy(call.player())}});
}

Json::Value getPacifyPeopleInfo(Call& call) {
    call.city();
    return object({{"pacifyInfo", describePacify(call.player())}});
}

Json::Value levyResource(Call& call) {
    call.city();
    const int resource = call.number("resourceId", 0, static_cast<int>(kResources.size()) - 1);
    const Json::Value yield = describeLevy(call.player());
    levy(call.player(), resource);
    return object({{"value", yield[kResources[static_cast<std::size_t>(resource)].key]},
                   {"cityResource", describeResources(call.player())}});
}

Json::Value pacifyPeople(Call& call) {
    call.city();
    pacify(call.player(), static_cast<Pacify>(call.number("pacifyAction")));
    return object({{"cityResource", describeResources(call.player())}});
}

/// The first rename is free; later ones take the rename goods.
Json::Value changeCityName(Call& call) {
    constexpr int kRenameGoods = 73;
    constexpr int kLongestName = 15;
    City& city = call.city();
    const std::string name = call.name("newName", kLongestName);
    require(name != city.name, Code::BadName, "The city already bears that name.");
    bool& renamed = call.player().parts.cityAdmin.cityRenamed;
    if (renamed) takeGoods(call.player(), goodsKind(kRenameGoods), 1);
    renamed = true;
    city.name = name;
    return object({{"newName", name}});
}

Json::Value getCityField(Call& call) {
    call.city();
    return object({{"fields", describeFields(call.player())}});
}

Json::Value giveUpField(Call& call) {
    call.city();
    return object({{"memWorld", discardField(call.player(), call.number("wid"))}});
}

/// Gives up one of the player's other cities; the current one, and so the last one, stays.
Json::Value discardCity(Call& call) {
    Player& player = call.player();
    const int cid = call.number("cityId");
    require(player.city.cid != cid && player.city.formerCid != cid, Code::NotAllowed,
            "You cannot give up the city you are in.");
    auto& others = player.otherCities;
    const auto city = std::find_if(others.begin(), others.end(), [&](const City& each) { return each.cid == cid; });
    require(city != others.end(), Code::NotAllowed, "That is not your city.");
    const Json::Value given = object({{"cid", city->cid}, {"name", city->name}, {"type", 0}});
    player.parts.cityAdmin.cities.erase(city->cid);
    others.erase(city);
    return object({{"discardCity", given}});
}

}  // namespace

Replies repliesOfCity() {
    return {
        {"synchCityResource", synchCityResource},
        {"dummyChangePosition", dummyChangePosition},
        {"getCitySoldierInfo", garrison},
        {"getCitySoldierAndResInfo", otherGarrison, Access::LordOfAnyCity},
        {"getCityList", getCityList},
        {"kickBackFieldTroop", kickBackFieldTroop},
        {"getCityProduct", getCityProduct},
        {"getCityFoodInfo", getCityFoodInfo},
        {"getMilitaryOfCity", getMilitaryOfCity},
        {"changeTax", changeTax},
        {"getLevyInfo", getLevyInfo},
        {"getPacifyPeopleInfo", getPacifyPeopleInfo},
        {"levyResource", levyResource},
        {"pacifyPeople", pacifyPeople},
        {"changeCityName", changeCityName},
        {"getCityField", getCityField},
        {"discardField", giveUpField},
        {"discardCity", discardCity, Access::LordOfAnyCity},
    };
}

}  // namespace sandbox
