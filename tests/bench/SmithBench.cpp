// The blacksmith's materials grid and its bag, scrolling up and down at a steady speed, in the real client against the
// sandbox, with a screenful of cells and with 600. Each iteration is one whole frame.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ScrollView.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/smith/Materials.h"
#include "routes/City.h"
#include "sandbox/Server.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/scene/GameScene.h"

using namespace engine;

namespace {

constexpr int kFramesToRest = 120;

Json::Value listOf(const char* key, int count, auto item) {
    Json::Value body(Json::objectValue);
    Json::Value& list = body[key];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index < count; ++index) list.append(item(index));
    return body;
}

Json::Value material(int index) {
    Json::Value stuff(Json::objectValue);
    stuff["cfgId"] = 3000 + index;
    stuff["count"] = 1 + index % 9;
    stuff["name"] = "Material";
    stuff["type"] = 1 + index % 5;
    stuff["group"] = 1 + index % 6;
    stuff["tab"] = 0;
    return stuff;
}

Json::Value piece(int index) {
    Json::Value armor(Json::objectValue);
    armor["aid"] = 1 + index;
    armor["cfgId"] = 100 + (1 + index % 5) * 10 + 5;
    armor["part"] = 5;
    armor["type"] = 1 + index % 5;
    armor["name"] = "Sword";
    armor["hid"] = index % 7 == 0 ? 1 : 0;
    return armor;
}

/// The most materials that a grid of 20 cells holds: with more, it grows by two empty rows after the last.
constexpr int kMostInLeastGrid = 14;

/// The materials that make a grid of `cells`, which keeps two empty rows after the last one. The least grid, four rows
/// in a view of five and a half, is filled as far as it goes, so that the frame with 20 draws full cells as the frame
/// with 600 does rather than half of them empty.
int materialsFor(int cells) {
    return cells <= 20 ? kMostInLeastGrid : cells - 10;
}

void smithMaterialsScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    const MemBuilding* smithy = writableCity().getFirstBuildingInCity(BuildingKind::BlackSmith);
    if (!smithy) return state.SkipWithError("no blacksmith");
    shown.game().sandbox().answerNext("Armor.getArmorStuffList",
                                      listOf("stuffList", materialsFor(static_cast<int>(state.range(0))), material));
    routes::showBuildingWindow(smithy->id);
    shown.frames(kFramesToRest);
    auto* window = ViewController::getInstance().getDialog(DialogType::BlackSmithDialog);
    auto* tabs = dynamic_cast<FeatureTabsDialog*>(window);
    auto* tab = tabs ? dynamic_cast<BlackSmithStuffPanel*>(tabs->featureTab()) : nullptr;
    auto* scroll = tab ? tab->find<ScrollView>("pnl_item") : nullptr;
    if (!scroll || static_cast<int>(tab->cells().size()) != state.range(0))
        return state.SkipWithError("the materials are not laid out");
    bench::scrollToAndFro(state, *scroll, [&] { shown.frame(); });
    state.counters["cells"] = static_cast<double>(tab->cells().size());
}

void smithBagScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    shown.game().sandbox().answerNext("Armor.getUserArmorList",
                                      listOf("armorList", static_cast<int>(state.range(0)), piece));
    auto* bag = engine::create<BlackSmithMyEquipPanel>();
    if (!bag) return state.SkipWithError("no bag");
    ViewController::getInstance().getRunningScene()->addChild(bag, 1000);
    bag->prepareShow(0);
    shown.frames(kFramesToRest);
    auto* scroll = bag->find<ScrollView>("scr_books");
    if (!scroll || static_cast<int>(bag->cells().size()) != state.range(0))
        return state.SkipWithError("the pieces are not laid out");
    bench::scrollToAndFro(state, *scroll, [&] { shown.frame(); });
    state.counters["cells"] = static_cast<double>(bag->cells().size());
}

BENCHMARK(smithMaterialsScrolling)->ArgName("cells")->Arg(20)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(smithBagScrolling)->ArgName("cells")->Arg(20)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
