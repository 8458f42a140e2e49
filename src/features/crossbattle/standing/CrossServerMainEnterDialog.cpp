/*
 * Shows the cross-server event's window and works out whether the event is still to come, running
 * or over. Opening the window selects the details tab, and each selection removes the panel before
 * it and builds a new one under the same holder. The details panel asks for the event's start and
 * end, and the reply and a one-second timer both lead to the same update, which compares those
 * times with the server clock. That phase decides which labels show, what the countdown runs to
 * and whether the map can be entered.
 */
#include "features/crossbattle/standing/CrossServerMainEnterDialog.h"

#include <cmath>

#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/crossbattle/standing/CrossServerRankPanel.h"
#include "features/crossbattle/standing/CrossServerRewardPanel.h"
#include "handlers/asks/Player.h"
#include "protocol/CrossBattle.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace crossEntry;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

// The countdown is white while it runs to the start and green while it runs to the end.
constexpr Color3 kComingColour{255, 255, 255};
constexpr Color3 kRunningColour{36, 200, 45};
constexpr auto kTitle = "img_start_back/lbl_start_title";
constexpr auto kTime = "img_start_back/lbl_start_time";
constexpr auto kEnded = "img_start_back/lbl_ended";
constexpr auto kContent = "img_back/scrollContent/lbl_content";
/// Where the map opens, as the city scene opens it.
constexpr int kFirstTile = TilePosition{20, 20}.tileId();

struct Tab {
    const char* button;
    const char* highlight;
};
// Indexed by the value of CrossServerPanelType, so the order must stay details, rewards, ranks.
constexpr Tab kTabs[] = {
    {"pnl_top_button/img_detail_back/btn_detail", "pnl_top_button/img_detail_back/img_detail"},
    {"pnl_top_button/img_good_back/btn_good", "pnl_top_button/img_good_back/img_good"},
    {"pnl_top_button/img_rank_back/btn_rank", "pnl_top_button/img_rank_back/img_rank"},
};

// The server's time cut down to whole seconds, to be compared with the event's whole-second times.
std::int64_t now() {
    return static_cast<std::int64_t>(std::floor(ServerClock::getInstance().getCurrentTimeSeconds()));
}

}  // namespace

namespace crossEntry {

// The start belongs to the running time and the end does not: with start 100 and end 200, 99 is
// Coming, 100 and 199 are Running, and 200 is Ended. An end of 0 means that no times have come
// yet, so it is tested first; otherwise the zeros would read as Ended.
Phase phaseAt(std::int64_t now, std::int64_t start, std::int64_t end) {
    if (end == 0) return Phase::Unknown;
    if (now < start) return Phase::Coming;
    return now < end ? Phase::Running : Phase::Ended;
}

}  // namespace crossEntry

// ---- The details

void CrossServerDetailPanel::bind() {
    // All three labels stay hidden until the times are known, when updatePerSecond picks the ones
    // to show.
    for (const char* label : {kTitle, kTime, kEnded}) {
        child(label);
        setShown(label, false);
    }
    // The rules are the layout's own text, which scrolls when it is long.
    auto* content = child<Label>(kContent);
    content->setMarkupEnabled(true);
    // The label grows to its text but does not shrink below the layout's height. This must come
    // before the scroll area is sized, since that takes the label's new height.
    content->setSize({content->size().width, std::max(content->size().height, content->textSize().height)});
    auto* scroll = child<ScrollView>("img_back/scrollContent");
    scroll->setInnerSize({scroll->size().width, std::max(scroll->size().height, content->size().height)});
    // Puts the label's top edge at the top of the inner area, whatever its anchor. With an inner
    // height of 500, a label of 400 and an anchor of 0.5, y is 500 - 200 = 300, so the label
    // reaches from 100 to 500.
    content->setPositionY(scroll->innerSize().height - content->size().height * (1 - content->anchorPoint().y));
    scroll->jumpToTop();
    onTap("img_back/btn_forgive", [] {});
    onTap("img_back/btn_enter", [this] { enter(); });
    // Entry stays off until an update finds the event running.
    setUsable("img_back/btn_enter", false);
    schedule("countdown", 1.0f, [this](float) { updatePerSecond(); });
}

void CrossServerDetailPanel::prepareShow() {
    request(CrossBattle::GetCrossBattleInfoRequest{},
            [this](const CrossBattle::GetCrossBattleInfoRespons& reply) {
                start_ = reply.crossBattleInfo.starttime;
                end_ = reply.crossBattleInfo.endtime;
                asks::takeCrossBattleTimes(reply.crossBattleInfo.starttime, reply.crossBattleInfo.endtime);
                updatePerSecond();
            },
            {.busy = false});
}

Phase CrossServerDetailPanel::phase() const {
    return phaseAt(now(), start_, end_);
}

// Runs on each tick and once more when the reply comes, so the countdown does not wait for the
// next tick. While the phase is Unknown it leaves the labels hidden and the button off.
void CrossServerDetailPanel::updatePerSecond() {
    const Phase current = phase();
    if (current == Phase::Unknown) return;
    const bool counting = current != Phase::Ended;
    setShown(kTitle, counting);
    setShown(kTime, counting);
    setShown(kEnded, !counting);
    setUsable("img_back/btn_enter", current == Phase::Running);
    if (!counting) return;
    const bool coming = current == Phase::Coming;
    const Color3 colour = coming ? kComingColour : kRunningColour;
    setTextColor(kTitle, colour);
    setTextColor(kTime, colour);
    setText(kTitle, tr(coming ? "crossserver_ui_lbl_start_title" : "crossserver_ui_lbl_end_title"));
    // Counts to the start before the event and to the end during it: with start 100 and end 200, a
    // time of 40 leaves 60 seconds and a time of 150 leaves 50.
    setText(kTime, TimeUtil::getDurationStringSeconds((coming ? start_ : end_) - now()));
}

// The button's state can be up to a second old, so the phase is worked out again at the tap.
void CrossServerDetailPanel::enter() {
    // Only a running event has a map to go to.
    if (phase() != Phase::Running) return;
    routes::showCrossBattleMap(kFirstTile);
}

// ---- The window

CrossServerMainEnterDialog::CrossServerMainEnterDialog()
    : BaseDialog(DialogType::CrossServerMainEnterDialog, "KarthaneUI/crossserver_ui_main_enter_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void CrossServerMainEnterDialog::bind() {
    closeOn("img_top_window/btn_close");
    for (int tab = 0; tab < 3; ++tab) {
        onTap(kTabs[tab].button, [this, tab] { selectButton(static_cast<CrossServerPanelType>(tab)); });
        child(kTabs[tab].highlight);
    }
    child("pnl_content");
    child("img_detail_bar")->setEnabled(false);
}

void CrossServerMainEnterDialog::prepareShow() {
    selectButton(CrossServerPanelType::Details);
}

void CrossServerMainEnterDialog::selectButton(CrossServerPanelType type) {
    const int index = static_cast<int>(type);
    // Must come before the index is used on kTabs, which has no entry outside 0 to 2.
    if (index < 0 || index > 2) return;
    for (const Tab& tab : kTabs) setShown(tab.highlight, false);
    setShown(kTabs[index].highlight, true);
    if (auto* bar = find<Widget>("img_detail_bar")) bar->setEnabled(type == CrossServerPanelType::Details);
    if (current_) current_->removeFromParent();
    // Cleared at once, so that currentPanel gives null, not the removed panel, when the new one or
    // its holder is missing.
    current_ = nullptr;
    Widget* holder = find<Widget>("pnl_content");
    // Generic because prepareShow is called on the panel's own type, while current_ holds it only
    // as a Widget.
    const auto show = [&](auto* panel) {
        if (!panel || !holder) return;
        holder->addChild(panel);
        current_ = panel;
        panel->prepareShow();
    };
    switch (type) {
        case CrossServerPanelType::Details: return show(engine::create<CrossServerDetailPanel>());
        case CrossServerPanelType::Ranks: return show(engine::create<CrossServerRankPanel>());
        case CrossServerPanelType::Rewards: return show(engine::create<CrossServerRewardPanel>());
    }
}
