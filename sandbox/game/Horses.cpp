/*
 * Keeps a player's stable and answers the client's requests on it with JSON. The horses, the
 * running training and the day's count of trainings are held in the player's heroes part, and the
 * horses are reached through horsesOf, which fills the stable at the first call. No timer ends a
 * training: the calls that list, train, release, evolve or break down horses settle a finished one
 * first, so that state and growth are current before they are judged. Requests check their
 * conditions before they change the stable or spend money. While a horse trains its state is 1,
 * which keeps it from being ridden, released, fed to another or broken down.
 */
#include "sandbox/game/Horses.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {
namespace {

using parts::heroes::Horse;
using parts::heroes::HorseTraining;

constexpr int kTopColour = 5;
constexpr int kBestQuality = 3;
constexpr int kLeastColourToBreak = 3;
/// The attribute numbers of the client: command, and the march speed of every soldier kind.
constexpr int kCommand = 1;
constexpr int kSpeed = 9;
constexpr int kAttack = 6;
constexpr const char* kAllSoldiers = "1,2,3,4,5,6,7,8,9,10,11,12";
constexpr const char* kNames[] = {"Bay Courser", "Grey Charger", "Golden Steed"};

// The cap depends on quality alone: 11 for a horse of quality 3, 10 for the others. Training stops
// at it and evolving requires it.
int growthCap(const Horse& horse) {
    return horse.quality == kBestQuality ? 11 : 10;
}

/// How the stable begins: horses of every colour, one at its growth cap with a mate of its colour to evolve with, two
/// strong enough to break down, and the best one under the first hero.
std::vector<Horse> firstHorses(Player& player) {
    // With no heroes yet the rider is 0, which is how a horse without a rider is marked.
    const std::int64_t rider = player.heroes.empty() ? 0 : player.heroes.front().hid;
    const Horse seeds[] = {
        {.group = 1, .colour = 1, .quality = 0, .growth = 3},
        {.group = 1, .colour = 2, .quality = 1, .growth = 10},
        {.group = 1, .colour = 2, .quality = 0, .growth = 4},
        {.group = 2, .colour = 3, .quality = 2, .growth = 6},
        {.group = 3, .colour = 4, .quality = 3, .growth = 7, .hid = rider},
        {.group = 3, .colour = 5, .quality = 3, .growth = 11},
    };
    std::vector<Horse> horses;
    for (Horse horse : seeds) {
        // The seeds are constant and carry no id, so each copy gets its own from the player before
        // it is stored.
        horse.aid = player.nextId();
        horses.push_back(horse);
    }
    return horses;
}

// Gives an empty name when no hero has this id, as for a horse without a rider, whose hid is 0.
std::string heroName(const Player& player, std::int64_t hid) {
    const auto found = std::ranges::find(player.heroes, hid, &Hero::hid);
    return found == player.heroes.end() ? std::string() : found->name;
}

std::vector<int>& trainingAids(Player& player) {
    // Stands in when nothing is training. It is static so that the returned reference stays valid
    // and two calls in one expression yield iterators of the same vector. All players share it, so
    // it must only be read.
    static std::vector<int> none;
    auto& training = player.parts.heroes.training;
    return training.empty() ? none : training.front().aids;
}

bool isTraining(Player& player, int aid) {
    return std::ranges::find(trainingAids(player), aid) != trainingAids(player).end();
}

/// The trainings of a day count anew each day.
void startDay(Player& player) {
    auto& stable = player.parts.heroes;
    // Whole days on the player's clock: the count starts over when this number changes, not a full
    // day after the last training.
    const Time day = player.now / kDay;
    if (stable.trainDay == day) return;
    stable.trainDay = day;
    stable.trainTimes = 0;
}

/// The horses that a training may take: the player's, idle and below their cap, at most two.
std::vector<int> trainable(Player& player, const std::vector<int>& aids) {
    require(!aids.empty() && aids.size() <= 2, Code::BadRequest, "Choose one or two horses.");
    for (int aid : aids) {
        const Horse& horse = horseOf(player, aid);
        require(horse.state == 0 && horse.hid <= 0, Code::NotAllowed, "That horse is busy.");
        require(horse.growth < growthCap(horse), Code::NotAllowed, "That horse has grown all it can.");
    }
    return aids;
}

// The cap holds here too: a horse of quality 2 goes from 9 to 10 and then stays at 10.
void grow(Horse& horse) {
    horse.growth = std::min(horse.growth + 1, growthCap(horse));
}

Json::Value describeTraining(Player& player, const HorseTraining& training) {
    return object(
        {{"id", training.id},
         {"cid", player.city.cid},
         {"aids", fmt::format("{}", fmt::join(training.aids, ","))},
         {"starttime", training.start},
         {"endtime", training.end},
         {"horseList", arrayOf(training.aids, [&](int aid) { return describeHorse(player, horseOf(player, aid)); })}});
}

}  // namespace

std::vector<Horse>& horsesOf(Player& player) {
    auto& stable = player.parts.heroes;
    // The flag is set as it is read, so the first horses are laid out once only. A player who has
    // let every horse go does not get them again.
    if (!std::exchange(stable.horsesSeeded, true)) stable.horses = firstHorses(player);
    return stable.horses;
}

// The reference points into the stable's vector, so adding or erasing a horse can leave it
// dangling. Look the horse up again after such a change.
Horse& horseOf(Player& player, int aid) {
    return getBy(horsesOf(player), &Horse::aid, aid, "horse");
}

Json::Value describeHorse(const Player& player, const Horse& horse) {
    // Colour weighs four times as much as growth. Colour 4 with growth 7 gives 4 * 4 + 7 = 23, so
    // the attribute text reads "1,46,9,23": command gets twice the strength, speed the strength
    // itself.
    const int strength = 4 * horse.colour + horse.growth;
    return object({{"aid", horse.aid},
                   {"cfgId", horse.group * 100 + horse.colour * 10 + kHorsePart},
                   {"name", kNames[std::clamp(horse.group, 1, 3) - 1]},
                   {"part", kHorsePart},
                   {"type", horse.colour},
                   {"attribute", fmt::format("{},{},{},{}", kCommand, 2 * strength, kSpeed, strength)},
                   {"soldiers", kAllSoldiers},
                   {"heroLevel", 0},
                   {"description", "A horse of the stable, bred for long marches."},
                   {"hid", horse.hid},
                   {"equipHeroName", heroName(player, horse.hid)},
                   {"quality", horse.quality},
                   {"growthValue", horse.growth},
                   {"randAttribute", fmt::format("{},{}", kAttack, horse.quality + horse.colour)},
                   {"state", horse.state},
                   {"attriBaseGrowth", fmt::format("{},2,{},1", kCommand, kSpeed)},
                   {"growthMultiple", static_cast<double>(horse.growth) / 2}});
}

Json::Value describeHorses(Player& player, bool freeOnly) {
    // Settled first, so that a horse whose training has just run out is listed with its new growth
    // and counts as free.
    settleHorseTraining(player);
    return object({{"armorList", arrayOf(horsesOf(player), [&](const Horse& horse) {
                        if (freeOnly && (horse.hid > 0 || horse.state != 0)) return Json::Value();
                        return describeHorse(player, horse);
                    })}});
}

void settleHorseTraining(Player& player) {
    auto& training = player.parts.heroes.training;
    // A training that ends exactly now is finished. Looking at the front is enough, since a new
    // one starts only when the list is empty.
    if (training.empty() || training.front().end > player.now) return;
    for (int aid : training.front().aids) {
        Horse& horse = horseOf(player, aid);
        horse.state = 0;
        grow(horse);
    }
    training.clear();
}

Json::Value describeHorseTraining(Player& player, int cityId) {
    require(cityId == player.city.cid, Code::NotFound, "No such city.");
    settleHorseTraining(player);
    // Without this, the first look on a new day would still show yesterday's count.
    startDay(player);
    auto& stable = player.parts.heroes;
    return object({{"trainTimes", stable.trainTimes},
                   {"maxTrainTimes", kHorseTrainingsPerDay},
                   {"queueList", arrayOf(stable.training, [&](const HorseTraining& training) {
                        return describeTraining(player, training);
                    })}});
}

Json::Value startHorseTraining(Player& player, const std::vector<int>& aids) {
    // A finished training must be cleared first, or it would still fill the only place in the
    // queue.
    settleHorseTraining(player);
    startDay(player);
    auto& stable = player.parts.heroes;
    require(stable.training.empty(), Code::QueueFull, "The stable is training already.");
    require(stable.trainTimes < kHorseTrainingsPerDay, Code::NotAllowed, "No more trainings today.");
    const std::vector<int> chosen = trainable(player, aids);
    for (int aid : chosen) horseOf(player, aid).state = 1;
    ++stable.trainTimes;
    stable.training.push_back(
        {.id = player.nextId(), .aids = chosen, .start = player.now, .end = player.now + kHorseTrainingSeconds});
    return object({{"horseQueue", describeTraining(player, stable.training.front())}});
}

Json::Value trainHorsesAtOnce(Player& player, const std::vector<int>& aids) {
    settleHorseTraining(player);
    // The horses are checked before the money is taken, so a refused choice costs nothing. Two
    // horses cost 2 * 250 = 500. This way neither uses up one of the day's trainings nor waits for
    // the queue, so other horses may be training meanwhile.
    const std::vector<int> chosen = trainable(player, aids);
    spendMoney(player, std::int64_t{kHorseTrainingMoney} * static_cast<std::int64_t>(chosen.size()));
    Json::Value horses = array();
    for (int aid : chosen) {
        Horse& horse = horseOf(player, aid);
        grow(horse);
        horses.append(describeHorse(player, horse));
    }
    return object({{"money", player.user.money}, {"armorList", horses}});
}

Json::Value cancelHorseTraining(Player& player) {
    // A training whose time is already up is completed here with its growth, and the request is
    // then refused because nothing is left to cancel.
    settleHorseTraining(player);
    auto& training = player.parts.heroes.training;
    require(!training.empty(), Code::NotFound, "The stable is not training.");
    // The horses become idle again without a call to grow, and the day's count is left alone.
    for (int aid : training.front().aids) horseOf(player, aid).state = 0;
    training.clear();
    return object();
}

Json::Value releaseHorse(Player& player, int aid) {
    settleHorseTraining(player);
    const Horse horse = horseOf(player, aid);
    require(horse.state == 0 && horse.hid <= 0 && !isTraining(player, aid), Code::NotAllowed, "That horse is busy.");
    std::erase_if(horsesOf(player), [aid](const Horse& each) { return each.aid == aid; });
    return object({{"aid", aid}});
}

Json::Value evolveHorse(Player& player, int aid, int feedAid) {
    settleHorseTraining(player);
    require(aid != feedAid, Code::BadRequest, "A horse cannot feed itself.");
    Horse& horse = horseOf(player, aid);
    // A copy, because the feeding horse is erased below. Its growth does not matter, only its
    // colour and that it is idle.
    const Horse feed = horseOf(player, feedAid);
    require(horse.growth >= growthCap(horse) && horse.colour < kTopColour, Code::NotAllowed,
            "That horse cannot evolve yet.");
    require(feed.colour == horse.colour, Code::NotAllowed, "The other horse must be of the same colour.");
    require(feed.hid <= 0 && feed.state == 0, Code::NotAllowed, "The other horse is busy.");
    std::erase_if(horsesOf(player), [feedAid](const Horse& each) { return each.aid == feedAid; });
    // The erase may have shifted the horses in the vector, so the reference taken above can no
    // longer be used and the horse is found anew.
    Horse& evolved = horseOf(player, aid);
    ++evolved.colour;
    // Growth starts over with each colour: a horse of colour 2 at growth 10 becomes colour 3 at
    // growth 0, and must grow to its cap before it evolves again.
    evolved.growth = 0;
    return object({{"targetArmor", describeHorse(player, evolved)}, {"feedAid", feedAid}});
}

Json::Value breakDownHorse(Player& player, int aid) {
    settleHorseTraining(player);
    // A copy, since its group and colour are still needed after the horse has left the stable.
    const Horse horse = horseOf(player, aid);
    require(horse.state == 0 && horse.hid <= 0 && !isTraining(player, aid), Code::NotAllowed, "That horse is busy.");
    require(horse.colour >= kLeastColourToBreak, Code::NotAllowed, "That horse is too plain to break down.");
    std::erase_if(horsesOf(player), [aid](const Horse& each) { return each.aid == aid; });
    Json::Value made = array();
    for (int each = 0; each < 2; ++each) {
        // A horse of colour 4 yields two of colour 3 in the same group. Only these fields are
        // carried over: quality and growth of the old horse are lost.
        Horse lesser{.aid = player.nextId(), .group = horse.group, .colour = horse.colour - 1};
        horsesOf(player).push_back(lesser);
        made.append(describeHorse(player, lesser));
    }
    return object({{"aid", aid}, {"armorList", made}});
}

Json::Value putOnHorse(Player& player, int aid, std::int64_t hid) {
    Horse& horse = horseOf(player, aid);
    require(horse.hid == 0, Code::NotAllowed, "Another hero rides that horse.");
    require(horse.state == 0, Code::NotAllowed, "That horse is in training.");
    // A hero rides one horse: the one it rode goes back to the stable.
    for (Horse& ridden : horsesOf(player)) {
        if (ridden.hid == hid) ridden.hid = 0;
    }
    // Set after the loop, which would otherwise clear the new rider as well.
    horse.hid = hid;
    return object({{"aid", aid}, {"hid", hid}});
}

Json::Value takeOffHorse(Player& player, int aid, std::int64_t hid) {
    Horse& horse = horseOf(player, aid);
    // Both ids must match, so a request that names the wrong hero cannot unseat another one.
    require(horse.hid > 0 && horse.hid == hid, Code::NotAllowed, "That hero does not ride this horse.");
    horse.hid = 0;
    return object({{"aid", aid}, {"hid", hid}});
}

}  // namespace sandbox
