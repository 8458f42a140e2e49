/// Heroes' talents: the skills a hero has, each a slot for one skill book of a kind that fits it.
#pragma once

#include <cstdint>

#include "sandbox/game/Player.h"

namespace sandbox {

/// A skill, the kind of book that fits its slot, and its texts.
struct Skill {
    int id;
    int bookKind;
    const char* name;
    const char* description;
    const char* activeInfo;
};

/// The skill of that id, or null.
const Skill* skillOf(int talentId);
/// A book's kind, from its goods id.
int bookKindOf(int bookId);
/// What a book of that level does.
std::string bookEffectAt(int level);
/// The goods id of a book of that kind at level 1.
int firstBookOf(int kind);
/// The talents of a hero, each with the book in it.
Json::Value heroTalents(const Player& player, std::int64_t hid);
/// One talent, for the hero's slot of that skill.
Json::Value heroTalent(const Player& player, std::int64_t hid, const Skill& skill);
/// The skills as the client's balance tables list them.
Json::Value talentTable();

}  // namespace sandbox
