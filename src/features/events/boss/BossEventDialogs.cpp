/*
 * Shows the boss event: an entry dialog with the overall progress, and a detail dialog with the
 * bosses of the current wave. Both read the event's state from the world store's boss manager when
 * prepared and choose their texts by it. Countdowns run as half-second schedules under one shared
 * key name, each on its own widget, and stop themselves when the time is up. The small bosses'
 * rows are kept and refilled when the detail dialog is prepared again. A tap on a boss's place
 * jumps to its tile through goToBoss.
 */
#include "features/events/boss/BossEventDialogs.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/LoadingBar.h"
#include "features/events/boss/BossRankDialogs.h"
#include "features/events/components/EventBlockBack.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/SpineButton.h"
#include "ui/widgets/flags/UnionFlagNode.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr auto kDetail = "btn_battle_detail";
constexpr auto kRunning = "btn_battle_detail/pnl_click";
constexpr auto kWaitForStart = "btn_battle_detail/lbl_wait_for_start";
constexpr auto kStatus = "btn_battle_detail/pnl_click/lbl_progress";
constexpr auto kCountdown = "next_wave";
constexpr float kCountdownInterval = 0.5f;
constexpr Vec2 kFinalBlowPosition{50, 50};

constexpr float kRowSpacing = 72;
constexpr auto kDarkRow = "KarthaneUI/boss_event_ui/boss_event_ui_detail_scale9_dark.png";
constexpr auto kLightRow = "KarthaneUI/boss_event_ui/boss_event_ui_detail_scale9_light.png";
constexpr auto kBossIcon = "KarthaneUI/boss_event_ui/boss_event_ui_small_boss_icon.png";
constexpr auto kBossIconGrey = "KarthaneUI/boss_event_ui/boss_event_ui_small_boss_icon_grey.png";
constexpr auto kRowState = "pnl_union/lbl_union";
constexpr Color3 kKilledColour{61, 11, 153};
constexpr Color3 kRowColour{0, 0, 0};
constexpr Color3 kActiveColour{186, 255, 0};
constexpr Color3 kIdleColour{255, 255, 255};
constexpr float kFlagHeight = 50;
constexpr int kSmallBoss = 0;

const BossEventDataManager& event() {
    return worldStore().bosses();
}

std::string hms(std::int64_t seconds) {
    // A time already past counts as 0, so a late tick does not show a negative time.
    return TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(seconds, 0));
}

}  // namespace

// ---- What the pop-ups share

std::string boss_event::nextWaveLine(bool withColon) {
    return tr("boss_event_ui_lbl_boss_state_wait_next_wave") + (withColon ? ":  " : "  ") +
           hms(secondsUntil(event().nextBossFreshTime));
}

std::string boss_event::statusLine() {
    switch (event().curState) {
        case BossEventState::Over: return tr("boss_event_ui_lbl_boss_state_end");
        case BossEventState::NotBegun: return tr("boss_event_progress_wait_for_start");
        case BossEventState::SmallBosses: return tr("boss_event_progress_attack_small");
        case BossEventState::BigBoss: {
            // The manager may have no big boss at hand even in this state; the line then goes
            // without a name.
            const MemBoss* big = event().getCurBossBig();
            return tr("boss_event_progress_attack_boss", big ? big->name : std::string());
        }
        case BossEventState::AwaitingNextWave: return nextWaveLine(true);
    }
    // Reached only by a state outside the listed ones, which gives an empty line.
    return {};
}

void boss_event::goToBoss(const MemBoss& boss) {
    // An empty record stands for a wave without a big boss: there is no tile to go to.
    if (boss.wid <= 0) return;
    cityPlaces::jumpToTile(widToTileId(boss.wid));
}

// ---- The entry

BossEventDialog::BossEventDialog()
    : BaseDialog(DialogType::BossEventDialog, "KarthaneUI/boss_event_ui_entry_dialog.json", DialogMotion::popUp()) {}

void BossEventDialog::bind() {
    for (const char* path : {kRunning, kWaitForStart, kStatus, "img_event_des_back/lbl_description"}) child(path);
    child<LoadingBar>("btn_battle_detail/progress_bar");
    closeOn("button_close");
    onTap(kDetail, [] { openDialog<BossProgressDetailDialog>(); });
    onTap("btn_user_rank", [] { openDialog<BossDetailRankDialog>(BossDetailRankDialogPage::UserRank); });
    onTap("btn_event_detail", [] { openDialog<BossDetailRankDialog>(BossDetailRankDialogPage::EventDetail); });

    auto* holder = child("pnl_final_blow");
    auto* finalBlow = require<SpineButton>("Animation/mingrentang.json", "Animation/mingrentang.atlas", 1.0f);
    finalBlow->setName("btn_final_blow");
    finalBlow->setPosition(kFinalBlowPosition);
    finalBlow->setWidgetsize(holder->contentSize());
    finalBlow->setTouchEnabled(true);
    // The button's animation loops on track 0 for as long as the button lives.
    finalBlow->skeleton()->setAnimation(0, "animation", true);
    finalBlow->setTapListener([] { openDialog<BossFinalBlowRankDialog>(); });
    // The highest z-order keeps the button above its siblings in the holder.
    holder->addChild(finalBlow, std::numeric_limits<int>::max());
}

void BossEventDialog::prepareShow() {
    child<LoadingBar>("btn_battle_detail/progress_bar")->setPercent(static_cast<float>(event().getCurrentPercent()));
    setText("img_event_des_back/lbl_description", tr("boss_event_description"));
    // Before the event begins, the waiting label takes the place of the progress panel and the
    // detail button takes no touches, so the wave's dialog cannot be opened from here.
    const bool begun = event().curState != BossEventState::NotBegun;
    child(kDetail)->setTouchEnabled(begun);
    setShown(kRunning, begun);
    setShown(kWaitForStart, !begun);
    setText(kStatus, boss_event::statusLine());
    // Only the wait for the next wave needs a tick; the other states keep the text set above.
    if (event().curState == BossEventState::AwaitingNextWave) {
        schedule(kCountdown, kCountdownInterval, [this](float) { showNextWave(); });
    }
}

void BossEventDialog::showNextWave() {
    if (secondsUntil(event().nextBossFreshTime) > 0) {
        setText(kStatus, boss_event::nextWaveLine(false));
        return;
    }
    // The order matters: prepareShow starts the countdown again if the state is still waiting, and
    // stopping it afterwards would kill the new one. In that case the state is read again on each
    // tick until it changes.
    unschedule(kCountdown);
    prepareShow();
}

// ---- The bosses of the wave

BossSmallDetailItem::BossSmallDetailItem() : GameWidget("KarthaneUI/boss_event_ui_progress_detail_item.json") {}

void BossSmallDetailItem::bind() {
    for (const char* path : {"pnl_pos/lbl_pos", kRowState, "img_boss_icon", "img_boss_dead"}) child(path);
    // The row keeps a flag for the alliance that holds the boss, which nothing fills yet.
    auto* flag = require<UnionFlagNode>();
    // Scales the flag to a height of 50 whatever its own size, keeping its proportions.
    flag->setScale(kFlagHeight / UnionFlagNode::kSize.height);
    child("pnl_union/pnl_flag")->addChild(flag);
    setShown("pnl_union/pnl_flag", false);
    setShown("img_boss_dead", false);
    onTap("pnl_pos", [this] { boss_event::goToBoss(boss_); });
}

void BossSmallDetailItem::prepareShow(const MemBoss& boss) {
    // The copy serves the countdown and the tap, which run after the caller's record may be gone.
    boss_ = boss;
    setText("pnl_pos/lbl_pos", tileText(widToTileId(boss.wid)));
    // A reused row may still be counting for its former boss. Without this, a killed boss's row
    // would go on ticking.
    unschedule(kCountdown);
    // Death goes before time. With 0 hp and 90 seconds left the row says killed; with 500 hp and
    // 90 seconds it counts down; with 500 hp and no time left it says ended.
    const bool dead = boss.hp <= 0;
    const bool out = !dead && secondsUntil(boss.endTime) > 0;
    setImage("img_boss_icon", out ? kBossIcon : kBossIconGrey);
    setShown("img_boss_dead", !out);
    setTextColor(kRowState, dead ? kKilledColour : kRowColour);
    if (dead) {
        setText(kRowState, tr("boss_event_ui_lbl_boss_state_killed"));
    } else if (out) {
        // Shown at once, so the row does not keep its former text until the first tick.
        showTimeLeft();
        schedule(kCountdown, kCountdownInterval, [this](float) { showTimeLeft(); });
    } else {
        setText(kRowState, tr("boss_event_ui_lbl_boss_state_end"));
    }
}

void BossSmallDetailItem::setStripe(std::string_view picture) {
    stripe_ = picture;
    setBackgroundImage(picture);
}

void BossSmallDetailItem::showTimeLeft() {
    const std::int64_t left = secondsUntil(boss_.endTime);
    // The countdown ends itself here, as no later tick could change the row until it is prepared
    // again.
    if (left < 1) {
        setText(kRowState, tr("boss_event_ui_lbl_boss_state_end"));
        unschedule(kCountdown);
    } else if (boss_.hp > 0) {
        setText(kRowState, tr("boss_event_ui_lbl_boss_left_time", hms(left)));
    } else {
        setText(kRowState, tr("boss_event_ui_lbl_boss_state_killed"));
        unschedule(kCountdown);
    }
}

BossProgressDetailDialog::BossProgressDetailDialog()
    : BaseDialog(DialogType::BossProgressDetailDialog, "KarthaneUI/boss_event_ui_progress_detail_dialog.json",
                 DialogMotion::popUp()) {}

void BossProgressDetailDialog::bind() {
    for (const char* path : {"img_boss_detail_back/lbl_boss_name", "img_boss_detail_back/lbl_boss_state",
                             "img_des_back/lbl_description", "img_boss_detail_back/pnl_boss_icon", "pnl_boss_detail"})
        child(path);
    closeOn("btn_back");
    onTap("img_boss_detail_back", [this] { boss_event::goToBoss(bigBoss_); });
}

void BossProgressDetailDialog::prepareShow() {
    const MemBoss* big = event().getCurBossBig();
    // Copied, so that a later tap does not depend on the manager's pointer. Without a big boss an
    // empty record stands in, for which goToBoss does nothing.
    bigBoss_ = big ? *big : MemBoss{};
    setText("img_boss_detail_back/lbl_boss_name", tr("boss_event_ui_lbl_boss_name", bigBoss_.name));
    showRows();
    showState();
}

void BossProgressDetailDialog::showRows() {
    auto* holder = child("pnl_boss_detail");
    std::size_t used = 0;
    // The loop runs over a copy of the list, so a change to the manager's own list meanwhile does
    // not disturb it.
    for (const MemBoss& boss : std::vector<MemBoss>(event().bossList())) {
        if (boss.type != kSmallBoss) continue;
        // Rows from an earlier call are filled first, and a new one is made only when they run
        // out. After this block rows_[used] always exists.
        if (used == rows_.size()) {
            auto* row = require<BossSmallDetailItem>();
            holder->addChild(row);
            rows_.push_back(row);
        }
        rows_[used]->prepareShow(boss);
        rows_[used]->setStripe({});
        ++used;
    }
    // Drops the rows left from a larger wave: after 5 bosses, a wave of 3 refills the first three
    // rows and removes the last two. Each leaves its parent before its pointer is dropped, or it
    // would stay on screen out of reach.
    while (rows_.size() > used) {
        rows_.back()->removeFromParent();
        rows_.pop_back();
    }
    // Placed only after the surplus rows are gone, so that the spacing counts just those in use.
    eventblocks::placeFromTop(rows_, kRowSpacing);
    bool dark = true;
    // The stripes are counted from the bottom, so the last row is always dark: 3 rows give dark,
    // light, dark from the top, and 4 give light, dark, light, dark.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row, dark = !dark)
        (*row)->setStripe(dark ? kDarkRow : kLightRow);
}

void BossProgressDetailDialog::showState() {
    // The line is already translated, since some states put numbers into it, while the hint is
    // still a key that is translated when it is set.
    struct Look {
        std::string line;
        const char* hint;
        Color3 colour;
    };
    const auto look = [&]() -> std::optional<Look> {
        switch (event().curState) {
            case BossEventState::Over:
            case BossEventState::AwaitingNextWave:
                return Look{tr("boss_event_ui_lbl_boss_state_end"), "boss_event_ui_progress_detail_wait_for_refresh",
                            kIdleColour};
            case BossEventState::SmallBosses:
                // The line carries the number of small bosses killed and their total, as the
                // manager counts them.
                return Look{tr("boss_event_ui_lbl_boss_state_kill_small", event().getDiedSmallBossCount(),
                               event().getSmallBossCount()),
                            "boss_event_ui_progress_detail_kill_all", kActiveColour};
            case BossEventState::BigBoss:
                return Look{tr("boss_event_ui_lbl_boss_state_kill_big"),
                            "boss_event_ui_progress_detail_wait_for_refresh", kActiveColour};
            case BossEventState::NotBegun: break;
        }
        return std::nullopt;
    }();
    // Before the event begins there is no look to show, and the labels keep the texts they have.
    if (!look) return;
    setText("img_boss_detail_back/lbl_boss_state", look->line);
    setTextColor("img_boss_detail_back/lbl_boss_state", look->colour);
    setText("img_des_back/lbl_description", tr(look->hint));
}
