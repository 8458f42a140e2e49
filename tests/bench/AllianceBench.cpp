// The alliance's plain members, two abreast, scrolling up and down at a steady speed, in the real client against the
// sandbox. Each iteration is one whole frame: its update, its drawing and the wait for the rasteriser.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "engine/widgets/ScrollView.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "routes/Alliance.h"
#include "sandbox/Server.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

/// Long enough for a row a frame to make every row of the largest list.
constexpr int kFramesToRest = 180;

/// A leader and `count` plain members.
Json::Value memberList(int count) {
    Json::Value body(Json::objectValue);
    Json::Value& list = body["memberList"];
    list = Json::Value(Json::arrayValue);
    for (int index = 0; index <= count; ++index) {
        Json::Value member(Json::objectValue);
        member["uid"] = 5000 + index;
        member["name"] = "Lord " + std::to_string(index);
        member["union_pos"] = index == 0 ? 1 : 0;
        member["prestige"] = 1000 + index * 37;
        member["cityCount"] = 1 + index % 3;
        member["face"] = index % 10;
        member["lastupdate"] = index % 4 == 0 ? 0 : 1'800'000'000 - index * 600;
        list.append(member);
    }
    return body;
}

void allianceMembersScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    routes::showUnion();
    shown.frames(kFramesToRest);
    auto* window_ = ViewController::getInstance().getDialog<UnionDialog>();
    if (!window_) return state.SkipWithError("the alliance's window is not open");
    shown.game().sandbox().answerNext("Union.loadUnionMemberList", memberList(static_cast<int>(state.range(0))));
    window_->switchToPanel(alliance::UnionTabIndex::Members);
    shown.frames(kFramesToRest);
    auto* tab = dynamic_cast<UnionMemberPanel*>(window_->getCurrentPanel());
    if (!tab) return state.SkipWithError("the member tab is not shown");
    tab->switchToPanel(alliance::UnionMemberPanelType::Members);
    shown.frames(kFramesToRest);
    auto* list = dynamic_cast<UnionMemberNormalPanel*>(tab->subPanel());
    auto* scroll = list ? list->find<ScrollView>("scr_back") : nullptr;
    if (!scroll || static_cast<int>(list->rows().size()) != state.range(0))
        return state.SkipWithError("the members are not listed");
    bench::scrollToAndFro(state, *scroll, [&] { shown.frame(); });
    state.counters["rows"] = static_cast<double>(list->rows().size());
}

BENCHMARK(allianceMembersScrolling)
    ->ArgName("members")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
