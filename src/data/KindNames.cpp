// The part of StringUtil that knows the game's enumerations.

#include <initializer_list>
#include <optional>
#include <utility>

#include "data/Kinds.h"
#include "data/kinds/World.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace {

std::string unknown() {
    return tr("common_text_unknown");
}

// The first pair with the code wins. An unlisted code gives no value instead of a text, so that
// each caller can choose its own fallback: an empty string, the number or the unknown text.
template <class Code>
std::optional<std::string> fromTable(Code code, std::initializer_list<std::pair<Code, std::string_view>> keys) {
    for (const auto& [listed, key] : keys) {
        if (listed == code) return tr(key);
    }
    return std::nullopt;
}

}  // namespace

std::string StringUtil::getResourceTypeString(ResourceType type) {
    using enum ResourceType;
    // `Gold` takes its name from the goods texts, while "resource_name_gold" belongs to
    // `CityGold`, so the two keys are not interchangeable.
    const auto name = fromTable(type, {{Gold, "goods_txt_gold"},
                                       {Food, "resource_name_food"},
                                       {Wood, "resource_name_wood"},
                                       {Stone, "resource_name_stone"},
                                       {Iron, "resource_name_iron"},
                                       {CityGold, "resource_name_gold"},
                                       {HeroBookStuff, "resource_name_hero_book_stuff"},
                                       {Spin, "resource_name_spin"},
                                       {HalloweenSpin, "resource_name_halloween_spin"}});
    // `None`, `People`, `Prestige` and numbers outside the enum have no row and give an empty
    // name, not the unknown text.
    return name.value_or("");
}

std::string StringUtil::getBuildingNameString(BuildingKind kind) {
    // The kinds of building are numbered from 1, since 0 is `None`; hence the extra argument,
    // which the lists below do without.
    return trAtOrUnknown("common_building_name", static_cast<int>(kind), 1);
}

std::string StringUtil::getBattleReplayTypeString(int type) {
    return trAtOrUnknown("battlereplay_type", type);
}

std::string StringUtil::getRankTypeString(int type) {
    return trAtOrUnknown("rank_name", type);
}

std::string StringUtil::getHeroStateString(int state) {
    return trAtOrUnknown("common_hero_state", state);
}

std::string StringUtil::getTileStateString(int state) {
    return trAtOrUnknown("wild_tile_state", state);
}

std::string StringUtil::getTileTypeString(TileKind type) {
    return trAtOrUnknown("wild_tile_type_name", static_cast<int>(type));
}

std::string StringUtil::getTroopTaskString(StartTroopOrder order) {
    using enum StartTroopOrder;
    // `Occupy` and `Occupation` share one text, as do `Boss` and `Monster`, so an order cannot be
    // told from its text alone.
    const auto name = fromTable(order, {{Transport, "troop_task_transport"},
                                        {Dispatch, "troop_task_dispatch"},
                                        {Scout, "troop_task_detect"},
                                        {Plunder, "troop_task_rob"},
                                        {Occupy, "troop_task_occupy"},
                                        {Occupation, "troop_task_occupy"},
                                        {FightBack, "troop_task_fightback"},
                                        {Rebellion, "troop_task_rebellion"},
                                        {Boss, "troop_task_attack_monster"},
                                        {Monster, "troop_task_attack_monster"},
                                        {Convene, "troop_task_convene"}});
    // Each named order has a row, so the number appears only for a value that the enum does not
    // name, such as 7.
    return name.value_or(intToString(static_cast<int>(order)));
}

std::string StringUtil::getTroopStateString(TroopState state) {
    using enum TroopState;
    const auto name = fromTable(state, {{March, "troop_state_march"},
                                        {Back, "troop_state_back"},
                                        {WaitBattle, "troop_state_waitbattle"},
                                        {InBattle, "troop_state_inbattle"},
                                        {Guard, "troop_state_guard"}});
    // The same fallback as for orders: a state beyond the five named ones shows as its number.
    return name.value_or(intToString(static_cast<int>(state)));
}

std::string StringUtil::getDefenceTypeString(int did) {
    using enum DefenceType;
    // The cast is valid for any `int`, as the enum's underlying type is `int`. An id that names no
    // defence simply matches no row.
    const auto name = fromTable(static_cast<DefenceType>(did), {{Trap, "defence_type_trap"},
                                                                {Barricade, "defence_type_barricade"},
                                                                {Tower, "defence_type_tower"},
                                                                {RollingLog, "defence_type_rollinglog"},
                                                                {Stone, "defence_type_stone"}});
    // The fallback is looked up only when it is needed; `value_or` would translate it on every
    // call.
    return name ? *name : unknown();
}

std::string StringUtil::getSoldierTypeString(int sid) {
    // The first id of each higher tier. Each tier holds twelve ids in the order of `SoldierType`:
    // 31 to 42, 51 to 62 and 63 to 74.
    constexpr std::pair<int, std::string_view> kSeniorTiers[] = {
        {31, "soldier_names_senior_1"}, {51, "soldier_names_senior_2"}, {63, "soldier_names_senior_3"}};
    for (const auto& [firstId, key] : kSeniorTiers) {
        // The upper bound matters, because 43 to 50 belong to no tier and 63 follows directly on
        // 62. Id 54 falls in the second run and asks for entry 54 - 51 = 3 of its list.
        if (sid >= firstId && sid < firstId + kSoldierTypeCount) return trAt(key, sid - firstId);
    }
    // First-tier ids, 1 to 12, end up here, and so does an id outside the senior runs, such as 45.
    return trAtOrUnknown("soldier_names", sid, 1);
}
