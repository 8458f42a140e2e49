/*
 * Declares the sign-in dialog and the two widgets it fills, the stage boxes and the goods cells.
 * The dialog holds the values from the server and derives what the widgets show from them, with
 * the decisions themselves taken by the functions of SignRules.h. RewardItem knows nothing of the
 * dialog and takes either a goods id or a picture, so OnlineRewardDialog fills its strip with it
 * too.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/records/Sign.h"
#include "features/events/components/LightSweep.h"
#include "features/events/sign/SignRules.h"
#include "protocol/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
class SkeletonNode;
}  // namespace engine

/// A stage of the sign-in's rewards: its box, the days it needs, and whether it is selected.
class SignDayItem : public GameWidget {
public:
    SignDayItem() : GameWidget("KarthaneUI/game_main_ui_sign_dialog_item.json") {}

    void prepareShow(int day);
    void prepareShow(const std::string& text);
    int getDay() const { return day_; }
    void setState(SignDayItemState state);
    SignDayItemState getState() const { return state_; }
    void setSelect(bool selected);

protected:
    void bind() override;

private:
    // Stays 0 until prepareShow is given a day.
    int day_ = 0;
    SignDayItemState state_ = SignDayItemState::None;
};

/// One rewarded goods: its icon and "x" with its count in short.
class RewardItem : public GameWidget {
public:
    RewardItem() : GameWidget("KarthaneUI/game_online_reward_item.json") {}

    void prepareShow(int gid, int count);
    void prepareShow(const std::string& picture, int count);
    int getGid() const { return gid_; }

protected:
    void bind() override;

private:
    void showCount(int count);

    int gid_ = -1;
};

/// The daily sign-in: a calendar of the cycle's 25 days, and the stage rewards due at counts of days signed.
class SignDialog : public BaseDialog {
public:
    SignDialog();

    void prepareShow();

    int signCount() const { return signCount_; }
    bool signedToday() const { return signedToday_; }
    int selectedStage() const { return selected_; }
    const std::vector<SignDayItem*>& boxes() const { return boxes_; }
    const std::vector<RewardItem*>& cells() const { return cells_; }
    /// The calendar's circles of days signed.
    int circles() const;

protected:
    void bind() override;

private:
    void takeInfo(const VTProtocol::Event::GetSignInfoResponse& reply);
    void takeSigned();
    void takeReward(const VTProtocol::Event::GetSignCountRewardResponse& reply);
    void clearCycle();

    void refreshDays();
    void refreshReward(int stage);
    void onClickDay(SignDayItem* box);
    void lightStage(int stage);
    void fullStage(int signCount);
    void circleDate(int day);
    void setToday(int day);
    void showGift(int stage);
    void setSignable(bool signable);
    void updateShow();
    SignDayItem* boxOf(int stage) const;
    std::vector<int> stages() const;

    int signCount_ = 0;
    bool signedToday_ = false;
    // Stages whose reward is taken, from the info reply and from the reward replies after it.
    std::set<int> collected_;
    // Goods by the number of signed days they need; the keys are the list of stages.
    std::map<int, std::vector<MemSignGood>> rewards_;
    // Plain pointers to children of the scroll view's inner container, in the order of the stages.
    // A box must leave its parent and this vector together, or a dangling pointer could remain.
    std::vector<SignDayItem*> boxes_;
    // Children of cellPanel_, reused from stage to stage: the cell at index i shows the goods at
    // index i of the stage on display.
    std::vector<RewardItem*> cells_;
    // The signed days the selected stage needs, not an index into boxes_; 0 when there are no
    // stages.
    int selected_ = 0;

    // This pointer and those below are null until bind sets them.
    engine::Button* signButton_ = nullptr;
    engine::Button* getButton_ = nullptr;
    engine::Widget* cellPanel_ = nullptr;
    engine::Widget* calendar_ = nullptr;
    engine::Widget* today_ = nullptr;
    engine::Label* total_ = nullptr;
    engine::ScrollView* days_ = nullptr;
    engine::Widget* bar_ = nullptr;
    engine::Widget* arrow_ = nullptr;
    engine::SkeletonNode* flash_ = nullptr;
    std::optional<LightSweep> sweep_;
};
