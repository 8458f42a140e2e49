/// Heroes for hire, and what the taverns offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"
#include "sandbox/parts/Armory.h"

namespace sandbox::parts::heroes {

/// A hero whom the tavern offers for hire.
struct Guest {
    int id = 0;
    std::string name;
    int face = 0;
    int sex = 0;
    int star = 0;
    int level = 0;
    int commandBase = 0;
    int affairsBase = 0;
    int braveryBase = 0;
    int wisdomBase = 0;
    int price = 0;
    SANDBOX_FIELDS(id, name, face, sex, star, level, commandBase, affairsBase, braveryBase, wisdomBase, price);
};

/// A skill book of the player's, free or held by one hero. Its goods id tells its kind and level.
struct Book {
    int id = 0;
    /// The hero that holds it; 0 while it is free.
    std::int64_t hid = 0;
    int bookId = 0;
    SANDBOX_FIELDS(id, hid, bookId);
};

/// A horse of the player's stable: its picture group, colour class from 1 to 5 and quality from 0 to 3, how far it
/// has grown, and the hero that rides it (0 when none does).
struct Horse {
    int aid = 0;
    int group = 1;
    int colour = 1;
    int quality = 0;
    int growth = 0;
    std::int64_t hid = 0;
    /// 0 idle, 1 in training.
    int state = 0;
    SANDBOX_FIELDS(aid, group, colour, quality, growth, hid, state);
};

/// The stable's running training: which horses, and when it began and ends.
struct HorseTraining {
    int id = 0;
    std::vector<int> aids;
    std::int64_t start = 0;
    std::int64_t end = 0;
    SANDBOX_FIELDS(id, aids, start, end);
};

/// The star hero whom the tavern offers for premium currency, and the time it leaves.
struct StarGuest {
    Guest guest;
    int moneyNeed = 0;
    std::int64_t until = 0;
    SANDBOX_FIELDS(guest, moneyNeed, until);
};

/// What one player keeps.
struct OfPlayer {
    std::vector<Book> books;
    /// The material that raises skill books.
    int talentStuff = 0;
    /// The tavern's offer, and when it was laid out; it is laid out anew once a period has passed.
    std::vector<Guest> offer;
    std::int64_t offerSince = 0;
    /// How many offers have been laid out, so that each brings other faces.
    int offers = 0;
    /// The stable, laid out on first sight; the training queue, and the trainings begun on the day `trainDay`.
    std::vector<Horse> horses;
    bool horsesSeeded = false;
    std::vector<HorseTraining> training;
    int trainTimes = 0;
    std::int64_t trainDay = 0;
    /// The star hero on offer; none before the first look.
    std::vector<StarGuest> star;
    int stars = 0;
    /// The equipment and the materials of the blacksmith.
    Armory armory;
    /// The tavern's rumours that the player paid to hear in full, by rumour, with the time he asked.
    std::map<int, std::int64_t> rumoursAsked;
    SANDBOX_FIELDS(offer, offerSince, offers, books, talentStuff, horses, horsesSeeded, training, trainTimes, trainDay,
                   star, stars, armory, rumoursAsked);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::heroes
