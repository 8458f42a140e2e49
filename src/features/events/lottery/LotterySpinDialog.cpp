/*
 * Runs a ring of sixteen slots round which a pointer steps until it stops on the goods that the
 * server chose. prepareShow asks for the table and takeTable fills the ring; a tap sends the play
 * request, and takePlay turns the reply into a number of steps. goodToGood then reschedules itself
 * step by step until endSpin shows the prize, and mStop loads the next ring and frees the button.
 * playing_ marks a reply still awaited, while mode_ tells the blink timer to rest, blink slowly or
 * blink fast.
 */
#include "features/events/lottery/LotterySpinDialog.h"

#include <array>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/layout/UISoundButton.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/GoodsFace.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr int kDim = 102;
constexpr int kLit = 255;
constexpr float kBlinkSeconds = 0.4f;
constexpr float kPrizeBlinkSeconds = 0.15f;
constexpr float kPrizeSeconds = 2.5f;
constexpr float kPlayWaitSeconds = 20;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr const char* kClip = "animation";
constexpr const char* kStar = "Animation/star";
constexpr const char* kCasino = "Animation/casino";
constexpr int kStarOpacity = 150;
constexpr int kStarZ = 10;
constexpr Vec2 kStarAt{82, 75};
constexpr int kFlashZ = 10;
constexpr Vec2 kFlashAt{0, -45};
constexpr Vec2 kSweepAt{106, 44};
constexpr float kTitleY = 961;
constexpr auto kBorder = "img_item_border";
constexpr auto kPrize = "img_item_border/img_item_back";
constexpr auto kPrizeIcon = "img_item_border/img_item_back/img_item";
constexpr auto kPrizeName = "img_item_border/img_item_back/lbl_item_name";
constexpr auto kChips = "img_chip_back/lbl_chip_count";
constexpr auto kCost = "btn_try/lbl_chip_cost";

bool special() {
    return playerStore().turnTableType != 0;
}

int chipGoods() {
    return special() ? lottery::kSpecialChip : lottery::kOrdinaryChip;
}

// May return null when the node can't be created; playOnce accepts that, so a missing effect
// doesn't stop a spin.
SkeletonNode* addSkeleton(Node& parent, const char* name, int z, Vec2 at) {
    auto* node = create<SkeletonNode>(std::string(name) + ".json", std::string(name) + ".atlas");
    if (!node) return nullptr;
    node->setSkin("default");
    node->setBlendFunc(kAdditiveBlend);
    // Hidden until playOnce shows it for the first time.
    node->setVisible(false);
    node->setPosition(at);
    parent.addChild(node, z);
    return node;
}

void playOnce(SkeletonNode* node) {
    if (!node) return;
    node->setVisible(true);
    node->setAnimation(0, kClip, false);
}

/// The direction lights, in the order of `LotterySpinPossibleRewardItemDirection`.
constexpr std::array<const char*, 4> kLights{"img_item/img_bright_top", "img_item/img_bright_bottom",
                                             "img_item/img_bright_left", "img_item/img_bright_right"};

}  // namespace

// ---- A slot of the ring

LotterySpinPossibleRewardItem::LotterySpinPossibleRewardItem()
    : GameWidget(special() ? "KarthaneUI/game_main_ui_special_lottery_item_dialog.json"
                           : "KarthaneUI/game_main_ui_lottery_item_dialog.json") {}

void LotterySpinPossibleRewardItem::bind() {
    for (std::size_t i = 0; i < kLights.size(); ++i) {
        lights_[i] = child<ImageView>(kLights[i]);
        // All four lights start hidden, and prepareShow reveals the one for the slot's direction.
        lights_[i]->setVisible(false);
    }
    content_ = child("img_item/pnl_initem");
    face_ = child<GoodsFace>("img_item/pnl_initem/face_goods");
    border_ = child<ImageView>("img_item/img_border_light");
    count_ = child<LabelBMFont>("img_item/font_count");
    content_->setVisible(false);
    border_->setVisible(false);
    count_->setVisible(false);
    star_ = addSkeleton(*this, kStar, kStarZ, kStarAt);
    if (star_) star_->setOpacity(kStarOpacity);
}

void LotterySpinPossibleRewardItem::prepareShow(LotterySpinPossibleRewardItemDirection direction, int number) {
    direction_ = direction;
    number_ = number;
    // The enum's value is the index into the lights, so the order of kLights and of the enum must
    // change together. A value beyond the four makes at() throw.
    bright_ = lights_.at(static_cast<std::size_t>(direction));
    bright_->setVisible(true);
}

void LotterySpinPossibleRewardItem::loadGood(const MemGood& good) {
    good_ = good;
    // Chips of the current look are drawn with their own count label, grouped by commas; other
    // goods leave the count to the face widget.
    const bool chip = good.gid == chipGoods();
    if (chip) {
        face_->refreshSpin(good.name, good.description, good.special, good.count);
        count_->setText(StringUtil::formatIntWithComma(good.count));
    } else {
        face_->refresh(good.name, good.description, good.special, good.count, good.gid, false);
    }
    count_->setVisible(chip);
    content_->setVisible(true);
}

// The content is hidden, not removed, so a later loadGood can use the same widgets again.
void LotterySpinPossibleRewardItem::clearGood() {
    good_ = {};
    content_->setVisible(false);
    count_->setVisible(false);
}

void LotterySpinPossibleRewardItem::focus() {
    border_->setVisible(true);
}

void LotterySpinPossibleRewardItem::unfocus() {
    border_->setVisible(false);
}

void LotterySpinPossibleRewardItem::itemLight() {
    playOnce(star_);
}

void LotterySpinPossibleRewardItem::setLight(int opacity) {
    // The light is chosen in prepareShow; before that there is nothing to dim.
    if (bright_) bright_->setOpacity(opacity);
}

int LotterySpinPossibleRewardItem::light() const {
    return bright_ ? bright_->opacity() : 0;
}

// ---- The wheel

LotterySpinDialog::LotterySpinDialog()
    : BaseDialog(DialogType::LotterySpinDialog,
                 special() ? "KarthaneUI/game_main_ui_special_lottery_dialog.json"
                           : "KarthaneUI/game_main_ui_lottery_dialog.json",
                 DialogMotion::slide(), {.needsMask = false}) {}

void LotterySpinDialog::bind() {
    // Kept for the dialog's lifetime, so the prize panel and the toast compare goods with the same
    // chip.
    chipGoods_ = chipGoods();
    title_ = require<GeneralTitleBar>();
    title_->setText(tr("lottery_txt_title"));
    title_->setPosition({0, kTitleY});
    addChild(title_, 1);
    title_->getButtonBack()->setTapListener([this] { hideDialog(); });
    back_ = child("pnl_back");
    prize_ = child(kPrize);
    prizeIcon_ = child<ImageView>(kPrizeIcon);
    prizeCount_ = child<LabelBMFont>(std::string(kPrizeIcon) + "/font_count");
    prizeCount_->setVisible(false);
    child(kPrizeName);
    child(kChips);
    child(kCost);
    try_ = child<Button>("btn_try");
    if (auto* sounding = dynamic_cast<UISoundButton*>(try_)) sounding->setClickSound("music/click_spin.ogg");
    // This sweep over the button advertises a free spin: takeTable starts it when the play count
    // is 0, and the tap stops it.
    sweep_.emplace(*child<ImageView>("btn_try/pnl_button_light/img_light"), *try_, kSweepAt);
    // lock enables this panel for the length of a spin and touchTrue disables it again.
    back_->setEnabled(false);
    prize_->setEnabled(false);
    initPossibleRewardSlots();
    flash_ = addSkeleton(*child(kBorder), kCasino, kFlashZ, kFlashAt);
    onTap("btn_try", [this] {
        // A play count of 0 stands for the free spin, so the sweep is running and has to stop.
        if (playCount_ == 0) endAction();
        try_->setBright(false);
        // The button goes off before the request leaves, so a second tap can't start another spin.
        // setToSetup turns it on again.
        try_->setTouchEnabled(false);
        startLotterySpin();
    });
    chipBack_ = child("img_chip_back");
    chipAdd_ = child("img_chip_back/btn_chip_add");
    onTap("img_chip_back/btn_chip_add", [this] { buyChips(); });
    listen<LogicTriggerEvent::GoodsBoughtAndUsed>([this](int spinCount) {
        // The value replaces the count and is not added to it.
        chips_ = spinCount;
        showChips(chips_);
    });
    blinkInterval_ = kBlinkSeconds;
    // The timer runs at the blink interval, 0.4 seconds at first, and updatePerSecond reschedules
    // it under the same name when the interval changes.
    schedule("blink", blinkInterval_, [this] { updatePerSecond(); });
}

void LotterySpinDialog::initPossibleRewardSlots() {
    for (int number = 1; number <= lottery::kSlots; ++number) {
        auto* slot = require<LotterySpinPossibleRewardItem>();
        const lottery::SlotPlace place = lottery::slotPlace(number);
        slot->prepareShow(place.direction, number);
        slot->setPosition(place.position);
        addChild(slot, place.z);
        // Slots are stored in number order, so slot n is at index n - 1. The odd and even groups
        // hold the same pointers for the alternating blink; as 16 is even, slots 16 and 1 also
        // alternate.
        slots_.push_back(slot);
        (number % 2 == 1 ? odd_ : even_).push_back(slot);
    }
}

void LotterySpinDialog::prepareShow() {
    // Success and failure both end in setToSetup, so the controls come back either way.
    request(Event::GetTurnTableRequest{}, [this](const Event::GetTurnTableResponse& reply) { takeTable(reply); },
            {.onFailure = [this] { setToSetup(); }});
    request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = {lottery::kChipPack}},
            [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& reply) {
                // The pack is kept only if the reply leads with the goods that were asked for;
                // buyChips hands it to the purchase dialog.
                if (!reply.goodsList.empty() && reply.goodsList.front().gid == lottery::kChipPack)
                    chipPack_ = reply.goodsList.front();
            });
}

void LotterySpinDialog::fill(const std::vector<MemGood>& goods) {
    // A ring holds sixteen; what the server sends beyond them has no slot, and slots beyond a short list stay empty.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        LotterySpinPossibleRewardItem& slot = *slots_[i];
        // Clears the border that the last spin left on its final slot.
        slot.unfocus();
        if (i < goods.size())
            slot.loadGood(goods[i]);
        else
            slot.clearGood();
    }
    // The first slot is only remembered here; setToSetup puts the border on it. Without goods
    // there is no slot to focus.
    focused_ = goods.empty() ? nullptr : slots_.front();
}

void LotterySpinDialog::takeTable(const Event::GetTurnTableResponse& reply) {
    fill(reply.goodsList);
    playCost_ = reply.playCost;
    chips_ = reply.mySpinCount;
    playCount_ = reply.playCount;
    // A count of 0 makes the next spin free: the label says so in place of the cost and the
    // button's sweep starts.
    if (playCount_ != 0) {
        setText(kCost, StringUtil::formatIntWithComma(playCost_));
    } else {
        setText(kCost, tr("main_txt_free"));
        startAction();
    }
    showChips(chips_);
    setToSetup();
}

void LotterySpinDialog::showChips(int chips) {
    setText(kChips, StringUtil::formatIntWithComma(chips));
}

// Brings the wheel back to rest after loading, after a failed or overdue play and after the prize
// has been shown.
void LotterySpinDialog::setToSetup() {
    if (focused_) focused_->focus();
    try_->setTouchEnabled(true);
    try_->setBright(true);
    prize_->setEnabled(false);
    touchTrue();
}

void LotterySpinDialog::touchTrue() {
    backable_ = true;
    back_->setEnabled(false);
    title_->getButtonBack()->setTouchEnabled(true);
    // Replaces the interim count shown during the spin with the balance the server sent.
    showChips(chips_);
}

// Keeps the dialog from being left while the pointer runs; touchTrue is the counterpart.
void LotterySpinDialog::lock() {
    backable_ = false;
    title_->getButtonBack()->setTouchEnabled(false);
    back_->setEnabled(true);
}

void LotterySpinDialog::startAction() {
    sweep_->start();
}

void LotterySpinDialog::endAction() {
    sweep_->stop();
}

void LotterySpinDialog::startLotterySpin() {
    // With enough chips, or on the free spin, the wheel locks and dims at once. Otherwise it goes
    // on blinking while the request is out, and takePlay locks it when a reply comes.
    if (chips_ >= playCost_ || playCount_ == 0) {
        ++playCount_;
        lock();
        mode_ = Mode::Spinning;
        for (auto* slot : slots_) slot->setLight(kDim);
    }
    // The spin shows no busy overlay, so a reply that never comes must give the controls back by itself.
    playing_ = true;
    // Shared by the timeout and the failure callback. Whichever comes first clears playing_, and
    // the other then finds nothing to do.
    const auto release = [this] {
        if (!playing_) return;
        playing_ = false;
        unschedule("play_wait");
        mode_ = Mode::Idle;
        setToSetup();
    };
    scheduleOnce("play_wait", kPlayWaitSeconds, release);
    request(Event::PlayTurnTableRequest{}, [this](const Event::PlayTurnTableResponse& reply) { takePlay(reply); },
            {.busy = false, .onFailure = release});
}

void LotterySpinDialog::takePlay(const Event::PlayTurnTableResponse& reply) {
    // After the 20-second wait has released the controls, a late reply is dropped here, so it
    // can't start the pointer on an idle wheel.
    if (!playing_) return;
    playing_ = false;
    unschedule("play_wait");
    // Needed again for a spin that began without locking.
    lock();
    // The next ring waits until mStop, because the pointer must run over the goods that are on
    // screen now.
    nextGoods_ = reply.goodsList;
    // Uses the old balance and cost, so it must come before the lines below overwrite them. With
    // 10 chips and a cost of 3 it shows 7, and a win of 50 isn't given away until touchTrue shows
    // 57. startLotterySpin has already raised the play count, so a free spin begun at 0 arrives
    // here as 1.
    showChips(lottery::chipsDuringSpin(chips_, playCost_, playCount_ == 1));
    playCost_ = reply.playCost;
    chips_ = reply.mySpinCount;
    playCount_ = reply.playCount;
    setText(kCost, StringUtil::formatIntWithComma(playCost_));
    std::vector<MemGood> ring;
    // The winner is looked up among the goods on screen, not in the new list that came with the
    // same reply.
    for (auto* slot : slots_) ring.push_back(slot->getGood());
    const int won = lottery::wonSlot(ring, reply.winGoodsId);
    // A prize in no slot still runs the full rounds, to the last slot, but toasts nothing.
    wonGoods_.reset();
    if (won > 0) wonGoods_ = slots_[static_cast<std::size_t>(won - 1)]->getGood();
    stepsToRun_ = lottery::stepsToRun(won > 0 ? won : lottery::kSlots);
    roundToWinGood();
    CountlyPlatform::sendEventPlayCasino();
}

void LotterySpinDialog::roundToWinGood() {
    mode_ = Mode::Spinning;
    // Each run begins at slot 1, the point from which lottery::stepsToRun counts.
    pointer_ = 0;
    stepsDone_ = 0;
    scheduleOnce("step", 0, [this] { goodToGood(); });
}

void LotterySpinDialog::goodToGood() {
    const auto at = [this](int index) {
        // Adding the ring's size first keeps the index from going negative: from pointer 0, the
        // slot behind is (-1 + 16) % 16 = 15.
        return slots_[static_cast<std::size_t>((index + lottery::kSlots) % lottery::kSlots)];
    };
    LotterySpinPossibleRewardItem& current = *at(pointer_);
    LotterySpinPossibleRewardItem& next = *at(pointer_ + 1);
    // The bright light trails the border by one slot: the slot behind goes dim, the current one
    // lights up and the next one gets the border.
    at(pointer_ - 1)->setLight(kDim);
    current.unfocus();
    next.focus();
    focused_ = &next;
    playEffect("music/spin_item.ogg");
    // No star on the first step, since the pointer has not yet moved onto slot 1 but merely starts
    // there.
    if (stepsDone_ > 0) current.itemLight();
    showPrize(next.getGood());
    current.setLight(kLit);
    pointer_ = (pointer_ + 1) % lottery::kSlots;
    ++stepsDone_;
    // On the last step the border is already on the final slot and the light on the one before it,
    // which endSpin gets to dim. For slot 3 and 66 steps, the last call starts at index 65 % 16 =
    // 1 and moves the border to index 2, which is slot 3.
    if (stepsDone_ >= stepsToRun_) return endSpin(current);
    // Each step sets the pause to the next one, which is how the run speeds up and brakes.
    scheduleOnce("step", lottery::stepDelay(stepsDone_, stepsToRun_), [this] { goodToGood(); });
}

void LotterySpinDialog::showPrize(const MemGood& good) {
    const bool chip = good.gid == chipGoods_;
    if (chip) {
        GoodsUtil::loadLuckySpinIcon(prizeIcon_);
        prizeCount_->setText(StringUtil::formatIntWithComma(good.count));
    } else {
        GoodsUtil::loadGoodsIcon(prizeIcon_, good.gid, true);
    }
    // The count label belongs to chips; for other goods it is hidden so that an earlier chip count
    // doesn't linger.
    prizeCount_->setVisible(chip);
    if (!prize_->isEnabled()) prize_->setEnabled(true);
    setText(kPrizeName, good.name);
}

void LotterySpinDialog::endSpin(LotterySpinPossibleRewardItem& last) {
    if (wonGoods_) {
        GoodsUtil::Goods toasted{*wonGoods_};
        // Goods other than chips are announced as one piece, whatever count the slot holds. The
        // change is made on a copy, so wonGoods_ keeps its count.
        if (toasted.front().gid != chipGoods_) toasted.front().count = 1;
        GoodsUtil::toastGoods(toasted);
    }
    // Frees the back button and shows the final balance, but leaves the spin button off: the next
    // ring isn't loaded until mStop.
    touchTrue();
    last.setLight(kDim);
    playOnce(flash_);
    prizeIcon_->runAction(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1)));
    // From its next tick the blink timer runs at the faster prize interval.
    mode_ = Mode::Prize;
    scheduleOnce("stop", kPrizeSeconds, [this] { mStop(); });
}

void LotterySpinDialog::mStop() {
    mode_ = Mode::Idle;
    // Filling comes before setToSetup because it clears the winner's border and picks the first
    // slot, which setToSetup then focuses.
    fill(nextGoods_);
    setToSetup();
}

void LotterySpinDialog::updatePerSecond() {
    ++blinkCounter_;
    // While the pointer runs, goodToGood owns the lights, and a blink would overwrite its trail.
    // The counter still moves on.
    if (mode_ == Mode::Spinning) return;
    const float interval = mode_ == Mode::Prize ? kPrizeBlinkSeconds : kBlinkSeconds;
    // Rescheduled only on a change of mode, at the tick that notices it, so the first fast blink
    // can come up to 0.4 seconds after the prize.
    if (interval != blinkInterval_) {
        blinkInterval_ = interval;
        schedule("blink", blinkInterval_, [this] { updatePerSecond(); });
    }
    originalState(blinkCounter_);
}

void LotterySpinDialog::originalState(int counter) {
    // An odd counter lights the odd slots and dims the even ones; the next tick swaps them.
    const bool oddLit = counter % 2 == 1;
    for (auto* slot : odd_) slot->setLight(oddLit ? kLit : kDim);
    for (auto* slot : even_) slot->setLight(oddLit ? kDim : kLit);
}

void LotterySpinDialog::buyChips() {
    auto* dialog = prepareDialog<BuySpinDialog>(chipPack_, 1);
    if (!dialog) return;
    // The add button's position is relative to the chip panel, so the panel converts it to world
    // space for the dialog to grow from.
    dialog->setEnterAnimateOriginPosition(chipBack_->convertToWorldSpace(chipAdd_->position()));
    ViewController::getInstance().showDialog(dialog);
}
