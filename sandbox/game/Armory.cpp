/*
 * Turns the blacksmith's numeric ids into the JSON that the client reads, and picks the colour of
 * a forged piece. A piece id holds group, colour and part as decimal digits, so 234 is group 2,
 * colour 3, part 4; names, attributes and suits are worked out from those digits and the fixed
 * tables below. What belongs to one player (pieces, materials and the count of forges) sits in the
 * armory inside `Player`, which `startArmory` fills and `forgedColor` moves on. The describing
 * functions change nothing.
 */
#include "sandbox/game/Armory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"

namespace sandbox::armory {
namespace {

// Ordinary material ids are this base plus ten times the group plus the colour: group 3 in colour
// 4 is 2034.
constexpr int kStuffBase = 2000;
constexpr int kStuffGroups = 6;
/// The special stuff's group is its own id.
constexpr int kSpecialGroup = kSpecialStuff;
constexpr int kGroups = 3;
constexpr int kSpecialTab = 1;

// One row per piece group. Groups, parts and colours count from 1, so lookups in these tables
// subtract 1.
struct Design {
    const char* name;
    const char* suit;
    /// The soldier kinds that its percents are for.
    const char* soldiers;
    /// The attribute that each part adds, as the client's attribute codes: command, affairs, bravery, wisdom, then
    /// health, attack and defence of soldiers in percent.
    std::array<int, kForgedParts> attributes;
};

constexpr Design kDesigns[kGroups] = {
    {"Bronze", "Wolf's Guard", "4", {4, 7, 3, 2, 6}},
    {"Steel", "Lion's Pride", "7", {1, 7, 3, 4, 6}},
    {"Gold", "Dragon's Crown", "6", {1, 5, 3, 4, 6}},
};
constexpr const char* kPartNames[kForgedParts] = {"Helm", "Hauberk", "Greaves", "Pendant", "Sword"};
constexpr const char* kColorNames[kColors] = {"Plain", "Fine", "Rare", "Noble", "Legendary"};
constexpr const char* kStuffNames[kStuffGroups] = {"Iron", "Hide", "Cloth", "Oak", "Feather", "Crystal"};
/// The material groups that each part needs, in its slots.
constexpr std::array<std::array<int, 3>, kForgedParts> kNeeds = {
    {{1, 2, 3}, {1, 1, 2}, {2, 2, 4}, {3, 5, 6}, {1, 4, 5}}};

// For group 2 in colour 4, attribute 1 gives 2 * 2 + 4 * 3 = 16, while attribute 7 gives 2 + 4 =
// 6.
int valueOf(int group, int color, int attribute) {
    // Points for a hero's attributes, percents for soldiers.
    return attribute <= 4 ? group * 2 + color * 3 : group + color;
}

// The text is the attribute code, a comma and the value: part 1 of group 2 in colour 4 reads
// "1,16". Both `group` and `part` index the tables, so they must be in range already.
std::string attributeText(int group, int color, int part) {
    const int attribute = kDesigns[group - 1].attributes[part - 1];
    return fmt::format("{},{}", attribute, valueOf(group, color, attribute));
}

// Gives four effects, for three or five pieces in colour 4 or 5. Ids run on from ten times the
// group, so group 1 has 11 to 14 and no two groups share one. The first effect of group 1 has
// attribute 2 + 1 % 3 = 3 and value 4 * 3 = 12, written "3,12"; the five-piece effects use
// attribute 1.
Json::Value suitEffects(int group) {
    Json::Value effects = array();
    int id = group * 10;
    for (const int color : {4, 5}) {
        for (const int trig : {3, 5}) {
            const int attribute = trig == 3 ? 2 + group % 3 : 1;
            effects.append(object({{"id", ++id},
                                   {"group", group},
                                   {"type", color},
                                   {"trigCount", trig},
                                   {"attribute", fmt::format("{},{}", attribute, color * trig)},
                                   {"soldiers", ""},
                                   {"damageHateList", array()}}));
        }
    }
    return effects;
}

/// A suit counts pieces of one colour: its members are the five parts in the colour of the piece.
Json::Value suitNames(int group, int color) {
    Json::Value names = array();
    for (int part = 1; part <= kForgedParts; ++part) {
        names.append(object({{"cfgId", pieceId(group, color, part)},
                             {"name", fmt::format("{} {}", kDesigns[group - 1].name, kPartNames[part - 1])}}));
    }
    return names;
}

// The group needs its own bound because `groupOf` only divides by 100: 415 has a valid colour and
// part, but there is no group 4.
bool isPiece(int cfgId) {
    const int group = groupOf(cfgId);
    const int part = partOf(cfgId);
    const int color = colorOf(cfgId);
    return group >= 1 && group <= kGroups && part >= 1 && part <= kForgedParts && color >= 1 && color <= kColors;
}

}  // namespace

// `stuffGroupOf` and `stuffColorOf` undo this. The special stuff lies outside the numbering, so
// all three handle it apart.
int stuffId(int group, int color) {
    return group == kSpecialGroup ? kSpecialStuff : kStuffBase + group * 10 + color;
}

int stuffGroupOf(int id) {
    return id == kSpecialStuff ? kSpecialGroup : (id - kStuffBase) / 10;
}

int stuffColorOf(int id) {
    return id == kSpecialStuff ? 1 : (id - kStuffBase) % 10;
}

Armory& armoryOf(Player& player) {
    return player.parts.heroes.armory;
}

// The digits are clamped before they index the tables, so an id outside the designs still gets a
// description, under its own unchanged `cfgId`. With a `hid` of 0, or of a hero whom the player
// does not have, the piece is shown as unworn.
Json::Value describePiece(const Player& player, int cfgId, int aid, std::int64_t hid) {
    const int group = std::clamp(groupOf(cfgId), 1, kGroups);
    const int part = std::clamp(partOf(cfgId), 1, kForgedParts);
    const int color = std::clamp(colorOf(cfgId), 1, kColors);
    const Design& design = kDesigns[group - 1];
    const Hero* wearer = hid > 0 ? findBy(player.heroes, &Hero::hid, hid) : nullptr;
    return object({{"aid", aid},
                   {"cfgId", cfgId},
                   {"name", fmt::format("{} {} {}", kColorNames[color - 1], design.name, kPartNames[part - 1])},
                   {"part", part},
                   {"type", color},
                   {"attribute", attributeText(group, color, part)},
                   {"soldiers", design.soldiers},
                   {"description", fmt::format("Forged to the {} pattern.", design.name)},
                   {"hid", wearer ? hid : 0},
                   {"equipHeroName", wearer ? wearer->name : ""},
                   {"suitName", design.suit},
                   {"suitEffectList", suitEffects(group)},
                   {"suitArmorNameList", suitNames(group, color)},
                   {"damageHateList", array()},
                   {"quality", 0},
                   {"state", 0}});
}

// Starts from the description of the piece, with no `aid` and no wearer, and adds the materials.
// The part digit indexes `kNeeds` directly, so it must be 1 to 5.
Json::Value describeDesign(const Player& player, int cfgId) {
    Json::Value design = describePiece(player, cfgId);
    Json::Value needs = array();
    // Each slot is an entry of its own with a count of 1, so a hauberk, with the slots 1, 1 and 2,
    // lists Iron twice and Hide once.
    for (const int group : kNeeds[partOf(cfgId) - 1])
        needs.append(object({{"stuffGroup", group}, {"stuffCount", 1}, {"name", kStuffNames[group - 1]}}));
    // The gold design also takes a star of the forge, which the server takes by itself.
    if (groupOf(cfgId) == kGroups)
        needs.append(object({{"stuffGroup", kSpecialGroup}, {"stuffCount", 1}, {"name", "Forge Star"}}));
    design["needStuffList"] = needs;
    return design;
}

Json::Value describeStuff(int id, int count) {
    const int group = stuffGroupOf(id);
    const int color = stuffColorOf(id);
    const bool special = id == kSpecialStuff;
    // The name tables are read for ordinary stuff only, as the special group, 100001, is no index
    // into them. Id 2034 becomes "Noble Cloth".
    const std::string name =
        special ? "Forge Star" : fmt::format("{} {}", kColorNames[color - 1], kStuffNames[group - 1]);
    return object({{"cfgId", id},
                   {"count", count},
                   {"name", name},
                   {"description", special ? "The forge takes one for a gold piece." : "A material of the forge."},
                   {"type", color},
                   {"tab", group == kStuffGroups ? kSpecialTab : 0},
                   {"group", group}});
}

// The group indexes the designs without a clamp, so it must be 1 to `kGroups`.
Json::Value describeSuit(int group) {
    const Design& design = kDesigns[group - 1];
    return object({{"id", group},
                   {"group", group},
                   {"name", design.suit},
                   {"description", fmt::format("The {} pieces, worn together.", design.name)},
                   {"suitEffectList", suitEffects(group)}});
}

// Unworn pieces have a `hid` of 0, so asking for hero 0 lists the pieces that nobody wears.
Json::Value wornBy(const Player& player, std::int64_t hid) {
    Json::Value worn = array();
    for (const Piece& piece : player.parts.heroes.armory.pieces) {
        if (piece.hid == hid) worn.append(describePiece(player, piece.cfgId, piece.aid, piece.hid));
    }
    return worn;
}

// Part 5 gives 115, 215 and 315; a part out of range gives an empty list.
std::vector<int> designsOfPart(int part) {
    std::vector<int> designs;
    if (part < 1 || part > kForgedParts) return designs;
    for (int group = 1; group <= kGroups; ++group) designs.push_back(pieceId(group, 1, part));
    return designs;
}

std::vector<int> designsOfSuit(int group) {
    std::vector<int> designs;
    if (group < 1 || group > kGroups) return designs;
    for (int part = 1; part <= kForgedParts; ++part) designs.push_back(pieceId(group, 1, part));
    return designs;
}

// The first five scale what the materials add to each colour, and the last five are what each
// colour weighs by itself. `forgedColor` relies on this order.
std::vector<double> forgeWeights() {
    return {0.5, 0.4, 0.3, 0.2, 0.1, 2, 1, 0.5, 0.25, 0.1};
}

int forgedColor(Armory& armory, const std::vector<int>& materials) {
    std::array<int, kColors> chosen{};
    for (const int id : materials) {
        const int color = stuffColorOf(id);
        // The special stuff reports colour 1, so only the check of its id keeps it from counting
        // as a plain material.
        if (id != kSpecialStuff && color >= 1 && color <= kColors) ++chosen[color - 1];
    }
    const std::vector<double> w = forgeWeights();
    std::array<double, kColors> weights{};
    int better = static_cast<int>(materials.size());
    int worse = 0;
    for (int c = 0; c < kColors; ++c) {
        better -= chosen[c];
        worse += chosen[c];
        // Colours below the worst material keep a weight of 0 and cannot come out. The last colour
        // is weighted in every case, so the total stays above zero.
        if (worse == 0 && c + 1 < kColors) continue;
        // The cube favours materials of one colour: three alike count 27, one alone counts 1. Each
        // material of a better colour adds 1 here.
        weights[c] = w[kColors + c] + (std::pow(chosen[c], 3) + better) * w[c];
    }
    double total = 0;
    for (const double weight : weights) total += weight;
    // A fixed walk through the odds, so that a test knows what comes out.
    const double at = std::fmod(++armory.forges * 0.6180339887, 1.0) * total;
    double reached = 0;
    for (int c = 0; c < kColors; ++c) {
        reached += weights[c];
        if (at < reached) return c + 1;
    }
    // Reached only if rounding lifts `at` up to the total itself.
    return kColors;
}

// Goods 50001 to 50006 give groups 1 to 6 in colour 1, so 50003 gives 2031. The list is built on
// the first call and shared from then on.
const std::vector<StuffGoods>& stuffGoods() {
    static const std::vector<StuffGoods> goods = [] {
        std::vector<StuffGoods> all;
        for (int group = 1; group <= kStuffGroups; ++group) all.push_back({50000 + group, stuffId(group, 1)});
        return all;
    }();
    return goods;
}

// Replaces the whole armory, so a second call discards the pieces and materials gathered since the
// first, and the count of forges starts over.
void startArmory(Player& player) {
    Armory& armory = armoryOf(player);
    armory = {};
    for (int group = 1; group <= kStuffGroups; ++group) {
        armory.materials[stuffId(group, 1)] = 9;
        armory.materials[stuffId(group, 2)] = 5;
        armory.materials[stuffId(group, 3)] = 2;
    }
    armory.materials[stuffId(1, 4)] = 9;
    armory.materials[kSpecialStuff] = 3;
    // Needs the heroes to be in place already: without any, `chief` is 0 and the suit's pieces
    // start unworn.
    const std::int64_t chief = player.heroes.empty() ? 0 : player.heroes.front().hid;
    // The chief wears two pieces of the silver suit; the third waits in the bag.
    const std::vector<Piece> pieces = {
        {0, pieceId(2, 4, 1), chief}, {0, pieceId(2, 4, 2), chief}, {0, pieceId(2, 4, 4), 0}, {0, pieceId(1, 2, 5), 0},
        {0, pieceId(1, 1, 5), 0},     {0, pieceId(3, 5, 3), 0},     {0, pieceId(1, 3, 1), 0}};
    for (Piece piece : pieces) {
        if (!isPiece(piece.cfgId)) continue;
        // The list leaves `aid` at 0; the fresh id tells apart two pieces with the same `cfgId`.
        piece.aid = player.nextId();
        armory.pieces.push_back(piece);
    }
}

}  // namespace sandbox::armory
