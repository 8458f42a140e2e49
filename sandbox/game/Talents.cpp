/*
 * Works out what a hero's talent slots hold and lists the skills for the client. No slot is
 * stored: the hero's id picks the skills, and the player's books are searched for one of the right
 * kind fitted to that hero. A book's goods id carries both kind and level, so the functions that
 * build and split it must keep to one layout.
 */
#include "sandbox/game/Talents.h"

#include <fmt/format.h>

namespace sandbox {
namespace {

// A book's goods id is this base plus a hundred times its kind plus its level: 40203 is kind 2 at
// level 3.
constexpr int kBooksFrom = 40000;
constexpr int kGoodsPerKind = 100;

// clang-format off
constexpr Skill kSkills[] = {
    {101001, 1, "Battle Order", "Troops led by this hero strike first.", "Fit a book of Tactics."},
    {104001, 2, "Horse Lore", "Horsemen led by this hero ride faster.", "Fit a book of Husbandry."},
    {207001, 3, "Stout Heart", "Troops led by this hero hold their ground longer.", "Fit a book of Valour."},
};
// clang-format on

/// Every hero has these skills, one slot each.
constexpr int kSlotsPerHero = 2;

using parts::heroes::Book;

// The first match wins. The pointer leads into the player's own list, so it must not be kept
// across a change to that list.
const Book* bookIn(const Player& player, std::int64_t hid, int kind) {
    for (const Book& book : player.parts.heroes.books) {
        if (book.hid == hid && bookKindOf(book.bookId) == kind) return &book;
    }
    return nullptr;
}

}  // namespace

const Skill* skillOf(int talentId) {
    for (const Skill& skill : kSkills) {
        if (skill.id == talentId) return &skill;
    }
    return nullptr;
}

int bookKindOf(int bookId) {
    // For 40203 the division gives 402, and the remainder drops the base and leaves 2.
    return bookId / kGoodsPerKind % kGoodsPerKind;
}

std::string bookEffectAt(int level) {
    return fmt::format("Raises the hero's skill by {}%.", 2 * level);
}

int firstBookOf(int kind) {
    return kBooksFrom + kind * kGoodsPerKind + 1;
}

Json::Value heroTalent(const Player& player, std::int64_t hid, const Skill& skill) {
    const Book* book = bookIn(player, hid, skill.bookKind);
    // The last two digits are the level; 0 marks an empty slot.
    const int level = book ? book->bookId % kGoodsPerKind : 0;
    return object({{"talentId", skill.id},
                   {"level", level},
                   {"sysBookId", book ? book->id : 0},
                   {"activeBookIdList", array({firstBookOf(skill.bookKind)})},
                   {"effectDescription", book ? bookEffectAt(level) : ""},
                   {"type", skill.bookKind},
                   {"sort", skill.bookKind}});
}

Json::Value heroTalents(const Player& player, std::int64_t hid) {
    Json::Value talents = array();
    // Each hero has its own pair of the skills, from its id.
    for (int slot = 0; slot < kSlotsPerHero; ++slot) {
        // The slots take neighbours in the table, wrapping at its end: hero 5 gets entries 2 and
        // 0.
        const Skill& skill = kSkills[static_cast<std::size_t>(hid + slot) % std::size(kSkills)];
        talents.append(heroTalent(player, hid, skill));
    }
    return talents;
}

Json::Value talentTable() {
    Json::Value table = array();
    for (const Skill& skill : kSkills) {
        table.append(object({{"id", skill.id},
                             {"name", skill.name},
                             {"description", skill.description},
                             {"active_info", skill.activeInfo}}));
    }
    return table;
}

}  // namespace sandbox
