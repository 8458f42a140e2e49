// A long event page against a short one: the detail dialog's blocks stacked in its scroll area, scrolling up and down
// at a steady speed over the city, in the real client. Each iteration is one whole frame.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "ui/ViewController.h"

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

}  // namespace
