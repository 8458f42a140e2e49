/*
 * Runs the dialog that counts down to the next online reward and lets the player collect it.
 * prepareShow asks the server for the current step, and takeInfo turns the reply into remaining_,
 * step_ and reward_, which the one-second tick, the button and the cells then work from.
 * Collecting sends a request whose reply leads either to another info request, and so round again,
 * or to showFinished. The widget pointers and sweep_ are filled in bind, so bind must have run
 * before the other steps.
 */
#include "features/events/sign/OnlineRewardDialog.h"

#include <algorithm>

#include "app/events/Events.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/sign/SignDialog.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/types/Events.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr float kCellStep = 125;
constexpr float kCellsLeft = 15;
constexpr float kCellsBottom = 20;
constexpr float kFirstCellWidth = 130;
constexpr float kLeastStripWidth = 500;
constexpr int kCellZ = 1;
constexpr Vec2 kSweepAt{146, 31};

}  // namespace

// The pointer leads into the caller's vector and is good only as long as that vector stands
// unchanged, which is why takeInfo copies the reward. kFinished is -1 and so fails the range check
// like any other step outside the list.
const MemOnlineReward* online::rewardAt(const std::vector<MemOnlineReward>& rewards, int step) {
    if (step < 0 || step >= static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<std::size_t>(step)];
}

float online::stripWidth(int cells) {
    // The first cell counts 130 and each further one 125. Three cells need 380 and get the least
    // width of 500; four need 505 and get just that. No cells work out at 5, which also ends at
    // 500.
    return std::max(kLeastStripWidth, kFirstCellWidth + static_cast<float>(cells - 1) * kCellStep);
}

OnlineRewardDialog::OnlineRewardDialog()
    : BaseDialog(DialogType::OnlineRewardDialog, "KarthaneUI/game_online_reward_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void OnlineRewardDialog::bind() {
    closeOn("img_back/btn_close");
    collect_ = child<Button>("img_back/pnl_gift/btn_getgift");
    items_ = child<ScrollView>("img_back/pnl_item");
    child("img_back/lbl_time");
    child("img_back/pnl_gift/img_gift_on");
    child("img_back/pnl_gift/img_gift_off");
    // The sweep is built from the image and the button, so collect_ has to be set first. The
    // optional keeps it unbuilt until bind has both.
    sweep_.emplace(*child<ImageView>("img_back/pnl_gift/btn_getgift/pnl_button_light/img_light"), *collect_, kSweepAt);
    onTap("img_back/pnl_gift/btn_getgift", [this] { collect(); });
    schedule("count_down", 1.0f, [this](float) { updatePerSecond(); });
}

void OnlineRewardDialog::prepareShow() {
    // Until the reply comes there is no reward to collect, so the button starts off and takeInfo
    // switches it on.
    setCollectable(false);
    setShown("img_back/lbl_over", false);
    request(Event::GetOnlineRewardInfoResquest{},
            [this](const Event::GetOnlineRewardInfoResponse& reply) { takeInfo(reply); });
}

void OnlineRewardDialog::setCollectable(bool collectable) {
    collect_->setTouchEnabled(collectable);
    collect_->setBright(collectable);
}

void OnlineRewardDialog::showBox(bool open) {
    setShown("img_back/pnl_gift/img_gift_on", open);
    setShown("img_back/pnl_gift/img_gift_off", !open);
}

void OnlineRewardDialog::takeInfo(const Event::GetOnlineRewardInfoResponse& reply) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    // A reward due at 1000 with the clock at 940 leaves 60 seconds; one that is already due gives
    // 0, not a negative wait.
    remaining_ = std::max<std::int64_t>(0, reply.nextOnlineRewardTime - now);
    step_ = reply.step;
    setText("img_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(remaining_));
    const MemOnlineReward* reward = online::rewardAt(reply.onlineRewardInfoList, step_);
    // Every box collected, or a step that names none: nothing is left to collect.
    if (!reward) return showFinished();
    reward_ = *reward;
    // A wait still running leaves the button alone, because prepareShow or collect has already
    // switched it off.
    if (remaining_ == 0) {
        sweep_->start();
        setCollectable(true);
        showBox(true);
    }
    refreshItem();
}

void OnlineRewardDialog::refreshItem() {
    // The old cells carry the tags 1 to the old cellCount_, so they must go before the count is
    // replaced.
    for (int tag = 1; tag <= cellCount_; ++tag) items_->innerContainer()->removeChildByTag(tag);
    cellCount_ = static_cast<int>(reward_->goodsList.size() + reward_->resList.size());
    items_->setInnerSize({online::stripWidth(cellCount_), items_->size().height});
    int k = 0;
    const auto add = [&](auto fill) {
        auto* cell = create<RewardItem>();
        if (!cell) return;
        fill(*cell);
        cell->setPosition({kCellsLeft + static_cast<float>(k) * kCellStep, kCellsBottom});
        // k rises only here: the first cell sits at x 15 with tag 1, the second at 140 with tag 2.
        // A cell that could not be created leaves no gap.
        items_->innerContainer()->addChild(cell, kCellZ, ++k);
    };
    for (const MemGood& good : reward_->goodsList)
        add([&](RewardItem& cell) { cell.prepareShow(good.gid, good.count); });
    for (const MemResourceGood& resource : reward_->resList) {
        add([&](RewardItem& cell) {
            cell.prepareShow(ResourceUtil::getRewardIcon(static_cast<int>(resource.type)), resource.count);
        });
    }
}

void OnlineRewardDialog::updatePerSecond() {
    if (step_ == online::kFinished || !reward_) return;
    // Only a running wait touches the button. Once remaining_ is 0 the tick cannot switch it back
    // on while a collect request is pending.
    if (remaining_ > 0) {
        --remaining_;
        if (remaining_ == 0) {
            setCollectable(true);
            sweep_->start();
        }
        setShown("img_back/lbl_time", true);
        showBox(remaining_ == 0);
    }
    setText("img_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(remaining_));
}

void OnlineRewardDialog::collect() {
    if (!reward_) return;
    // Switched off before the request goes out, so a second tap cannot send another.
    setCollectable(false);
    sweep_->stop();
    // Copied because an info reply may replace or reset reward_ before this request is answered.
    const MemOnlineReward collected = *reward_;
    // The rewards are toasted once the server has given them; a refusal gives the button back.
    request(Event::GetOnlineRewardRequest{.cityId = cityStore().getCurrentCityId()},
            [this, collected](const Event::GetOnlineRewardResponse& reply) {
                GoodsUtil::toastResourcesGoods(collected.resList, collected.goodsList);
                takeCollected(reply);
            },
            {.onFailure = [this] {
                setCollectable(true);
                sweep_->start();
            }});
}

void OnlineRewardDialog::takeCollected(const Event::GetOnlineRewardResponse& reply) {
    showBox(false);
    step_ = reply.step;
    if (step_ == online::kFinished) {
        showFinished();
    } else {
        request(Event::GetOnlineRewardInfoResquest{},
                [this](const Event::GetOnlineRewardInfoResponse& info) { takeInfo(info); });
    }
    // Fired once step_ holds the new value, after the last box as well as after the others.
    trigger<LogicTriggerEvent::OnlineRewardCollected>();
}

void OnlineRewardDialog::showFinished() {
    // Set here as well because takeInfo also ends up here with a step past the list, such as 5 of
    // five rewards, and the tick tests for kFinished.
    step_ = online::kFinished;
    reward_.reset();
    setCollectable(false);
    sweep_->stop();
    showBox(false);
    setShown("img_back/lbl_over", true);
    setShown("img_back/lbl_time", false);
    setShown("img_back/lbl_time_title", false);
}
