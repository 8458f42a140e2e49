// The world channel of the chat with many rows, in the real client against the sandbox: a frame while it scrolls up
// and down at a steady speed, and a frame in which a message arrives. Each iteration is one whole frame: its update,
// its drawing and the wait for the rasteriser.

#include <benchmark/benchmark.h>

#include "bench/GameFrames.h"
#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/MainChatDialog.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/ServerClock.h"

using namespace engine;

namespace {

constexpr int kFramesToRest = 60;

MemChatMessageItem line(int index) {
    MemChatMessageItem message{
        .chatMessage =
            "Who trades iron for stone? The <b>roads</b> to the east are safe again, line " + std::to_string(index),
        .chatTime = static_cast<int>(serverSeconds()) - index,
        .userName = "Lord " + std::to_string(index % 17),
        .unionTag = index % 3 == 0 ? "TWR" : "",
        .face = index % 10,
        .id = "bench" + std::to_string(index),
        .uid = 900 + index % 17,
        .unionId = index % 3 == 0 ? 1 : 0};
    message.sendSuccess = true;
    return message;
}

/// The world channel opened with `rows` messages, all of them pulled into the list.
class WorldChannel {
public:
    explicit WorldChannel(int rows) {
        writableChat().globalChat.messages.clear();
        for (int index = rows; index > 0; --index) writableChat().globalChat.messages.push_back(line(index));
        dialog_ = openDialog<MainChatDialog>(ChatTabIndex::World);
        for (int index = 0; index < kFramesToRest; ++index) frame();
        panel_ = dialog_ ? dialog_->channelPanel() : nullptr;
        while (panel_ && panel_->list()->count() < rows) {
            panel_->pullOlder();
            frame();
        }
        for (int index = 0; index < rows + kFramesToRest; ++index) frame();
    }

    ChannelPanel* panel() const { return panel_; }
    void frame() { shown_.frame(); }

private:
    bench::LoggedIn shown_;
    MainChatDialog* dialog_ = nullptr;
    ChannelPanel* panel_ = nullptr;
};

void chatScrolling(benchmark::State& state) {
    WorldChannel channel(static_cast<int>(state.range(0)));
    if (!channel.panel() || channel.panel()->list()->count() != state.range(0)) {
        return state.SkipWithError("the messages are not listed");
    }
    DynamicAnimateVListView* list = channel.panel()->list()->list();
    bench::scrollToAndFro(state, *list, [&] { channel.frame(); });
}

void chatMessageArriving(benchmark::State& state) {
    WorldChannel channel(static_cast<int>(state.range(0)));
    if (!channel.panel()) return state.SkipWithError("the channel is not shown");
    int next = 0;
    for ([[maybe_unused]] auto _ : state) {
        channel.panel()->addMessage(line(--next), true);
        channel.frame();
    }
    state.counters["residentMB"] = bench::residentMegabytes();
}

BENCHMARK(chatScrolling)->ArgName("rows")->Arg(12)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chatMessageArriving)
    ->ArgName("rows")
    ->Arg(12)
    ->Arg(300)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
