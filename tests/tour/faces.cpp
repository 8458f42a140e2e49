/*
 * Fills two showcase pages with sample values, so that the variants of the face widgets and of the
 * needs panel can be looked at side by side. Widgets are found by a name and a running number,
 * which ties the order of the values here to the numbering in the page's layout. The faces page is
 * shown twice, with its buildings at level 1 and at level 5.
 */
#include <fmt/format.h>

#include "tour/Tour.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/faces/BuildingFace.h"
#include "ui/widgets/faces/FlagFace.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/faces/TaskFace.h"
#include "ui/widgets/faces/TrickFace.h"
#include "ui/widgets/faces/UserFace.h"

using namespace engine;

namespace {

// Stands among ordinary ids for the hero, goods and trick faces, to show what they make of an id
// without an entry.
constexpr int kUnknownId = 9876;

/// Calls `show` with the page's faces "name_0", "name_1"... and one value for each.
template <class Face, class Value = int, class Show>
void fill(Widget& page, const char* name, std::initializer_list<Value> values, Show show) {
    // The layout must hold a face for each value, because the result of find is dereferenced at
    // once: six user ids need "user_0" to "user_5".
    int index = 0;
    // std::invoke takes a member function such as &UserFace::refresh as well as a lambda whose
    // first parameter is the face.
    for (const Value& value : values) std::invoke(show, *page.find<Face>(fmt::format("{}_{}", name, index++)), value);
}

void showFaces(int buildingLevel) {
    using Pair = std::pair<int, int>;
    Widget& page = *tour::openPage("KarthaneUI/faces_showcase.json").child("img_back");
    fill<UserFace>(page, "user", {1, 8, 5, 101, 102, 99}, &UserFace::refresh);
    page.find<UserFace>("user_2")->setFaceGray(true);
    // Pair has to be named: Value cannot be deduced from nested braces, and the default int does
    // not accept two numbers.
    fill<HeroFace, Pair>(page, "hero", {{1, 4}, {2, 5}, {3, 1}, {0, 0}, {kUnknownId, 2}},
                         [](HeroFace& face, Pair hero) { face.refresh(hero.first, hero.second); });
    fill<GoodsFace>(page, "goods", {68, 612, 43, 10003, 10010, kUnknownId},
                    [](GoodsFace& face, int gid) { face.refresh("Goods", "", "", 1, gid); });
    fill<FlagFace>(page, "flag", {6, 116, 312, 1809, 2917, 3604}, &FlagFace::refreshByFlagId);
    fill<TaskFace, Pair>(page, "task", {{1, 3}, {2, 56}, {3, 8}, {4, 3}},
                         [](TaskFace& face, Pair reward) { face.refresh(reward.first, reward.second); });
    fill<TrickFace>(page, "trick", {1, kUnknownId}, &TrickFace::refresh);
    // Kinds count from 1 but widget names from 0, so "building_0" shows kind 1.
    for (int i = 0; i < kBuildingKindCount; ++i)
        page.find<BuildingFace>(fmt::format("building_{}", i))->refresh(BuildingKind{i + 1}, buildingLevel);
}

void showNeeds() {
    Widget& page = *tour::openPage("KarthaneUI/needs_showcase.json").child("img_back");
    // The second panel below picks from this list by position, so a change of order changes what
    // it shows.
    const KTNeedPanel::Amounts amounts{
        {"Food", 2400, 0, NeedKind::Food},         {"Wood", 3600, 0, NeedKind::Wood},
        {"Stone", 42'000'000, 0, NeedKind::Stone}, {"Iron", 960, 0, NeedKind::Iron},
        {"Gold", 500, 0, NeedKind::Gold},          {"Idle population", 90'000, 0, NeedKind::FreePeople}};
    // The flag is passed in, not worked out here. It is true where the second value reaches the
    // first, as level 3 against level 2, and false where it falls short, as level 6 against level
    // 7.
    page.find<KTNeedPanel>("pnl_all")->refreshItems(amounts,
                                                    {{"Government", "Level 7", "Level 6", false, NeedKind::Building},
                                                     {"Architecture", "Level 2", "Level 3", true, NeedKind::Technology},
                                                     {"Wall space", "120", "4,000", true, NeedKind::WallSpace},
                                                     {"Nobility", "Baron", "Knight", false, NeedKind::Nobility}});
    page.find<KTNeedPanel>("pnl_free")->setAlwaysOk(true);
    // Entries 0 and 2 are the food and the stone.
    page.find<KTNeedPanel>("pnl_free")->refreshItems({amounts[0], amounts[2]});
}

const tour::Feature kFaces("faces", {
                                        {"all", [] { showFaces(1); }},
                                        {"grand-buildings", [] { showFaces(5); }},
                                        {"needs", showNeeds},
                                    });

}  // namespace
