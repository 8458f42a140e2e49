// Heroes' skill books: the shelf, taking a book off its hero, and raising a book a level with material.

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/game/Heroes.h"
#include "sandbox/game/Talents.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::heroes::Book;

// A level lives in the last two digits of bookId, so the top must stay below 100 or a raise would
// spill into the digits of the kind.
constexpr int kTopBookLevel = 10;
/// Material that the next level of a book takes, for each level.
constexpr int kStuffPerLevel = 5;
// The order matters: kind 1 is the first entry and kind 5 the last, as nameOf reads the table at
// kind - 1.
constexpr const char* kBookKinds[] = {"Tactics", "Husbandry", "Valour", "Lore", "Siegecraft"};

// A bookId packs kind and level together: 307 is kind 3 at level 7.
int levelOf(const Book& book) {
    return book.bookId % 100;
}

std::string nameOf(int bookId) {
    // The kind is the two digits above the level. For 307 it is 3, which gives "Book of Valour 7".
    // The clamp keeps the index inside the table: kind 0 is named as Tactics and kind 9 as
    // Siegecraft.
    const int kind = std::clamp(bookId / 100 % 100, 1, static_cast<int>(std::size(kBookKinds)));
    return fmt::format("Book of {} {}", kBookKinds[kind - 1], bookId % 100);
}

std::string effectAt(int level) {
    return bookEffectAt(level);
}

Json::Value describeBook(Player& player, const Book& book) {
    // A hid of 0 marks a book on the shelf. Such a book, or one whose hero is not found, gets an
    // empty heroName.
    const Hero* holder = book.hid > 0 ? findBy(player.heroes, &Hero::hid, book.hid) : nullptr;
    return object({{"id", book.id},
                   {"hid", book.hid},
                   {"bookId", book.bookId},
                   {"level", levelOf(book)},
                   {"name", nameOf(book.bookId)},
                   {"description", effectAt(levelOf(book))},
                   {"heroName", holder ? holder->name : ""}});
}

// Level 4 costs 5 * 4 = 20 material. Past the top level the cost is 0 and the description stays
// that of level 10, so callers may ask for level 11.
Json::Value nextUpgrade(int nextLevel, int id) {
    return object({{"nextLevelStuffNeed", nextLevel <= kTopBookLevel ? kStuffPerLevel * nextLevel : 0},
                   {"nextLevelTimeNeed", 0},
                   {"description", effectAt(std::min(nextLevel, kTopBookLevel))},
                   {"id", id}});
}

// Searches only the caller's own books, and returns a reference so that the handlers change the
// stored book.
Book& bookOf(Call& call) {
    return getBy(call.player().parts.heroes.books, &Book::id, call.number("bookSysId"), "book");
}

Json::Value getUserTalentBookList(Call& call) {
    Player& player = call.player();
    const auto describe = [&](const Book& book) { return describeBook(player, book); };
    return object({{"userBookList", arrayOf(player.parts.heroes.books, describe)},
                   {"talentStuff", player.parts.heroes.talentStuff}});
}

Json::Value takeOffTalentBook(Call& call) {
    Book& book = bookOf(call);
    // The test for a positive hid comes first because a request with hid 0 would otherwise match a
    // book on the shelf.
    require(book.hid > 0 && book.hid == call.number64("hid"), Code::NotAllowed, "The book is not that hero's.");
    book.hid = 0;
    return object({});
}

Json::Value getTalentUpgradeInfo(Call& call) {
    // The level comes from the request and not from a book, hence the id of 0.
    return object({{"nextUpgrade", nextUpgrade(call.number("nextLevel"), 0)},
                   {"talentStuff", call.player().parts.heroes.talentStuff}});
}

Json::Value upgradeTalentBook(Call& call) {
    Player& player = call.player();
    Book& book = bookOf(call);
    // Book 307 goes to level 8: it takes 40 material, becomes 308, and the reply quotes 45 for
    // level 9. Both checks stand before the first change, so a refused raise costs nothing.
    const int next = levelOf(book) + 1;
    require(next <= kTopBookLevel, Code::NotAllowed, "The book is at its highest level.");
    int& stuff = player.parts.heroes.talentStuff;
    require(stuff >= kStuffPerLevel * next, Code::NotEnoughGoods, "There is not enough material.");
    stuff -= kStuffPerLevel * next;
    // Raises only the level digits: the level is at most 10 afterwards, so nothing carries into
    // the kind.
    ++book.bookId;
    return object(
        {{"nextUpgrade", nextUpgrade(next + 1, book.id)}, {"talentStuff", stuff}, {"bookName", nameOf(book.bookId)}});
}

const Skill& skillIn(Call& call) {
    const Skill* skill = skillOf(call.number("talentId"));
    require(skill != nullptr, Code::NotFound, "There is no such skill.");
    return *skill;
}

Json::Value getActiveTalentBookList(Call& call) {
    Player& player = call.player();
    const Skill& skill = skillIn(call);
    Json::Value books = array();
    for (const Book& book : player.parts.heroes.books) {
        // Books that a hero already holds are listed too, with their holder's name.
        if (bookKindOf(book.bookId) == skill.bookKind) books.append(describeBook(player, book));
    }
    return object({{"activeBookIdList", array({firstBookOf(skill.bookKind)})}, {"userBookList", books}});
}

Json::Value putOnTalentBook(Call& call) {
    Player& player = call.player();
    const Hero& hero = heroOf(player, call.number64("hid"));
    const Skill& skill = skillIn(call);
    Book& book = bookOf(call);
    // Only a book from the shelf passes; one that a hero holds must first go through
    // takeOffTalentBook.
    require(book.hid == 0, Code::NotAllowed, "Another hero holds that book.");
    require(bookKindOf(book.bookId) == skill.bookKind, Code::NotAllowed, "That book does not fit this skill.");
    const Json::Value talents = heroTalents(player, hero.hid);
    const bool hasSkill =
        std::ranges::any_of(talents, [&](const Json::Value& talent) { return talent["talentId"].asInt() == skill.id; });
    require(hasSkill, Code::NotAllowed, "The hero has no such skill.");
    // Puts the hero's earlier book of this kind back on the shelf, so that he holds one of a kind
    // at most. It must run before the new book gets its hid, or it would clear that one too.
    for (Book& held : player.parts.heroes.books) {
        if (held.hid == hero.hid && bookKindOf(held.bookId) == skill.bookKind) held.hid = 0;
    }
    book.hid = hero.hid;
    // Built after the change, so it can show the skill with the new book on.
    return object({{"heroTalent", heroTalent(player, hero.hid, skill)}});
}

Json::Value getTalentLevelInfoList(Call& call) {
    // Called only to refuse an unknown skill; the levels listed are the same for every skill.
    skillIn(call);
    Json::Value levels = array();
    for (int level = 1; level <= kTopBookLevel; ++level) {
        levels.append(object({{"level", level}, {"description", effectAt(level)}}));
    }
    return object({{"levelList", levels}});
}

}  // namespace

Replies repliesOfHero() {
    return {
        {"getUserTalentBookList", getUserTalentBookList},     {"takeOffTalentBook", takeOffTalentBook},
        {"getTalentUpgradeInfo", getTalentUpgradeInfo},       {"upgradeTalentBook", upgradeTalentBook},
        {"getActiveTalentBookList", getActiveTalentBookList}, {"putOnTalentBook", putOnTalentBook},
        {"getTalentLevelInfoList", getTalentLevelInfoList},
    };
}

}  // namespace sandbox
