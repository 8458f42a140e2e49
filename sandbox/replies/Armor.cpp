// Heroes' equipment: the pieces and their wearers, the materials, forging, combining and breaking down, and the suits.

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/game/Armory.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Horses.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using namespace armory;

// How many of one material synthStuff uses up to make a single one of the next colour.
constexpr int kCombineSources = 4;

// The reference leads to the player's own piece, so writing to it changes what he holds. It must
// not be used once the piece has been erased, which is why brokenDown takes a copy instead.
Piece& pieceOf(Player& player, int aid) {
    return getBy(armoryOf(player).pieces, &Piece::aid, aid, "piece");
}

Json::Value describeOwned(const Player& player, const Piece& piece) {
    return describePiece(player, piece.cfgId, piece.aid, piece.hid);
}

/// The pieces of the bag and, for the horse's slot, the stable's horses.
Json::Value getUserArmorList(Call& call) {
    Player& player = call.player();
    Json::Value list =
        arrayOf(armoryOf(player).pieces, [&](const Piece& piece) { return describeOwned(player, piece); });
    // Horses are appended after the pieces, in the same list and with ids from the same range, so
    // whoever handles an id from it has to ask isHorse first.
    for (const auto& horse : horsesOf(player)) list.append(describeHorse(player, horse));
    return object({{"armorList", list}});
}

// Looks the id up in the stable. An id that belongs to neither a horse nor a piece also gives
// false, and the callers then leave it to pieceOf.
bool isHorse(Player& player, int aid) {
    return std::ranges::any_of(horsesOf(player), [aid](const auto& horse) { return horse.aid == aid; });
}

Json::Value getArmorStuffList(Call& call) {
    Json::Value list = array();
    for (const auto& [id, count] : armoryOf(call.player()).materials) {
        // An entry can stand at zero, because the lookup in spend creates one for a material that
        // the player does not hold. Such entries are not listed.
        if (count > 0) list.append(describeStuff(id, count));
    }
    return object({{"stuffList", list}});
}

Json::Value getArmorSynthProbability(Call&) {
    return object({{"probList", arrayOf(forgeWeights(), [](double weight) { return Json::Value(weight); })}});
}

Json::Value designs(Call& call, const std::vector<int>& ids) {
    const Player& player = call.player();
    return arrayOf(ids, [&](int id) { return describeDesign(player, id); });
}

// Only the group and the part of each id are used, and its own colour is ignored. The result is
// ordered by design and then by colour: two ids give 2 * kColors entries, the first design's
// colours 1 to kColors coming first.
Json::Value colorsOf(Call& call, const std::vector<int>& ids) {
    const Player& player = call.player();
    Json::Value all = array();
    for (const int white : ids) {
        for (int color = 1; color <= kColors; ++color)
            all.append(describeDesign(player, pieceId(groupOf(white), color, partOf(white))));
    }
    return all;
}

Json::Value getWhiteArmorListInCfgByPart(Call& call) {
    return object({{"armorList", designs(call, designsOfPart(call.number("part")))}});
}

Json::Value getArmorListByPart(Call& call) {
    return object({{"armorList", colorsOf(call, designsOfPart(call.number("part")))}});
}

Json::Value getSuitInfoList(Call&) {
    Json::Value suits = array();
    // Suits are numbered from 1 without a gap: the first group that has no designs ends the list,
    // so a suit numbered beyond a gap would not be shown.
    for (int group = 1; !designsOfSuit(group).empty(); ++group) suits.append(describeSuit(group));
    return object({{"suitInfoList", suits}});
}

Json::Value getSuitArmorsByGroup(Call& call) {
    return object({{"suitArmors", designs(call, designsOfSuit(call.number("group")))}});
}

Json::Value getAllColorArmorListBySuitId(Call& call) {
    return object({{"armorList", colorsOf(call, designsOfSuit(call.number("group")))}});
}

// Takes the material only when all of the count is there; one missing from the map counts as zero
// held. An entry used up is erased, so spending 4 of 4 leaves no entry behind.
void spend(Armory& armory, int id, int count) {
    int& held = armory.materials[id];
    require(held >= count, Code::NotEnoughGoods, "There is not enough of that material.");
    held -= count;
    if (held <= 0) armory.materials.erase(id);
}

/// The materials chosen for the slots, "id,1,id,1"; the special material is taken by the server itself.
Json::Value synthArmor(Call& call) {
    Player& player = call.player();
    Armory& armory = armoryOf(player);
    const int design = call.number("armorId");
    // The id is looked up among the designs of the part that it encodes itself, so one that is not
    // listed there is refused before any material is touched.
    const std::vector<int> design_ids = designsOfPart(partOf(design));
    require(std::ranges::find(design_ids, design) != design_ids.end(), Code::NotFound, "There is no such design.");
    const std::vector<int> pairs = call.numbers("stuffIds");
    require(pairs.size() % 2 == 0 && pairs.size() >= 2, Code::BadRequest, "The materials come in pairs.");
    std::vector<int> chosen;
    std::map<int, int> used;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        // An id of zero or less stands for a slot left empty, and one such slot refuses the whole
        // forging.
        require(pairs[i] > 0, Code::ConditionsNotMet, "Every slot needs its material.");
        chosen.push_back(pairs[i]);
        // The same material in several slots is added up, so that the stock is compared with the
        // total: "5,1,5,1" gives used[5] = 2, while `chosen` keeps one entry for each slot, 5 and
        // 5. A count below 1 is taken as 1.
        used[pairs[i]] += std::max(pairs[i + 1], 1);
    }
    // Designs of group 3 cost one special material on top. It goes into `used` but not into
    // `chosen`, so forgedColor does not get it among the slots' materials.
    const bool gold = groupOf(design) == 3;
    if (gold) used[kSpecialStuff] += 1;
    // Everything is checked before anything is taken. Were spend left to find a shortage by
    // itself, the materials before it in the map would already be gone. Using find also keeps this
    // check from creating empty entries.
    for (const auto& [id, count] : used) {
        const auto held = armory.materials.find(id);
        require(held != armory.materials.end() && held->second >= count, Code::NotEnoughGoods,
                "There is not enough of that material.");
    }
    for (const auto& [id, count] : used) spend(armory, id, count);
    const int color = forgedColor(armory, chosen);
    // The design gives the group and the part, the forging only the colour. The wearer is 0, so
    // the new piece starts in the bag.
    const Piece piece{player.nextId(), pieceId(groupOf(design), color, partOf(design)), 0};
    armory.pieces.push_back(piece);
    // The reply gives totals by material id and not the slots as they were sent: "5,1,5,1" comes
    // back as "5,2". The special material is left out, as the client did not choose it.
    std::vector<std::string> spent;
    for (const auto& [id, count] : used) {
        if (id != kSpecialStuff) spent.push_back(fmt::format("{},{}", id, count));
    }
    Json::Value armor = describeDesign(player, piece.cfgId);
    armor["aid"] = piece.aid;
    return object({{"armor", armor}, {"stuffIds", fmt::format("{}", fmt::join(spent, ","))}});
}

Json::Value getUserSpecialStuff(Call& call) {
    const auto& materials = armoryOf(call.player()).materials;
    // A lookup with find leaves the map as it is; a material that has no entry is described with a
    // count of 0.
    const auto held = materials.find(kSpecialStuff);
    return object({{"stuff", describeStuff(kSpecialStuff, held == materials.end() ? 0 : held->second)}});
}

Json::Value putOn(Call& call) {
    Player& player = call.player();
    const std::int64_t hid = call.number64("hid");
    const Hero& hero = heroOf(player, hid);
    require(hero.state != HeroState::Captive && hero.state != HeroState::Exiled, Code::NotAllowed,
            "That hero cannot wear it.");
    // The hero's state has been checked by now, so that rule holds for horses too. The rest of the
    // checks below are for pieces alone.
    if (isHorse(player, call.number("aid"))) return putOnHorse(player, call.number("aid"), hid);
    Piece& piece = pieceOf(player, call.number("aid"));
    // This also refuses a piece that the same hero already wears, since any wearer makes `hid`
    // differ from 0.
    require(piece.hid == 0, Code::NotAllowed, "Another hero wears that piece.");
    // A piece already in that slot goes back to the bag.
    for (Piece& worn : armoryOf(player).pieces) {
        // The slot has to be emptied before the new piece gets its wearer. The other way round,
        // the new piece would match this condition too and be taken off again.
        if (worn.hid == hid && partOf(worn.cfgId) == partOf(piece.cfgId)) worn.hid = 0;
    }
    piece.hid = hid;
    return object({{"aid", piece.aid}, {"hid", hid}});
}

/// Horses and pieces share their ids: a horse comes off its rider, a piece goes back to the bag.
Json::Value takeOff(Call& call) {
    Player& player = call.player();
    const int aid = call.number("aid");
    if (isHorse(player, aid)) return takeOffHorse(player, aid, call.number64("hid"));
    Piece& piece = pieceOf(player, aid);
    // The wearer is read before it is cleared, because the reply names him. For a piece he comes
    // from the piece itself; the request's `hid` is used for horses only.
    const std::int64_t hid = piece.hid;
    require(hid > 0, Code::NotAllowed, "Nobody wears that piece.");
    piece.hid = 0;
    return object({{"aid", piece.aid}, {"hid", hid}});
}

Json::Value brokenDown(Call& call) {
    Player& player = call.player();
    Armory& armory = armoryOf(player);
    // A copy, since the piece is erased from the list below while its design and id are still
    // needed for the material and the reply.
    const Piece piece = pieceOf(player, call.number("aid"));
    require(piece.hid == 0, Code::NotAllowed, "Take the piece off first.");
    std::erase_if(armory.pieces, [&](const Piece& each) { return each.aid == piece.aid; });
    // A piece gives back one material of its colour, of the first kind its part needs.
    const int back = stuffId(partOf(piece.cfgId) == 3 ? 2 : 1, colorOf(piece.cfgId));
    // A piece of part 3 and colour 2 gives back stuffId(2, 2), and one of another part in that
    // colour stuffId(1, 2). If the player held none, the entry starts at zero and becomes 1.
    ++armory.materials[back];
    return object({{"backStuff", describeStuff(back, 1)}, {"aid", piece.aid}});
}

// Lists the material's whole group from colour 1 upwards, with the one asked about among them.
Json::Value getStuffUpgradeInfo(Call& call) {
    const int group = stuffGroupOf(call.number("stuffId"));
    Json::Value ids = array();
    for (int color = 1; color <= kColors; ++color) ids.append(stuffId(group, color));
    return object({{"groupList", ids}});
}

// Makes one material out of kCombineSources of the colour below. With 9 of colour 2, making one of
// colour 3 leaves 5. Colour 1 has nothing below it and is refused, as is the special material.
Json::Value synthStuff(Call& call) {
    Armory& armory = armoryOf(call.player());
    const int target = call.number("stuffId");
    const int color = stuffColorOf(target);
    require(target != kSpecialStuff && color >= 2 && color <= kColors, Code::NotAllowed,
            "That material is made of no other.");
    // Within a group the ids run on by colour, so the id before the target is the same kind one
    // colour lower. Spending comes first, so a shortage adds nothing.
    spend(armory, target - 1, kCombineSources);
    ++armory.materials[target];
    return object();
}

// ---- The stable's horses

Json::Value getUserHorseList(Call& call) {
    return describeHorses(call.player(), false);
}

Json::Value getUserFreeHorseList(Call& call) {
    return describeHorses(call.player(), true);
}

Json::Value getHorseTrainInfo(Call& call) {
    return describeHorseTraining(call.player(), call.number("cityId"));
}

Json::Value startTrainHorseQueue(Call& call) {
    call.city();
    return startHorseTraining(call.player(), call.numbers("aids"));
}

Json::Value trainHorseImmediately(Call& call) {
    call.city();
    return trainHorsesAtOnce(call.player(), call.numbers("aids"));
}

Json::Value evolveHorseReply(Call& call) {
    return evolveHorse(call.player(), call.number("aid"), call.number("feedAid"));
}

Json::Value brokenDownHorse(Call& call) {
    return breakDownHorse(call.player(), call.number("aid"));
}

Json::Value cancelTrainHorseQueue(Call& call) {
    call.city();
    return cancelHorseTraining(call.player());
}

Json::Value releaseHorseReply(Call& call) {
    call.city();
    return releaseHorse(call.player(), call.number("aid"));
}

/// Whether the bag holds a material to forge with.
Json::Value checkArmorSynthAvailable(Call& call) {
    // A single ordinary material is enough for a yes. Whether every slot of a design can be filled
    // is only checked in synthArmor.
    const auto& materials = armoryOf(call.player()).materials;
    const bool could = std::ranges::any_of(
        materials, [](const auto& held) { return held.first != kSpecialStuff && held.second > 0; });
    return object({{"couldSynth", could}});
}

/// One piece, or horse, in place of another that the hero wears in the same slot.
Json::Value swap(Call& call) {
    Player& player = call.player();
    const std::int64_t hid = call.number64("hid");
    const int putOnId = call.number("puton_aid");
    const int takeOffId = call.number("takeoff_aid");
    const Hero& hero = heroOf(player, hid);
    require(hero.state != HeroState::Captive && hero.state != HeroState::Exiled, Code::NotAllowed,
            "That hero cannot wear it.");
    if (isHorse(player, putOnId)) {
        // The order matters: horseOf is asked only once the id is known to be a horse's.
        require(isHorse(player, takeOffId) && horseOf(player, takeOffId).hid == hid, Code::NotAllowed,
                "That hero does not ride that horse.");
        // Only the new horse and its rider are passed on; nothing here frees the old horse, which
        // is left to putOnHorse.
        putOnHorse(player, putOnId, hid);
    } else {
        Piece& worn = pieceOf(player, takeOffId);
        Piece& piece = pieceOf(player, putOnId);
        // Together with the next check this also refuses a swap of a piece with itself, as it
        // cannot be both worn by the hero and free.
        require(worn.hid == hid, Code::NotAllowed, "That hero does not wear that piece.");
        require(piece.hid == 0, Code::NotAllowed, "Another hero wears that piece.");
        // Keeps a hero to one piece for each slot: without it he could end up with two in one slot
        // and none in the other.
        require(partOf(worn.cfgId) == partOf(piece.cfgId), Code::NotAllowed, "The two pieces are for other slots.");
        worn.hid = 0;
        piece.hid = hid;
    }
    return object({{"puton_aid", putOnId}, {"takeoff_aid", takeOffId}, {"hid", hid}});
}

}  // namespace

// Two of the functions end in Reply because evolveHorse and releaseHorse are already the names of
// the game functions they call. The keys keep the plain names.
Replies repliesOfArmor() {
    return {
        {"getUserArmorList", getUserArmorList},
        // The stable
        {"getUserHorseList", getUserHorseList},
        {"getUserFreeHorseList", getUserFreeHorseList},
        {"getHorseTrainInfo", getHorseTrainInfo},
        {"startTrainHorseQueue", startTrainHorseQueue},
        {"trainHorseImmediately", trainHorseImmediately},
        {"evolveHorse", evolveHorseReply},
        {"brokenDownHorse", brokenDownHorse},
        {"cancelTrainHorseQueue", cancelTrainHorseQueue},
        {"releaseHorse", releaseHorseReply},
        {"getArmorStuffList", getArmorStuffList},
        {"getArmorSynthProbability", getArmorSynthProbability},
        {"getWhiteArmorListInCfgByPart", getWhiteArmorListInCfgByPart},
        {"getArmorListByPart", getArmorListByPart},
        {"getSuitInfoList", getSuitInfoList},
        {"getSuitArmorsByGroup", getSuitArmorsByGroup},
        {"getAllColorArmorListBySuitId", getAllColorArmorListBySuitId},
        {"synthArmor", synthArmor},
        {"getUserSpecialStuff", getUserSpecialStuff},
        {"putOn", putOn},
        {"takeOff", takeOff},
        {"brokenDown", brokenDown},
        {"swap", swap},
        {"checkArmorSynthAvailable", checkArmorSynthAvailable},
        {"getStuffUpgradeInfo", getStuffUpgradeInfo},
        {"synthStuff", synthStuff},
    };
}

}  // namespace sandbox
