#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "features/events/components/LightSweep.h"
#include "features/events/lottery/LotteryRules.h"
#include "protocol/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Button;
class ImageView;
class LabelBMFont;
class SkeletonNode;
}  // namespace engine
class GeneralTitleBar;
class GoodsFace;

/// One of the sixteen prizes around the wheel: its goods, its number on the ring and the light of the way the pointer
/// passes it.
class LotterySpinPossibleRewardItem : public GameWidget {
public:
    LotterySpinPossibleRewardItem();

    void prepareShow(LotterySpinPossibleRewardItemDirection direction, int number);
    void loadGood(const MemGood& good);
    /// An empty slot, for a ring that the server filled with fewer than sixteen.
    void clearGood();
    const MemGood& getGood() const { return good_; }
    int number() const { return number_; }
    LotterySpinPossibleRewardItemDirection direction() const { return direction_; }

    void focus();
    void unfocus();
    /// Plays the star once, as the pointer leaves the slot.
    void itemLight();
    /// The opacity of the direction light.
    void setLight(int opacity);
    int light() const;

private:
    void bind() override;

    MemGood good_;
    int number_ = 0;
    LotterySpinPossibleRewardItemDirection direction_ = LotterySpinPossibleRewardItemDirection::Up;
    std::array<engine::ImageView*, 4> lights_{};
    engine::ImageView* bright_ = nullptr;
    engine::ImageView* border_ = nullptr;
    engine::Widget* content_ = nullptr;
    engine::LabelBMFont* count_ = nullptr;
    GoodsFace* face_ = nullptr;
    engine::SkeletonNode* star_ = nullptr;
};

/// The lottery wheel: a ring of sixteen prizes around the spin button. The first spin of a period is free, the others
/// cost chips. The server draws the prize; a light runs the ring, slows down and stops on it, and the ring is filled
/// again for the next spin.
class LotterySpinDialog : public BaseDialog {
public:
    enum class Mode { Idle = 0, Spinning = 1, Prize = 2 };

    LotterySpinDialog();

    void prepareShow();
    bool isBackable() const override { return backable_; }

    Mode mode() const { return mode_; }
    int chips() const { return chips_; }
    int playCost() const { return playCost_; }
    int playCount() const { return playCount_; }
    int stepsToRun() const { return stepsToRun_; }
    int pointer() const { return pointer_; }
    const std::vector<LotterySpinPossibleRewardItem*>& slots() const { return slots_; }

protected:
    void bind() override;

private:
    void initPossibleRewardSlots();
    void fill(const std::vector<MemGood>& goods);
    void takeTable(const VTProtocol::Event::GetTurnTableResponse& reply);
    void takePlay(const VTProtocol::Event::PlayTurnTableResponse& reply);
    void startLotterySpin();
    void roundToWinGood();
    void goodToGood();
    void endSpin(LotterySpinPossibleRewardItem& last);
    void mStop();
    void setToSetup();
    void touchTrue();
    void lock();
    void originalState(int counter);
    void updatePerSecond();
    void startAction();
    void endAction();
    void showPrize(const MemGood& good);
    void buyChips();
    void showChips(int chips);

    std::vector<LotterySpinPossibleRewardItem*> slots_;
    std::vector<LotterySpinPossibleRewardItem*> odd_;
    std::vector<LotterySpinPossibleRewardItem*> even_;
    int chips_ = 0;
    int playCost_ = 0;
    int playCount_ = 0;
    std::vector<MemGood> nextGoods_;
    std::optional<MemGood> wonGoods_;
    LotterySpinPossibleRewardItem* focused_ = nullptr;
    MemShopInfo chipPack_;
    Mode mode_ = Mode::Idle;
    int pointer_ = 0;
    int stepsDone_ = 0;
    int stepsToRun_ = 0;
    int blinkCounter_ = 0;
    float blinkInterval_ = 0;
    bool backable_ = true;
    /// A play request is out and its answer still counts.
    bool playing_ = false;
    int chipGoods_ = lottery::kOrdinaryChip;

    GeneralTitleBar* title_ = nullptr;
    engine::Button* try_ = nullptr;
    engine::Widget* back_ = nullptr;
    engine::Widget* prize_ = nullptr;
    engine::ImageView* prizeIcon_ = nullptr;
    engine::LabelBMFont* prizeCount_ = nullptr;
    engine::Widget* chipBack_ = nullptr;
    engine::Widget* chipAdd_ = nullptr;
    engine::SkeletonNode* flash_ = nullptr;
    std::optional<LightSweep> sweep_;
};
