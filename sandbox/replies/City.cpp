// A city's resources, its garrison and its place on the map.

#include <algorithm>
#include <string>
#include <vector>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Starts.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

// Merges the cityRes entry into the object that describeClock builds, so one reply carries both
// the clock and the stocks.
Json::Value synchCityResource(Call& call) {
    return with(describeClock(call.player()), {{"cityRes", describeResources(call.player())}});
}

// The destination is a free tile looked for near the player's home tile, not near the city's
// present place. The cid in the reply is read after relocate has run, so it is the one that the
// city bears after the move.
Json::Value dummyChangePosition(Call& call) {
    City& city = call.city();
    relocate(call.player(), city, freeTileNear(call.realm, homeTile(call.player())));
    return object({{"targetCid", city.cid}});
}

// Soldiers and defences are read from the call's city, but the resources are read through the
// player. otherGarrison relies on this: it makes another city the player's current one and then
// calls this function unchanged.
Json::Value garrison(Call& call) {
    return object({{"soldierList", describeSoldiers(call.city())},
                   {"defenceList", describeDefences(call.city())},
                   {"cityRes", describeResources(call.player())}});
}

// The key here is spelled soliderList, while garrison and getMilitaryOfCity use soldierList. The
// spelling is part of the reply, so changing it changes what a client has to look up.
Json::Value soldiers(Call& call) {
    return object({{"soliderList", describeSoldiers(call.city())}});
}

/// The current city first, then the others in the order of their founding.
Json::Value getCityList(Call& call) {
    Player& player = call.player();
    std::vector<Json::Value> entries;
    // The callback gets no city; it reads player.city, which stands for a different city on each
    // turn. That is why describeResources can take the player and still give the figures of the
    // city whose turn it is.
    forEachCityInTurn(player, [&](bool) {
        const City& city = player.city;
        // A city may have no chief among the player's heroes. The search then gives null and the
        // entry carries an empty name.
        const Hero* chief = findBy(player.heroes, &Hero::hid, city.chiefhid);
        entries.push_back(with(describeResources(player), {{"name", city.name},
                                                           {"chiefname", chief ? chief->name : ""},
                                                           {"province", 1},
                                                           {"govermentLevel", levelOf(city, Bid::TownHall)}}));
    });
    // Rotating by one over reverse iterators moves the last entry to the front and keeps the order
    // of the rest: A, B, C becomes C, A, B. The current city therefore has to be the last that
    // forEachCityInTurn visits, and there must be at least one entry for the step past rbegin to
    // be valid.
    std::rotate(entries.rbegin(), entries.rbegin() + 1, entries.rend());
    return object({{"citys", arrayOf(entries, [](const Json::Value& entry) { return entry; })}});
}

Json::Value kickBackFieldTroop(Call& call) {
    auto& guests = call.city().guests;
    // The march is taken as a copy, because erase_if on the next line destroys or overwrites the
    // element that a reference would point to. The changes to state and work below are made on
    // this copy, after the guest has left the list.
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
        // The player's marches from all his cities are in one list, so those of other cities have
        // to be passed over. A march gives one row for each kind of soldier, and rows with the
        // same id belong to the same march.
        if (march.cid != city.cid) continue;
        for (const auto& [sid, count] : march.soldiers)
            out.append(object({{"cid", city.cid}, {"id", march.id}, {"sid", sid}, {"count", count}}));
    }
    // Guests are the allies' marches kept on the city itself, so they need no filter by cid. Their
    // rows bear this city's cid, together with the id of the guest's own march.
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
    // The food use is cut to a whole number for the reply, so the figures of single marches may
    // add up to slightly less than an uncut total.
    return object({{"id", march.id},
                   {"cid", march.cid},
                   {"targetcid", march.targetcid},
                   {"fooduse", static_cast<int>(marchFoodUse(march))}});
}

/// Each city's food in an hour: what it makes, less what its army eats at home and on the march and what the allies who
/// stay in it eat.
Json::Value getCityFoodInfo(Call& call) {
    Player& player = call.player();
    Json::Value cities = array();
    // As in getCityList, each turn has another city as player.city. Both foodUseOf and gain take
    // the player, so they must be called inside the callback to count for the right city.
    forEachCityInTurn(player, [&](bool) {
        const City& city = player.city;
        Json::Value out = array();
        for (const March& march : player.marches) {
            if (march.cid == city.cid) out.append(eating(march));
        }
        Json::Value allies = array();
        for (const March& guest : city.guests) allies.append(eating(guest));
        const FoodUse eaten = foodUseOf(player);
        // Takes the highest town hall level found among the buildings, and 0 when the city has
        // none.
        int government = 0;
        for (const Building& building : city.buildings) {
            if (building.bid == Bid::TownHall) government = std::max(government, building.level);
        }
        cities.append(object({{"cid", city.cid},
                              {"cityName", city.name},
                              {"type", 0},
                              {"govermentLevel", government},
                              {"foodAdd", gain(player, kResources[1])},
                              {"cityArmyFoodUse", eaten.home},
                              {"myTroopFoodUse", eaten.marching},
                              {"unionTroopFoodUse", eaten.allies},
                              {"myTroops", out},
                              {"unionTroops", allies}}));
    });
    return object({{"foodInfoList", cities}});
}

Json::Value getCityProduct(Call& call) {
    return object({{"productInfo", describeProduct(call.player())}});
}

// ---- Monsters and fields

constexpr int kBlockSide = 10;

// Turns the client's field number into a tile. The last two digits are the place within a block of
// ten by ten, y before x; the two before them are the block's x, and whatever is left is its y.
// For 120345, x is 3 * 10 + 5 = 35 and y is 12 * 10 + 4 = 124.
int tileOfGrid(int wid) {
    const int x = wid % 10000 / 100 * kBlockSide + wid % 10;
    const int y = wid / 10000 * kBlockSide + wid % 100 / 10;
    return tileAt(x, y);
}

/// What a monster of a level may drop: goods always, and from level 6 on gems and a chest of more.
Json::Value monsterDrops(int level) {
    constexpr int kFirstDropGoods = 67;
    // The level picks one of three neighbouring goods by its remainder: level 6 gives 67, level 7
    // gives 68 and level 8 gives 69. A negative level would give a negative remainder and fall
    // below 67, which is why getMonsterInfo asks for a number from 0.
    const GoodsKind& goods = goodsKind(kFirstDropGoods + level % 3);
    Json::Value drops = array({object({{"type", 1}, {"image", goods.gid}, {"name", goods.name}})});
    if (level > 5) drops.append(object({{"type", 0}, {"image", 3}, {"name", "Gems"}}));
    // The tests add up rather than exclude each other: level 5 lists the goods alone, level 6 adds
    // the gems, and the third entry first appears at level 11.
    if (level > 10) drops.append(object({{"type", 0}, {"image", 9}, {"name", "And more"}}));
    return drops;
}

Json::Value getMonsterInfo(Call& call) {
    const int level = call.number("level", 0);
    return object({{"dropList", monsterDrops(level)}, {"userAttackLevel", call.player().parts.world.monstersBeaten}});
}

// Both tests are needed, since a march still on its way to the tile, or fighting for it, can have
// the same target without staying there.
bool staysOn(const March& march, int tile) {
    return march.state == March::State::Staying && march.targetcid == tile;
}

/// The troop of the player's that gathers on the field, if any.
March* gathererOn(Call& call, int tile) {
    // Searches the calling player's marches only, so another lord's gathering on the same tile is
    // not found here. The pointer returned leads into that list and lasts no longer than the
    // march's place in it.
    auto& marches = call.player().marches;
    const auto found =
        std::ranges::find_if(marches, [tile](const March& march) { return staysOn(march, tile) && march.isGather; });
    return found == marches.end() ? nullptr : &*found;
}

/// The troops on a field, of everyone, and the gathering there.
Json::Value getFieldDetail(Call& call) {
    const int tile = tileOfGrid(call.number("wid"));
    Json::Value troops = array();
    const March* gatherer = nullptr;
    // Goes through the marches of every player in the realm, unlike gathererOn. All the staying
    // troops are listed, but only the first gathering one found is described in gatherInfo, and
    // that key is left out when nobody gathers.
    for (const Player& player : call.realm.players) {
        for (const March& march : player.marches) {
            if (!staysOn(march, tile)) continue;
            troops.append(describe(march));
            if (march.isGather && !gatherer) gatherer = &march;
        }
    }
    Json::Value reply = object({{"troopInfos", troops}});
    if (gatherer) reply["gatherInfo"] = describeGathering(*gatherer);
    return reply;
}

/// The player's troop on the field that is to gather: the one named, or the first that is idle there.
March& idleTroopOn(Call& call, int tile, int troopId) {
    auto& marches = call.player().marches;
    const auto found = std::ranges::find_if(marches, [&](const March& march) {
        // A troopId of 0 stands for no particular troop, so the first idle one on the tile is
        // taken. A troop that already gathers is never chosen, even when it is named.
        return staysOn(march, tile) && !march.isGather && (troopId == 0 || march.id == troopId);
    });
    require(found != marches.end(), Code::ConditionsNotMet, "No troop of yours waits on the field.");
    return *found;
}

/// Starts the troop's gathering, and tells the client the troop's whole record, which the reply does not carry.
Json::Value beginGathering(Call& call, March& troop) {
    // The gathering has to start before the push and the reply are built, as both describe the
    // troop in its new state. If startGathering refuses, nothing is pushed.
    startGathering(call.realm, call.player(), troop, call.now);
    push(call.player(), Push::TroopChanged, object({{"troop", describe(troop)}}));
    return describeGathering(troop);
}

Json::Value gatherFieldStart(Call& call) {
    const int tile = tileOfGrid(call.number("wid"));
    // Asked before a troop is chosen, so that a second idle troop of the player's on the same
    // field cannot start gathering beside the first.
    require(gathererOn(call, tile) == nullptr, Code::NotAllowed, "The field is being gathered already.");
    return object({{"gatherInfo", beginGathering(call, idleTroopOn(call, tile, call.number("troopId", 0)))}});
}

/// What the gatherings of the fields brought, into the troops' cities at once, and their heroes' experience; nothing
/// after less than an hour.
Json::Value collect(Call& call, const std::vector<int>& tiles) {
    Amounts brought;
    int exp = 0;
    for (const int tile : tiles) {
        // A tile without a gathering of the player's is passed over silently. gatherFieldEnd
        // therefore makes its own check first, and gatherAllFieldsEnd hands over only tiles that
        // have one.
        March* troop = gathererOn(call, tile);
        if (!troop) continue;
        const Gathered gathered = endGathering(call.player(), *troop, call.now);
        // The goods go to the city that the troop set out from, which need not be the current one.
        // If the player no longer has that city, the current city receives them, so they are not
        // lost.
        City* home = ownCity(call.player(), troop->cid);
        (home ? *home : call.player().city).stock += gathered.resources;
        brought += gathered.resources;
        exp += gathered.exp;
        push(call.player(), Push::TroopChanged, object({{"troop", describe(*troop)}}));
    }
    Json::Value resources = array();
    for (const Resource& resource : kResources) {
        // The member pointer in each resource picks its amount out of the sum over all the tiles.
        // Resources that brought nothing are left out, and the fraction is cut off only in this
        // list, after the stocks have been credited.
        const double amount = brought.*resource.amount;
        if (amount > 0) resources.append(object({{"type", resource.type}, {"count", static_cast<int>(amount)}}));
    }
    return object({{"goodsList", array()}, {"resList", resources}, {"thingsList", array()}, {"exp", exp}});
}

Json::Value gatherFieldEnd(Call& call) {
    const int wid = call.number("wid");
    const int tile = tileOfGrid(wid);
    // Without this check collect would skip the tile and answer with empty lists and no
    // experience, as if a gathering had ended.
    require(gathererOn(call, tile) != nullptr, Code::NotFound, "Nothing is gathered on the field.");
    return with(collect(call, {tile}), {{"wid", wid}});
}

/// Starts gathering on each field where a troop of the player's stays idle; the others are passed over.
Json::Value gatherAllFieldsStart(Call& call) {
    Json::Value started = array();
    for (const int wid : call.numbers("wids")) {
        const int tile = tileOfGrid(wid);
        if (gathererOn(call, tile)) continue;
        auto& marches = call.player().marches;
        // There is no test for isGather here because the check above has already passed over tiles
        // where a troop of the player's gathers. Any troop found staying is therefore idle.
        const auto troop = std::ranges::find_if(marches, [tile](const March& march) { return staysOn(march, tile); });
        if (troop == marches.end() || !isFieldTile(call.realm, tile)) continue;
        // The refusal is caught for each field separately, so one field that cannot be gathered
        // does not stop those after it. The entry is appended only once beginGathering has
        // returned, so the list holds successful starts alone.
        try {
            started.append(beginGathering(call, *troop));
        } catch (const Refusal&) {
            // Open ground yields nothing to gather.
        }
    }
    return object({{"gatherList", started}});
}

/// Ends the gathering on each of the fields that has one.
Json::Value gatherAllFieldsEnd(Call& call) {
    std::vector<int> tiles;
    std::string ended;
    for (const int wid : call.numbers("wids")) {
        // The list of fields is settled before collect ends any gathering, since this test depends
        // on the gathering still going on. The string names just the fields kept, joined by
        // commas, as in 120345,120346; when none qualifies, it is empty and collect gets no tiles.
        if (!gathererOn(call, tileOfGrid(wid))) continue;
        tiles.push_back(tileOfGrid(wid));
        ended += (ended.empty() ? "" : ",") + std::to_string(wid);
    }
    return with(collect(call, tiles), {{"wids", ended}});
}

Json::Value getGlobalSetting(Call& call) {
    const auto& troops = call.player().parts.troops;
    return object({{"autoDiscardField", troops.autoDiscardField}, {"autoGather", troops.autoGather}});
}

Json::Value setGlobalSetting(Call& call) {
    auto& troops = call.player().parts.troops;
    // Both settings are switches, held as the numbers 0 and 1 that getGlobalSetting sends back.
    troops.autoDiscardField = call.number("autoDiscardField", 0, 1);
    troops.autoGather = call.number("autoGather", 0, 1);
    return object({});
}

/// A troop on a field goes home from there with what it gathered; one on its way out turns round and takes as long
/// back as it has marched.
Json::Value callBackFieldTroop(Call& call) {
    const int id = call.number("troopId");
    March& march = getBy(call.player().marches, &March::id, id, "army");
    require(march.state != March::State::Back, Code::NotAllowed, "The troop is on its way home already.");
    require(march.state != March::State::InBattle, Code::NotAllowed, "The troop is fighting.");
    if (march.state == March::State::Out) {
        march.state = March::State::Back;
        march.arrivedAt = 0;
        // The time already marched is read from the old work before the new one replaces it. A
        // troop that left at 1000 and is recalled at 1090 needs 90 to return; one recalled at the
        // moment it left still gets a time of 1, so the way back is never of zero length.
        march.work = Work::lasting(call.now, std::max<Time>(call.now - march.work.start, 1));
        return object({{"troop", describe(march)}});
    }
    // Reached by marches that are neither returning, fighting nor on their way out, such as one
    // staying on a field.
    leaveField(call.realm, call.player(), march, call.now);
    return object({{"troop", describe(march)}});
}

/// Gives up a field: it leaves the city's fields, the player's troops there go home and the gathering ends.
Json::Value giveUpField(Call& call) {
    // The result is not used, yet the call is not idle decoration: what follows works through the
    // player, so anything that call.city() itself checks or sets for this request happens only
    // here.
    call.city();
    const int wid = call.number("wid");
    const int tile = tileOfGrid(wid);
    // A field counts as held in any of three ways: the realm names a city of the player's as its
    // holder, one of his troops stays there, or it is among his fields. The holder is looked up
    // first, before the troops leave and the field is discarded.
    bool held = call.realm.findCity(holderOf(call.realm, tile)).player == &call.player();
    for (March& march : call.player().marches) {
        if (!staysOn(march, tile)) continue;
        // Called while looping over the same marches by reference, so leaveField must not add
        // marches to the list or remove them from it.
        leaveField(call.realm, call.player(), march, call.now);
        held = true;
    }
    if (holdsField(call.player(), wid)) {
        discardField(call.player(), wid);
        held = true;
    }
    // The refusal can wait until after this step, because each change above also sets held. When
    // held is still false, no troop has left and no field was discarded or released, so the
    // refusal leaves everything as it was.
    if (held) releaseField(call.realm, call.player(), tile);
    require(held, Code::NotFound, "Neither your city nor your troops hold the field.");
    // Read after the release, so the reply describes the tile in the state it is left in. The
    // owner is given as 0 outright.
    const TileInfo info = tileInfo(call.realm, tile);
    return object({{"memWorld", object({{"wid", wid},
                                        {"type", static_cast<int>(info.kind)},
                                        {"level", info.level},
                                        {"ownercid", 0},
                                        {"province", info.province}})}});
}

/// Another city's soldiers and resources, looked at without making it the current one.
Json::Value otherGarrison(Call& call) {
    Player& player = call.player();
    City* city = ownCity(player, call.number("cityId"));
    require(city, Code::NotAllowed, "That is not your city.");
    // garrison works on the current city, so the wanted one is swapped into that place for the
    // length of the call. Afterwards the pointer refers to the slot that holds the former current
    // city, and the same swap puts both back; the two must stay paired. Nothing is swapped when
    // the city asked for is the current one.
    if (city != &player.city) std::swap(player.city, *city);
    const Json::Value described = garrison(call);
    if (city != &player.city) std::swap(player.city, *city);
    return described;
}

// ---- Governing

Json::Value changeTax(Call& call) {
    // The tax is a whole percentage-like figure from 0 to 100, and it belongs to the city, not to
    // the player.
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
    // The upper bound is the last index of kResources, which keeps the lookup in the reply within
    // the table.
    const int resource = call.number("resourceId", 0, static_cast<int>(kResources.size()) - 1);
    // The yield is noted before levy runs, so the value sent is the one offered beforehand,
    // whatever the levy changes. The stocks in the same reply are read afterwards and show the
    // result.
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
    // The flag is kept with the player, not the city, so the free rename is granted once in all
    // and not once for each city. The check for an unchanged name comes earlier, so asking for the
    // same name neither uses up the free rename nor takes goods.
    bool& renamed = call.player().parts.cityAdmin.cityRenamed;
    // The goods are taken before the flag and the name change, so that if takeGoods refuses, the
    // city keeps its old name.
    if (renamed) takeGoods(call.player(), goodsKind(kRenameGoods), 1);
    renamed = true;
    city.name = name;
    return object({{"newName", name}});
}

Json::Value getCityField(Call& call) {
    call.city();
    return object({{"fields", describeFields(call.player())}});
}

/// Gives up one of the player's other cities; the current one, and so the last one, stays.
Json::Value discardCity(Call& call) {
    Player& player = call.player();
    const int cid = call.number("cityId");
    // A city is known by its present cid and also by its formerCid, so a request that still uses
    // the older number for the current city is refused here with the fitting message.
    require(player.city.cid != cid && player.city.formerCid != cid, Code::NotAllowed,
            "You cannot give up the city you are in.");
    auto& others = player.otherCities;
    const auto city = std::find_if(others.begin(), others.end(), [&](const City& each) { return each.cid == cid; });
    require(city != others.end(), Code::NotAllowed, "That is not your city.");
    // The reply and the entry in cityAdmin both need the city's cid, so they are dealt with before
    // others.erase, which makes the iterator invalid.
    const Json::Value given = object({{"cid", city->cid}, {"name", city->name}, {"type", 0}});
    player.parts.cityAdmin.cities.erase(city->cid);
    others.erase(city);
    return object({{"discardCity", given}});
}

/// The beacon's thresholds, each a count of soldiers from 0.
Json::Value getBaleFireAlert(Call& call) {
    const auto& troops = call.player().parts.troops;
    return object({{"invadeAlertThreshold", troops.invadeAlert},
                   {"plunderAlertThreshold", troops.plunderAlert},
                   {"patrolAlertThreshold", troops.patrolAlert}});
}

Json::Value setBaleFireAlert(Call& call) {
    auto& troops = call.player().parts.troops;
    // The thresholds have a lower bound of 0 and no upper bound here. They are kept on the player,
    // so one set serves all his cities.
    troops.invadeAlert = call.number("invadeAlertThreshold", 0);
    troops.plunderAlert = call.number("plunderAlertThreshold", 0);
    troops.patrolAlert = call.number("patrolAlertThreshold", 0);
    return object();
}

}  // namespace

// Ties the request names to the functions above, which have no linkage outside their file and are
// reached only through this table. Some names differ: discardField runs giveUpField, and
// getCitySoldierInfo runs garrison. The two entries with Access::LordOfAnyCity take a cityId that
// may name a city other than the current one, and both functions check for themselves that it is
// the player's.
Replies repliesOfCity() {
    return {
        {"synchCityResource", synchCityResource},
        {"dummyChangePosition", dummyChangePosition},
        {"getCitySoldier", soldiers},
        {"getCitySoldierInfo", garrison},
        {"getCitySoldierAndResInfo", otherGarrison, Access::LordOfAnyCity},
        {"getCityList", getCityList},
        {"kickBackFieldTroop", kickBackFieldTroop},
        {"getMonsterInfo", getMonsterInfo},
        {"getFieldDetail", getFieldDetail},
        {"gatherFieldStart", gatherFieldStart},
        {"gatherFieldEnd", gatherFieldEnd},
        {"gatherAllFieldsStart", gatherAllFieldsStart},
        {"gatherAllFieldsEnd", gatherAllFieldsEnd},
        {"getGlobalSetting", getGlobalSetting},
        {"setGlobalSetting", setGlobalSetting},
        {"callBackFieldTroop", callBackFieldTroop},
        {"setBaleFireAlert", setBaleFireAlert},
        {"getBaleFireAlert", getBaleFireAlert},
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
