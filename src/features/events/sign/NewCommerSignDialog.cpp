/*
 * Runs the newcomer's sign-in, from the server's count of collected days to the cards, the frame
 * and the collect button. Each time the dialog is prepared it asks for the sign-in info; the reply
 * fills the six cards and the seventh day's hero, then either frames the next day or, if today is
 * already signed, locks the button. A tap on the button sends the sign request, and its answer
 * shows the toast, greys the day's card and triggers an event for the rest of the game. The cards
 * only point into the dialog's reward list, so that list must outlive what they show.
 */
#include "features/events/sign/NewCommerSignDialog.h"

#include "app/events/Events.h"
#include "engine/widgets/Button.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/GraphicsUtil.h"
#include "ui/dialog/types/Events.h"
#include "ui/rewards/EventRewardCells.h"
#include "ui/widgets/SpineButton.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Sign = VTProtocol::Sign;

namespace {

constexpr Vec2 kFirstCard{5, 430};
// The step down is negative because y grows upwards.
constexpr Vec2 kCardStep{190, -210};
constexpr int kCardsInRow = 3;
constexpr Vec2 kFrameInCard{95, 100};
constexpr Size kCardFrame{190, 210};
constexpr Rect kSeventhFrame{290, 110, 578, 216};
constexpr int kIconSize = 120;
constexpr Vec2 kHeroButtonAt{280, 100};
/// Under the seventh day's words.
constexpr int kHeroButtonZ = -1;
constexpr int kInTwo = 2;
constexpr const char* kClip = "animation";
constexpr const char* kSeparator = ",  ";

}  // namespace

// ---- The rules

Vec2 newcomer::cardPosition(int index) {
    // The remainder picks the column and the quotient the row: index 4 is column 1 of row 1, so it
    // stands at 5 + 190 = 195 and 430 - 210 = 220.
    return {kFirstCard.x + static_cast<float>(index % kCardsInRow) * kCardStep.x,
            kFirstCard.y + static_cast<float>(index / kCardsInRow) * kCardStep.y};
}

std::optional<Rect> newcomer::frameFor(int signCount) {
    // The count of days already collected is also the index of the next card. A count of 0 frames
    // day 1 at (100, 530), a count of 6 the large panel, and a negative count or 7 and above gives
    // nothing.
    if (signCount >= 0 && signCount < kCards) {
        const Vec2 at = cardPosition(signCount) + kFrameInCard;
        return Rect{at.x, at.y, kCardFrame.width, kCardFrame.height};
    }
    if (signCount == kCards) return kSeventhFrame;
    return std::nullopt;
}

bool newcomer::comesInTwo(const MemSignCountReward& reward) {
    // The lists are tried in the same order as for the card's icon, so the badge speaks of the
    // reward that the icon shows. Goods and materials carry a count in their first entry, armour
    // is counted by its entries, and a reward of heroes alone is never a pair.
    if (!reward.goodsList.empty()) return reward.goodsList.front().count == kInTwo;
    if (!reward.armorStuffList.empty()) return reward.armorStuffList.front().count == kInTwo;
    return reward.armorList.size() == kInTwo;
}

std::string newcomer::rewardToast(const std::string& success, const MemSignCountReward& reward) {
    std::string text = success + " ";
    const auto counted = [&](const std::string& name, int count) {
        text += name + "x" + std::to_string(count) + kSeparator;
    };
    // Unlike the card, which shows one reward, the text goes through all four lists. Goods named
    // Gold with a count of 5 add "Goldx5".
    for (const MemGood& goods : reward.goodsList) counted(goods.name, goods.count);
    for (const MemStuff& stuff : reward.armorStuffList) counted(stuff.name, stuff.count);
    for (const MemUserArmorInfo& armour : reward.armorList) text += armour.name + kSeparator;
    for (const MemOneYearHero& hero : reward.heroList) text += hero.name + kSeparator;
    if (text.size() > 1) text.resize(text.size() - 2);
    return text;
}

// ---- A day's card

void NewCommerSignItem::bind() {
    auto* holder = child("item/pnl_item");
    badge_ = child("item/img_x2");
    child("item/lbl_day");
    setShown("item/pnl_collected", false);
    badge_->setEnabled(false);
    icon_ = require<EventComoinentGiftRewardItemBig>();
    // The size is set before the icon is centred, because the position is worked out from it.
    icon_->setSize(kIconSize);
    // The icon shows no number of its own; a pair is told by the badge.
    icon_->showCount = false;
    icon_->setPosition(
        {(holder->size().width - icon_->size().width) / 2, (holder->size().height - icon_->size().height) / 2});
    holder->addChild(icon_);
}

void NewCommerSignItem::setDay(int day) {
    // A fixed text, as the cards have always shown it.
    setText("item/lbl_day", "Day " + std::to_string(day));
}

void NewCommerSignItem::prepareShow(const MemSignCountReward* reward) {
    // The card does not own the reward. Null only drops the pointer: the icon and the badge stay
    // as they are until the next reward comes.
    reward_ = reward;
    if (!reward) return;
    // The first list with anything in it names the card's reward.
    if (!reward->goodsList.empty()) {
        icon_->prepareShow(reward->goodsList.front());
    } else if (!reward->armorStuffList.empty()) {
        icon_->prepareShow(reward->armorStuffList.front());
    } else if (!reward->armorList.empty()) {
        icon_->prepareShow(reward->armorList.front());
    } else if (!reward->heroList.empty()) {
        icon_->prepareShow(reward->heroList.front());
    }
    badge_->setEnabled(newcomer::comesInTwo(*reward));
}

// Works in both directions, so a card that was grey gets its colours back when a later reply says
// the day is not collected.
void NewCommerSignItem::setCollected(bool collected) {
    collected_ = collected;
    if (collected) {
        GraphicsUtil::grayScale(*badge_);
    } else {
        GraphicsUtil::setDefaultShader(*badge_);
    }
    icon_->setGray(collected);
    setShown("item/pnl_collected", collected);
}

// ---- The dialog

NewCommerSignDialog::NewCommerSignDialog()
    : BaseDialog(DialogType::NewCommerSignDialog, "KarthaneUI/game_main_ui_newcommer_sign_dialog.json",
                 DialogMotion::popUp()) {}

void NewCommerSignDialog::bind() {
    closeOn("img_back/btn_close");
    collect_ = child<Button>("img_back/btn_collect");
    cards_ = child("img_back/pnl_items");
    frame_ = child("img_back/pnl_items/m_imgCur");
    auto* seventh = child("img_back/pnl_items/pnl_day7");

    heroButton_ = require<SpineButton>("Animation/tiaomueff.json", "Animation/tiaomueff.atlas", 1.0f);
    heroButton_->setName("btn_hero");
    heroButton_->setPosition(kHeroButtonAt);
    // The button takes the size of the seventh day's panel.
    heroButton_->setWidgetsize(seventh->size());
    heroButton_->setTouchEnabled(true);
    // Nothing plays until the dialog is prepared, which starts the looping clip.
    heroButton_->skeleton()->clearTracks();
    heroButton_->setTapListener([this] { openHero(); });
    seventh->addChild(heroButton_, kHeroButtonZ);

    // The count in the answer is taken as the number of the day just collected.
    onTap("img_back/btn_collect", [this] {
        request(Sign::SignTodayRequest{},
                [this](const Sign::SignTodayResponse& reply) { takeSigned(reply.signCount); });
    });
    // After the tap is bound, which makes the button take touches: nothing is collected before the info comes.
    frame_->setEnabled(false);
    setCollectable(false);
    initItems();
}

void NewCommerSignDialog::initItems() {
    for (int i = 0; i < newcomer::kCards; ++i) {
        auto* item = require<NewCommerSignItem>();
        // The item at index i is day i + 1; the code below relies on this when it looks up a card
        // by day - 1.
        item->setDay(i + 1);
        item->setPosition(newcomer::cardPosition(i));
        cards_->addChild(item);
        items_.push_back(item);
    }
}

void NewCommerSignDialog::prepareShow() {
    request(Sign::GetSignInfoRequest{}, [this](const Sign::GetSignInfoResponse& reply) { takeInfo(reply); });
    heroButton_->skeleton()->setAnimation(0, kClip, true);
}

bool NewCommerSignDialog::collectable() const {
    // The button's touch state is the only record of this, so it is changed through
    // setCollectable, which keeps the look and the touch in step.
    return collect_->isTouchEnabled();
}

bool NewCommerSignDialog::frameShown() const {
    return frame_->isEnabled();
}

Vec2 NewCommerSignDialog::framePosition() const {
    return frame_->position();
}

void NewCommerSignDialog::setCollectable(bool collectable) {
    collect_->setBright(collectable);
    collect_->setTouchEnabled(collectable);
}

void NewCommerSignDialog::takeInfo(const Sign::GetSignInfoResponse& reply) {
    signCount_ = reply.userSignInfo.signCount;
    signedToday_ = reply.userSignInfo.todayIsSign;
    // The cards point into the list, so they let go of the old one first.
    for (NewCommerSignItem* item : items_) item->prepareShow(nullptr);
    rewards_ = reply.countRewardList;
    // Comes last, as it reads the count, the flag and the rewards set above.
    refreshItems();
}

void NewCommerSignDialog::refreshItems() {
    for (const MemSignCountReward& reward : rewards_) {
        const int day = reward.signCount;
        if (day >= 1 && day <= newcomer::kCards) {
            NewCommerSignItem* item = items_[static_cast<std::size_t>(day - 1)];
            // The card keeps the address of this element, so the list may not be changed until the
            // cards have let go of it.
            item->prepareShow(&reward);
            // With a count of 3, days 1 to 3 are grey and day 4 is the first that is not.
            item->setCollected(day - 1 < signCount_);
        } else if (day == newcomer::kDays && !reward.heroList.empty()) {
            // The seventh day has no card: its first hero is kept for the button on the panel.
            hero_ = reward.heroList.front();
        }
    }
    // Today's reward is taken, so no day is framed and the button stays locked until a later
    // reply.
    if (signedToday_) {
        setCollectable(false);
        frame_->setEnabled(false);
        return;
    }
    frame_->setEnabled(true);
    setCollectable(true);
    if (const std::optional<Rect> frame = newcomer::frameFor(signCount_)) {
        frame_->setPosition({frame->x, frame->y});
        frame_->setSize({frame->width, frame->height});
    }
}

void NewCommerSignDialog::takeSigned(int day) {
    showGift(day);
    frame_->setEnabled(false);
    setCollectable(false);
    // The seventh day passes by here, as it has no card to grey.
    if (day >= 1 && day <= newcomer::kCards) items_[static_cast<std::size_t>(day - 1)]->setCollected(true);
    // Listeners get the day counted from 0, so day 3 is sent as 2.
    trigger<LogicTriggerEvent::NewcomerSignedIn>(day - 1);
}

void NewCommerSignDialog::showGift(int day) {
    for (const MemSignCountReward& reward : rewards_) {
        // The first reward for the day gives the toast; when none matches, no toast is shown.
        if (reward.signCount != day) continue;
        showToast(ToastType::Treasure, newcomer::rewardToast(tr("toast_message_sign_reward_success"), reward));
        return;
    }
}

void NewCommerSignDialog::openHero() {
    // Without a hero that has a positive id, a tap on the panel does nothing.
    if (hero_.id <= 0) return;
    routes::showOfferedHero(hero_, heroButton_->convertToWorldSpace({}));
}
