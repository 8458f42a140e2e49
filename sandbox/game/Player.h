/// All that the server keeps of one account. Members have the names that messages give them, so that `toJson` both
/// saves a record and sends it. Times are seconds since 1970.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"
#include "sandbox/parts/Parts.h"
#include "sandbox/tables/Buildings.h"

namespace sandbox {

using Time = std::int64_t;
inline constexpr Time kMinute = 60;
inline constexpr Time kHour = 60 * kMinute;
inline constexpr Time kDay = 24 * kHour;
/// How many there are of each id.
using Counts = std::map<int, int>;

struct User {
    static constexpr int kNoRoleYet = 3;

    int uid = 0;
    int state = kNoRoleYet;
    std::string passport{};
    std::string name{};
    std::string flagchar{};
    int face = 0;
    int gender = 0;
    /// The premium currency.
    int money = 0;
    int paymoney = 0;
    int prestige = 0;
    int nobility = 0;
    int rank = 0;
    int unionId = 0;
    int unionPos = 0;
    Time regtime = 0;
    SANDBOX_FIELDS(uid, state, passport, name, flagchar, face, gender, money, paymoney, prestige, nobility, rank,
                   unionId, unionPos, regtime);
};

/// The other names under which the account can log in.
struct Bindings {
    std::string email;
    std::string facebook;
    std::string google;
    std::string publisher;
    SANDBOX_FIELDS(email, facebook, google, publisher);
};

/// The span of a piece of work, and the help that allies give to it.
struct Work {
    Time start = 0;
    Time end = 0;
    /// The end before any speed-up.
    Time plannedEnd = 0;
    int helpId = 0;
    /// When an ally will answer the call for help; 0 when none is expected.
    Time helpTime = 0;
    SANDBOX_FIELDS(start, end, plannedEnd, helpId, helpTime);

    static Work lasting(Time from, Time seconds) { return {from, from + seconds, from + seconds}; }
};

struct Building {
    enum class State { Idle, Upgrading, Demolishing };

    int id = 0;
    Bid bid = Bid::None;
    int xy = 0;
    int level = 0;
    State state = State::Idle;
    Work work{};
    SANDBOX_FIELDS(id, bid, xy, level, state, work);
};

enum class QueueKind { Training = 1, Defence = 2, Building = 3, Research = 4, March = 5, Healing = 7, Recall = 8 };

/// What a building has been told to make. Those of one kind and place are carried out one after another.
struct Order {
    int id = 0;
    QueueKind kind = QueueKind::Training;
    /// The place of the building.
    int xy = 0;
    /// The id of the soldier, defence or technology.
    int subject = 0;
    /// How many, or the level that is researched.
    int count = 0;
    int seconds = 0;
    /// Empty while it waits for its turn.
    Work work{};
    SANDBOX_FIELDS(id, kind, xy, subject, count, seconds, work);

    bool isRunning() const { return work.start != 0; }
};

/// A stratagem at work on a march, as the march's detail lists it: until when, its strength, and what it is aimed at.
struct MarchTrick {
    int trickId = 0;
    std::int64_t endTime = 0;
    int bufparam = 0;
    std::string name{};
    int trickType = 0;
    SANDBOX_FIELDS(trickId, endTime, bufparam, name, trickType);
};

struct March {
    enum class State { Out = 0, Back = 1, InBattle = 3, Staying = 4 };
    enum class Task { Transport = 0, Dispatch = 1, Scout = 2, Plunder = 3, Occupy = 4, Boss = 99, Monster = 100 };

    int id = 0;
    Task task = Task::Dispatch;
    State state = State::Out;
    int uid = 0;
    std::string username{};
    int cid = 0;
    std::string fromcity{};
    int targetcid = 0;
    std::string targetcity{};
    std::int64_t hid = 0;
    std::string heroname{};
    /// The leading hero's face, stars and level, as the troop's record shows them: others' marches are shown too.
    int heroface = 0;
    int heroStar = 0;
    int heroLevel = 0;
    Counts soldiers{};
    int pathtime = 0;
    Work work{};
    /// The resources that it carries: delivered at a city of the player's, else brought home.
    Amounts load{};
    /// The battle that it fights at its goal; 0 while it is still to be opened.
    int battleid = 0;
    /// When it reached a goal beyond its lord's own cities, until the realm settles what it found there (Arrivals.h).
    Time arrivedAt = 0;
    /// The level of the monster or field that it marches on, and the kind of the field's tile.
    int targetLevel = 0;
    int cityType = 0;
    /// Its gathering on the field where it stays (Fields.h): since when, and the level and food use that it gathers
    /// by. It had `gatherFoodStore` by `gatherSecondTime`, and gathers on from then. While it gathers, `work` ends
    /// when it can carry no more.
    int isGather = 0;
    Time gatherStartTime = 0;
    Time gatherSecondTime = 0;
    int gatherFoodStore = 0;
    int gatherLevel = 0;
    int fooduse = 0;
    /// The soldiers wounded in its fight, whom it brings home to the school.
    Counts wounded{};
    /// The stratagems that changed its way.
    std::vector<MarchTrick> trickList{};
    SANDBOX_FIELDS(id, task, state, uid, username, cid, fromcity, targetcid, targetcity, hid, heroname, heroface,
                   heroStar, heroLevel, soldiers, pathtime, work, load, battleid, arrivedAt, targetLevel, cityType,
                   isGather, gatherStartTime, gatherSecondTime, gatherFoodStore, gatherLevel, fooduse, wounded,
                   trickList);
};

struct Hero {
    std::int64_t hid = 0;
    std::string name{};
    int face = 0;
    int sex = 0;
    int star = 0;
    int level = 0;
    int commandBase = 0;
    int affairsBase = 0;
    int braveryBase = 0;
    int wisdomBase = 0;
    int loyalty = 100;
    /// What the hero is doing: free, the chief, away on some duty, or a captive (see `HeroState`).
    int state = 0;
    int exp = 0;
    /// The points that the player has put into each attribute, one a level.
    int affairsAdd = 0;
    int braveryAdd = 0;
    int wisdomAdd = 0;
    bool renamable = true;
    /// For an exile, the time until which it can be called back.
    Time deadline = 0;
    /// When it last took a gift of largess.
    Time lastLargess = 0;
    /// When each of its buffs ends, by the goods' id that gave it.
    std::map<int, Time> buffs{};
    SANDBOX_FIELDS(hid, name, face, sex, star, level, commandBase, affairsBase, braveryBase, wisdomBase, loyalty, state,
                   exp, affairsAdd, braveryAdd, wisdomAdd, renamable, deadline, lastLargess, buffs);
};

struct City {
    /// Also its tile: y * 1000 + x.
    int cid = 0;
    /// Its id before it last moved, which requests that were already on their way still carry.
    int formerCid = 0;
    std::string name;
    std::int64_t chiefhid = 0;
    Amounts stock;
    double people = 0;
    int tax = 20;
    /// The time up to which `stock` and `people` have grown.
    Time grownUntil = 0;
    std::vector<Building> buildings;
    std::vector<Order> orders;
    Counts soldiers;
    Counts defences;
    /// The allies' troops that stay here.
    std::vector<March> guests;
    bool allowsGuests = true;
    Time rentedQueueEnd = 0;
    SANDBOX_FIELDS(cid, formerCid, name, chiefhid, stock, people, tax, grownUntil, buildings, orders, soldiers,
                   defences, guests, allowsGuests, rentedQueueEnd);
};

/// What drives a player who has no connection.
struct Bot {
    bool isBot = false;
    /// When it acts next, on the realm's clock; 0 until its first turn is set.
    Time nextTurn = 0;
    int turns = 0;
    /// The city that its scouts went to last, which it plunders next; 0 when it has scouted none.
    int scoutedCid = 0;
    SANDBOX_FIELDS(isBot, nextTurn, turns, scoutedCid);
};

class Player {
public:
    User user;
    Bindings bindings;
    std::string passwordHash;
    Time vacationStart = 0;
    Time vacationEnd = 0;
    int vipPoints = 0;
    Time vipEnd = 0;
    /// The current city: the one that the client named last.
    City city;
    /// The player's other cities, in the order of their founding.
    std::vector<City> otherCities;
    Counts goods;
    /// The level of each technology.
    Counts technics;
    std::vector<Hero> heroes;
    std::vector<March> marches;
    std::vector<int> rewardedTasks;
    /// The store's records of the purchases that have been honoured.
    std::vector<std::string> receipts;
    int lastId = 0;
    /// The time up to which everything has been brought.
    Time now = 0;
    Bot bot;
    PlayerParts parts;
    SANDBOX_FIELDS(user, bindings, passwordHash, vacationStart, vacationEnd, vipPoints, vipEnd, city, otherCities,
                   goods, technics, heroes, marches, rewardedTasks, receipts, lastId, now, bot, parts);

    /// The pushes that have not been sent yet.
    std::vector<Json::Value> pushes;

    bool hasRole() const { return user.state != User::kNoRoleYet; }
    bool isOnVacation() const { return vacationEnd > now; }
    /// An id for a building, order, march or call for help.
    int nextId() { return ++lastId; }
};

}  // namespace sandbox
