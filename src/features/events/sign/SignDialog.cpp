/*
 * Shows the daily sign-in: a calendar of signed days, a scrolling row of stage boxes and the
 * reward cells of the selected stage. Server replies set signCount_, signedToday_, collected_ and
 * rewards_, and refreshDays brings the boxes, the selection, the cells and the bar in line with
 * them. Signing and collecting change that state when their replies come and then call refreshDays
 * again. Selecting a box goes through onClickDay to refreshReward, which sets the collect button
 * and its light. bind must run first, because it finds the widgets that the rest uses.
 */
#include "features/events/sign/SignDialog.h"

#include <algorithm>

#include "app/events/Events.h"
#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "routes/Goods.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Events.h"
#include "ui/layout/UISoundButton.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Event = VTProtocol::Event;

namespace {

constexpr const char* kCircle = "KarthaneUI/sign_ui/sign_ui_sign_greencicle.png";
constexpr Size kCircleSize{53, 51};
constexpr int kCircleZ = 10;
constexpr float kTitleGap = 12;
constexpr float kCellStep = 125;
constexpr float kCellsLeft = 30;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBoxMiddle = 56;
constexpr float kFlashBelow = 72;
constexpr float kArrowLeftmost = 69;
constexpr float kArrowRightmost = 613;
constexpr float kArrowFollow = 2.0f / 3;
constexpr float kBarSteps = 5;
constexpr int kPulseAction = 2;
constexpr Vec2 kSweepAt{145, 30};
constexpr const char* kFlashSpine = "Animation/casino";
constexpr const char* kClip = "animation";

// Loads a skeleton from a .json and an .atlas of the same name. It stays hidden until playOnce
// shows it, so nothing is seen before the first flash.
SkeletonNode* spine(const char* name) {
    auto* node = GameWidget::require<SkeletonNode>(std::string(name) + ".json", std::string(name) + ".atlas");
    node->setBlendFunc(kAdditiveBlend);
    node->setVisible(false);
    return node;
}

void playOnce(SkeletonNode& node) {
    node.setVisible(true);
    node.setAnimation(0, kClip, false);
}

/// The centre of a widget, in its own space, where the calendar's cells are counted from.
Vec2 middleOf(const Widget& widget) {
    return {widget.size().width / 2, widget.size().height / 2};
}

/// A brightness that swells and fades for ever: 1 to 1.8 and back, a second each way.
Action* pulse(Node& node) {
    constexpr float kLow = 1.0f;
    constexpr float kHigh = 1.8f;
    // Runs in a straight line between the two values: halfway up, t is 0.5 and the brightness 1.4.
    // The node is captured by reference, so the action must not outlive it; setSignable runs it on
    // that same node.
    const auto between = [&node](float from, float to) {
        return tween(1.0f, [&node, from, to](float t) { node.setBrightness(from + (to - from) * t); });
    };
    return repeatForever(sequence(between(kLow, kHigh), between(kHigh, kLow)));
}

}  // namespace

// ---- A stage box

void SignDayItem::bind() {
    setShown("img_light", false);
    setShown("img_days_back", false);
    setTouchEnabled(true);
}

// The day is kept as well as shown, since boxOf finds a box by it and a tap reads it to select the
// stage.
void SignDayItem::prepareShow(int day) {
    day_ = day;
    setText("lbl_day", tr("sign_txt_stage_day", day));
}

// Changes the label alone; day_ keeps its value, so the box is still found under its former day.
void SignDayItem::prepareShow(const std::string& text) {
    setText("lbl_day", text);
}

void SignDayItem::setState(SignDayItemState state) {
    // The state starts as None, so the first real one gets past this test and loads its picture.
    // Later refreshes with the same state skip the texture load.
    if (state == state_) return;
    state_ = state;
    const auto picture = [](SignDayItemState shown) -> const char* {
        switch (shown) {
            case SignDayItemState::NotReached: return "KarthaneUI/sign_ui/sign_ui_stage_box_un.png";
            case SignDayItemState::Collectable: return "KarthaneUI/sign_ui/sign_ui_detail_gift_box_reward.png";
            case SignDayItemState::Collected: return "KarthaneUI/sign_ui/sign_ui_stage_box_already.png";
            default: return nullptr;
        }
    };
    if (const char* shown = picture(state)) {
        if (auto* button = find<Button>("btn_stage")) button->loadTextureNormal(shown);
    }
}

void SignDayItem::setSelect(bool selected) {
    // The light depends on state_, so setState has to come before setSelect. A state changed
    // afterwards leaves the light as it was until the next selection.
    setShown("img_light", selected && state_ == SignDayItemState::Collectable);
    setShown("img_days_back", selected);
}

// ---- A reward cell

void RewardItem::bind() {
    child<ImageView>("img_outline/img_inicon");
    child<Label>("lbl_count");
}

void RewardItem::prepareShow(int gid, int count) {
    gid_ = gid;
    GoodsUtil::loadGoodsIcon(find<ImageView>("img_outline/img_inicon"), gid, true);
    showCount(count);
}

// Leaves gid_ untouched. A cell filled only from a picture keeps -1, which the tap listener in
// refreshReward does not accept.
void RewardItem::prepareShow(const std::string& picture, int count) {
    setImage("img_outline/img_inicon", picture);
    showCount(count);
}

void RewardItem::showCount(int count) {
    setText("lbl_count", "x" + StringUtil::intToFormatString(count, 1));
}

// ---- The dialog

SignDialog::SignDialog()
    : BaseDialog(DialogType::SignDialog, "KarthaneUI/game_main_ui_sign_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void SignDialog::bind() {
    closeOn("img_back/btn_close");
    signButton_ = child<Button>("img_back/img_bottom/btn_sign");
    getButton_ = child<Button>("img_back/img_bottom/img_signgift_list/btn_get");
    sweep_.emplace(*child<ImageView>("img_back/img_bottom/img_signgift_list/btn_get/pnl_button_light/img_light"),
                   *getButton_, kSweepAt);
    cellPanel_ = child("img_back/img_bottom/img_signgift_list/pnl_item");
    calendar_ = child("img_back/img_black_brown_back");
    today_ = child("img_back/img_black_brown_back/img_today");
    total_ = child<Label>("img_back/img_bottom/img_total_sign_back/lbl_total_sign");
    days_ = child<ScrollView>("scr_day");
    bar_ = child("scr_day/img_bar");
    arrow_ = child("img_arrow");
    // Only a button of this type takes a click sound of its own; another type is left as it was
    // found.
    if (auto* sound = dynamic_cast<UISoundButton*>(signButton_)) sound->setClickSound("music/sign_success.ogg");
    signButton_->setShaderByName("ShaderPositionTextureColorBrightnessChange");
    today_->setVisible(false);

    flash_ = spine(kFlashSpine);
    flash_->setScale(0.7f);
    addChild(flash_, 9);

    onTap("img_back/img_bottom/btn_sign",
          [this] { request(Event::SignTodayRequest{.diff = 0}, [this] { takeSigned(); }); });
    onTap("img_back/img_bottom/img_signgift_list/btn_get", [this] {
        sweep_->stop();
        // Asks for the stage selected at the moment of the tap. The reply names its own stage, and
        // takeReward goes by that, because the selection may have moved in the meantime.
        request(Event::GetSignCountRewardRequest{.signCount = selected_},
                [this](const Event::GetSignCountRewardResponse& reply) { takeReward(reply); });
    });
    // Signing stays off until takeInfo knows whether today is already signed.
    setSignable(false);
    schedule("follow", 0, [this](float) { updateShow(); });
}

void SignDialog::prepareShow() {
    auto* first = find<Label>("img_back/img_bottom/lbl_sign_title_1");
    auto* back = find<Widget>("img_back/img_bottom/img_total_sign_back");
    auto* second = find<Label>("img_back/img_bottom/lbl_sign_title_2");
    if (first && back && second) {
        // Each piece is placed from the one before it, so the row adapts to the width of the title
        // text: a title at 20 that is 100 wide puts the total at 132.
        back->setPositionX(first->position().x + first->textSize().width + kTitleGap);
        second->setPositionX(back->position().x + back->size().width + kTitleGap);
    }
    request(Event::GetSignInfoRequest{}, [this](const Event::GetSignInfoResponse& reply) { takeInfo(reply); });
}

int SignDialog::circles() const {
    int count = 0;
    for (int day = 1; day <= sign::kCycleDays; ++day) {
        // The day number is the circle's child tag. Hidden circles do not count, so the result
        // falls to 0 as soon as takeReward hides them at the end of a cycle.
        if (const Node* circle = calendar_->childByTag(day); circle && circle->isVisible()) ++count;
    }
    return count;
}

void SignDialog::takeInfo(const Event::GetSignInfoResponse& reply) {
    // A new cycle replaces what the dialog held of the last one.
    clearCycle();
    // The clamp keeps the loops and calendar cells below within days 1 to 25, whatever count
    // arrives.
    signCount_ = std::clamp(reply.userSignInfo.signCount, 0, sign::kCycleDays);
    signedToday_ = reply.userSignInfo.todayIsSign;
    for (int day = 1; day <= signCount_; ++day) circleDate(day);
    // With 7 days signed, the marker goes on day 7 if today is one of them and on day 8 if it is
    // not. A full cycle has no next day, so the marker is not moved.
    if (signCount_ < sign::kCycleDays) setToday(signedToday_ ? signCount_ : signCount_ + 1);
    setSignable(!signedToday_ && signCount_ < sign::kCycleDays);
    total_->setText(std::to_string(signCount_));
    for (const MemUserSignReward& reward : reply.userRewardList) collected_.insert(reward.days);
    // Goods with the same count gather under one stage, in the order they arrive.
    for (const MemSignGood& good : reply.countRewardList) rewards_[good.signCount].push_back(good);
    refreshDays();
}

void SignDialog::clearCycle() {
    collected_.clear();
    rewards_.clear();
    // Removed, not just hidden: circleDate skips a day whose tag is still present, so a leftover
    // hidden circle would keep the new cycle's from being drawn.
    for (int day = 1; day <= sign::kCycleDays; ++day) calendar_->removeChildByTag(day);
}

void SignDialog::setSignable(bool signable) {
    signButton_->setTouchEnabled(signable);
    signButton_->setBright(signable);
    // Stopping first keeps a second pulse from running beside the first. The brightness is then
    // reset because the pulse may have been cut off anywhere between 1 and 1.8.
    signButton_->stopActionByTag(kPulseAction);
    signButton_->setBrightness(1);
    if (signable) signButton_->runAction(pulse(*signButton_), kPulseAction);
}

void SignDialog::circleDate(int day) {
    if (calendar_->childByTag(day)) return;
    auto* circle = create<ImageView>(kCircle);
    if (!circle) return;
    circle->setSize(kCircleSize);
    circle->setPosition(sign::calendarCell(day));
    calendar_->addChild(circle, kCircleZ, day);
}

void SignDialog::setToday(int day) {
    // Day 0 comes from a reply that says today is signed while the count is 0. The calendar has no
    // such cell, so the marker keeps its place and visibility.
    if (day < 1) return;
    today_->setPosition(sign::calendarCell(day));
    today_->setVisible(true);
}

std::vector<int> SignDialog::stages() const {
    std::vector<int> keys;
    // The map is ordered by its keys, so the stages come out ascending, as firstSelection
    // requires.
    for (const auto& [stage, goods] : rewards_) keys.push_back(stage);
    return keys;
}

SignDayItem* SignDialog::boxOf(int stage) const {
    // A stage without a box gives null, for example 0 when there are no stages, so callers must
    // test the result.
    const auto found = std::ranges::find(boxes_, stage, &SignDayItem::getDay);
    return found == boxes_.end() ? nullptr : *found;
}

// Matches boxes_ to the stages by index: existing boxes are reused, missing ones added and surplus
// ones removed. The selection then goes to the first stage not collected, so it moves on by itself
// after a reward is taken.
void SignDialog::refreshDays() {
    const std::vector<int> keys = stages();
    const int selection = sign::firstSelection(keys, collected_);
    Widget* inner = days_->innerContainer();
    float boxWidth = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i == boxes_.size()) {
            auto* box = create<SignDayItem>();
            // The row then ends early, and the width below is worked out from the boxes that
            // exist.
            if (!box) break;
            inner->addChild(box);
            box->setTapListener([this, box] { onClickDay(box); });
            boxes_.push_back(box);
        }
        SignDayItem* box = boxes_[i];
        boxWidth = box->size().width;
        box->setState(sign::stageState(keys[i], signCount_, collected_));
        box->setPosition({static_cast<float>(i) * boxWidth, 0});
        box->prepareShow(keys[i]);
    }
    while (boxes_.size() > keys.size()) {
        boxes_.back()->removeFromParent();
        boxes_.pop_back();
    }
    days_->setInnerSize({boxWidth * static_cast<float>(boxes_.size()), days_->size().height});
    if (!keys.empty()) refreshReward(keys.front());
    days_->jumpToLeft();
    selected_ = selection;
    if (SignDayItem* box = boxOf(selected_)) {
        const float viewWidth = days_->size().width;
        const float right = inner->position().x + box->position().x + box->size().width;
        if (right > viewWidth) {
            // With a view of 500, an inner width of 1000 and a right edge at 600, the shift is 100
            // + 56 + 250 = 406. The other limit, inner width less view width and here 500, keeps
            // the row from being pulled past its end.
            const float x =
                -std::min(right - viewWidth + kBoxMiddle + viewWidth * 0.5f, inner->size().width - viewWidth);
            inner->setPositionX(x);
        }
        // Selected only after the scroll, because lightStage places the flash by the row's current
        // position.
        onClickDay(box);
    }
    fullStage(signCount_);
}

void SignDialog::onClickDay(SignDayItem* box) {
    for (SignDayItem* other : boxes_) other->setSelect(other == box);
    selected_ = box->getDay();
    refreshReward(selected_);
}

// Reads the stage's state afresh, so it must run after collected_ or signCount_ changes. A stage
// with no entry in rewards_ counts as having no goods, and its panel is emptied.
void SignDialog::refreshReward(int stage) {
    const SignDayItemState state = sign::stageState(stage, signCount_, collected_);
    const bool collectable = state == SignDayItemState::Collectable;
    getButton_->setTouchEnabled(collectable);
    getButton_->setBright(collectable);
    getButton_->setTitleText(tr(state == SignDayItemState::Collected ? "sign_btn_already" : "sign_btn_getgift"));
    if (collectable) {
        lightStage(stage);
    } else {
        sweep_->stop();
    }
    const auto found = rewards_.find(stage);
    const std::size_t count = found == rewards_.end() ? 0 : found->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i == cells_.size()) {
            auto* cell = create<RewardItem>();
            if (!cell) break;
            cellPanel_->addChild(cell);
            cell->setTouchEnabled(true);
            // The gid is read at the tap and not captured, since the same cell is later refilled
            // with other goods. Without a positive gid nothing opens.
            cell->setTapListener([cell] {
                if (cell->getGid() > 0)
                    routes::showGoodsIntroductionOf(cell->getGid(), cell->convertToWorldSpace(middleOf(*cell)));
            });
            cells_.push_back(cell);
        }
        const MemSignGood& good = found->second[i];
        RewardItem* cell = cells_[i];
        cell->prepareShow(good.gid, good.count);
        cell->setPosition({kCellsLeft + static_cast<float>(i) * kCellStep, 0});
        // Reused cells are already opaque, so they are cleared first and fade in like new ones.
        cell->setOpacity(0);
        cell->runAction(fadeIn(kFadeSeconds));
    }
    while (cells_.size() > count) {
        cells_.back()->removeFromParent();
        cells_.pop_back();
    }
}

void SignDialog::lightStage(int stage) {
    sweep_->start();
    if (SignDayItem* box = boxOf(stage)) {
        const Vec2 inner = days_->innerContainer()->position();
        // The flash is a child of the dialog, not of the row, so the positions of the view, its
        // inner container and the box are added up. It does not follow a later scroll.
        flash_->setPosition({days_->position().x + inner.x + box->position().x + kBoxMiddle,
                             days_->position().y + inner.y + box->position().y - kFlashBelow});
        playOnce(*flash_);
    }
}

void SignDialog::fullStage(int signCount) {
    // Without stages the bar stays empty.
    const std::vector<int> keys = stages();
    const sign::StageBar stage = keys.empty() ? sign::StageBar{} : sign::stageBar(keys, signCount);
    const SignDayItem* lower = boxOf(stage.lower);
    const float centre = lower ? lower->position().x + lower->size().width * 0.5f : 0;
    // The bar runs to the middle of the last reached box, plus a share of one fifth of the view.
    // With boxes 100 wide, the second one reached, a view of 500 and a fraction of 0.5, that is
    // 150 + 50 = 200. Before the first stage only the share counts.
    const float width = centre + days_->size().width / kBarSteps * stage.fraction;
    // A sliced picture has a least width of its own, so a bar of none is hidden.
    bar_->setVisible(width >= 1);
    bar_->setSize({std::max(width, 0.0f), bar_->size().height});
}

void SignDialog::takeSigned() {
    setSignable(false);
    // The count is raised locally, up to the cycle's 25 days, without asking for the info again.
    // The marker needs no move, as takeInfo had already put it on the next day to sign.
    if (signCount_ < sign::kCycleDays) ++signCount_;
    circleDate(signCount_);
    signedToday_ = true;
    total_->setText(std::to_string(signCount_));
    total_->setScale(0);
    total_->runAction(sequence(scaleTo(0.3f, 1.4f), scaleTo(0.3f, 1.0f)));
    trigger<LogicTriggerEvent::SignedIn>();
    refreshDays();
}

void SignDialog::showGift(int stage) {
    const auto found = rewards_.find(stage);
    if (found == rewards_.end()) return;
    showToast(ToastType::Treasure, sign::rewardToast(tr("toast_message_sign_reward_success"), found->second));
}

void SignDialog::takeReward(const Event::GetSignCountRewardResponse& reply) {
    const int stage = reply.userReward.days;
    // The toast takes its goods from rewards_, so it comes before the request whose reply clears
    // that map.
    showGift(stage);
    collected_.insert(stage);
    if (signCount_ == sign::kCycleDays && stage == sign::kCycleDays) {
        // The cycle is complete: the calendar empties and the server says how the next one begins.
        if (signedToday_) {
            today_->setVisible(false);
            setSignable(false);
        } else {
            setSignable(true);
            setToday(1);
        }
        for (int day = 1; day <= sign::kCycleDays; ++day) {
            // Hiding empties the calendar at once; the tagged nodes themselves go when the reply
            // reaches clearCycle.
            if (Node* circle = calendar_->childByTag(day)) circle->setVisible(false);
        }
        request(Event::GetSignInfoRequest{}, [this](const Event::GetSignInfoResponse& info) { takeInfo(info); });
    }
    refreshDays();
}

void SignDialog::updateShow() {
    const float innerX = days_->innerContainer()->position().x;
    const float viewWidth = days_->size().width;
    for (SignDayItem* box : boxes_) {
        const float x = innerX + box->position().x;
        // A box partly in view still counts as visible: with a width of 100 and a view of 500, x
        // may run from -100 to 500.
        box->setVisible(x >= -box->size().width && x <= viewWidth);
    }
    if (SignDayItem* box = boxOf(selected_)) {
        // The clamp holds the arrow between 69 and 613 even when the selected box is scrolled out
        // of view.
        const float target =
            std::clamp(days_->position().x + innerX + box->position().x + kBoxMiddle, kArrowLeftmost, kArrowRightmost);
        const float x = arrow_->position().x;
        // Each call closes two thirds of the gap, so a distance of 90 becomes 30 and then 10, and
        // the arrow slows as it arrives.
        arrow_->setPositionX(x + (target - x) * kArrowFollow);
    }
}
