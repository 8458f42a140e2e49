// A long event page against a short one, and a long ranking against a short one: the detail dialog's blocks stacked
// in its scroll area and the ranking's own list, scrolling up and down at a steady speed over the city, in the real
// client; and the cost of showing a ranking once its 30th page of places has come, against its first. Each iteration
// is one whole frame.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

using namespace engine;

namespace {

constexpr int kFramesToRest = 60;
constexpr Size kBlock{720, 260};

/// A page of `count` blocks, each a card with a heading, a paragraph and a row of pictures, as the event blocks are.
class LongPage : public EventBaseDetailDialog {
public:
    void fill(int count) {
        clearComponents();
        for (int index = 0; index < count; ++index) addComponent(block(index));
        layoutComponent();
    }

private:
    static Widget* block(int index) {
        auto* block = create<Layout>();
        block->setContentSize(kBlock);
        block->setBackgroundImage("KarthaneUI/common_ui/common_ui_back.jpg");
        auto* heading = create<Label>(fmt::format("Block {}", index), 28.f);
        heading->setPosition({360, 220});
        block->addChild(heading);
        auto* text = create<Label>("Reach the goal before the event ends to claim every reward of its band.", 22.f);
        text->setPosition({360, 170});
        block->addChild(text);
        for (int cell = 0; cell < 5; ++cell) {
            auto* picture = create<ImageView>("KarthaneUI/event_ui/event_ui_detail_gift_blank.jpg");
            picture->setPosition({100.f + 130.f * static_cast<float>(cell), 70});
            block->addChild(picture);
        }
        return block;
    }
};

void eventPageScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    auto* page = openDialog<LongPage>(MemEventItem{.eventName = "Soldiers' Glory"}, EventEntranceType::EventList);
    if (!page) return state.SkipWithError("the page did not open");
    page->fill(static_cast<int>(state.range(0)));
    shown.frames(kFramesToRest);
    auto* scroll = page->find<ScrollView>("scr_back");
    if (!scroll) return state.SkipWithError("the page has no scroll area");
    bench::scrollToAndFro(state, *scroll, [&] { shown.frame(); });
    state.counters["blocks"] = static_cast<double>(page->components().size());
}

BENCHMARK(eventPageScrolling)->ArgName("blocks")->Arg(6)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int kPage = 30;

std::vector<MemSoliderKillRankItemInfo> lords(int count) {
    std::vector<MemSoliderKillRankItemInfo> rows;
    for (int place = 1; place <= count; ++place) {
        rows.push_back({.rank = place,
                        .face = place % 8 + 1,
                        .uid = place,
                        .userName = fmt::format("Lord {}", place),
                        .unionName = "Iron Wolves",
                        .unionTag = "IRN",
                        .battleScore = 9'400'000'000 - place * 1'000'000LL});
    }
    return rows;
}

/// The ranking tab of a detail: the podium and the other places in the panel's own list.
class RankingPage : public EventBaseDetailDialog {
public:
    EventComponentSoldierKillUserRank* show(int count) {
        rows_ = lords(count);
        switchToPanel(1);
        return ranking_;
    }

protected:
    void buildPanel(int) override {
        Widget* intro = addIntro();
        ranking_ = create<EventComponentSoldierKillUserRank>();
        if (!ranking_) return;
        ranking_->prepareShow(rows_, {}, event(), 0, 0);
        ranking_->refreshHeight(roomBelow(intro));
        addComponent(ranking_);
    }

private:
    std::vector<MemSoliderKillRankItemInfo> rows_;
    EventComponentSoldierKillUserRank* ranking_ = nullptr;
};

void rankingScrolling(benchmark::State& state) {
    bench::LoggedIn shown;
    auto* page = openDialog<RankingPage>(MemEventItem{.eventName = "Soldiers' Glory"}, EventEntranceType::EventList);
    if (!page) return state.SkipWithError("the page did not open");
    EventComponentSoldierKillUserRank* ranking = page->show(static_cast<int>(state.range(0)));
    if (!ranking) return state.SkipWithError("the ranking was not built");
    shown.frames(kFramesToRest);
    bench::scrollToAndFro(state, *ranking->rankList(), [&] { shown.frame(); });
    state.counters["rows"] = static_cast<double>(ranking->rankList()->getItemCount());
}

BENCHMARK(rankingScrolling)->ArgName("rows")->Arg(30)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A ranking that has received `pages` pages of 30 and now shows them all, and the frame that draws it.
void rankingPageAppending(benchmark::State& state) {
    bench::LoggedIn shown;
    auto* ranking = create<EventComponentSoldierKillUserRank>();
    if (!ranking) return state.SkipWithError("the ranking was not built");
    ViewController::getInstance().getRunningScene()->addChild(ranking);
    const int pages = static_cast<int>(state.range(0));
    const std::vector<MemSoliderKillRankItemInfo> before = lords((pages - 1) * kPage);
    const std::vector<MemSoliderKillRankItemInfo> after = lords(pages * kPage);
    ranking->refreshHeight(900);
    for (auto _ : state) {
        state.PauseTiming();
        ranking->prepareShow(before, {}, {}, 0, 0);
        shown.frame();
        state.ResumeTiming();
        ranking->prepareShow(after, {}, {}, 0, 0);
        shown.frame();
    }
    state.counters["rows"] = static_cast<double>(ranking->rankList()->getItemCount());
    state.counters["residentMB"] = bench::residentMegabytes();
}

BENCHMARK(rankingPageAppending)->ArgName("page")->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
