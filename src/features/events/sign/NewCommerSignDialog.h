#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Sign.h"
#include "engine/base/Geometry.h"
#include "protocol/Sign.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class EventComoinentGiftRewardItemBig;
class SpineButton;

namespace engine {
class Button;
}  // namespace engine

/// What the newcomer's sign-in decides from plain values.
namespace newcomer {

inline constexpr int kDays = 7;
/// Days 1 to 6 are cards; the seventh is the large panel.
inline constexpr int kCards = 6;

/// Where card `index` (from 0) stands: days 1 to 3 in the upper row, 4 to 6 in the lower.
engine::Vec2 cardPosition(int index);
/// Where the frame of the day to collect goes for a sign count, or nothing when the count names no day.
std::optional<engine::Rect> frameFor(int signCount);
/// Whether a day's reward comes in two: two goods, two materials or two armour pieces.
bool comesInTwo(const MemSignCountReward& reward);
/// The success text, then each reward's name (with "x" and its count for goods and materials), with commas between.
std::string rewardToast(const std::string& success, const MemSignCountReward& reward);

}  // namespace newcomer

/// One day of the newcomer's sign-in: its number, its reward, and whether it is collected.
class NewCommerSignItem : public GameWidget {
public:
    NewCommerSignItem() : GameWidget("KarthaneUI/game_main_ui_newcommer_sign_item.json") {}

    void setDay(int day);
    void prepareShow(const MemSignCountReward* reward);
    void setCollected(bool collected);
    bool isCollected() const { return collected_; }
    const MemSignCountReward* reward() const { return reward_; }

protected:
    void bind() override;

private:
    const MemSignCountReward* reward_ = nullptr;
    EventComoinentGiftRewardItemBig* icon_ = nullptr;
    engine::Widget* badge_ = nullptr;
    bool collected_ = false;
};

/// The newcomer's seven days: six cards, the seventh day's hero, and the button to collect today's reward.
class NewCommerSignDialog : public BaseDialog {
public:
    NewCommerSignDialog();

    void prepareShow();

    const std::vector<NewCommerSignItem*>& items() const { return items_; }
    const MemOneYearHero& hero() const { return hero_; }
    bool collectable() const;
    bool frameShown() const;
    engine::Vec2 framePosition() const;

protected:
    void bind() override;

private:
    void initItems();
    void takeInfo(const VTProtocol::Sign::GetSignInfoResponse& reply);
    void takeSigned(int day);
    void refreshItems();
    void showGift(int day);
    void setCollectable(bool collectable);
    void openHero();

    int signCount_ = 0;
    bool signedToday_ = false;
    std::vector<MemSignCountReward> rewards_;
    MemOneYearHero hero_;
    std::vector<NewCommerSignItem*> items_;

    engine::Button* collect_ = nullptr;
    engine::Widget* cards_ = nullptr;
    engine::Widget* frame_ = nullptr;
    SpineButton* heroButton_ = nullptr;
};
